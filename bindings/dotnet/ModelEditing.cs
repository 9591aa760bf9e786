// Changing which entries a model holds and where: removing, inserting and replacing entries,
// appending new ones, and transforming them.
using System;
using System.Collections;
using System.Collections.Generic;

namespace Vorn {

public sealed partial class Model {
  // ---- Removing, inserting and replacing entries

  /// <summary>Removes the entries at the indexes, in one pass however many they are; an index
  /// given twice is removed once. A removed entry is not written back. The entries after it
  /// move up; Entry objects taken before no longer serve.</summary>
  /// <exception cref="VornException">An index names no entry (<see cref="Status.Index"/>);
  /// nothing removed.</exception>
  public void Remove(params int[] indexes) {
    Remove((IEnumerable<int>)indexes);
  }

  /// <summary>Removes the entries at the indexes (see <see cref="Remove(int[])"/>).</summary>
  public unsafe void Remove(IEnumerable<int> indexes) {
    lock (sync) {
      int[] list = Listed(indexes, nameof(indexes));
      if (list.Length == 0) return;
      fixed (int* p = list) Check(NativeMethods.vorn_remove_entries(H, p, list.Length));
      Renumbered(true);
    }
  }

  /// <summary>Moves the last count entries (those appended last) to stand before the entry at
  /// index, in their order: index 0 puts them first.</summary>
  /// <exception cref="VornException">count or index out of range; nothing moved.</exception>
  public void InsertAppended(int index, int count) {
    lock (sync) {
      Check(NativeMethods.vorn_insert_appended(H, index, count));
      Renumbered(false);
    }
  }

  /// <summary>Replaces the entry at index by the last count entries (those appended last), in
  /// their order; count 0 removes it.</summary>
  /// <exception cref="VornException">index or count out of range; nothing changed.</exception>
  public void Replace(int index, int count) {
    lock (sync) {
      Check(NativeMethods.vorn_replace_entry(H, index, count));
      Renumbered(true);
    }
  }
  // ---- Appending

  /// <summary>The attributes the next appended entities take.</summary>
  public PendingAttributes Pending { get; }

  /// <summary>Appends one entity of the kind with the numbers of its append operation
  /// (docs/c-api.md lists them: a line's x1, y1, x2, y2; a circle's cx, cy, r ...). The new
  /// entry is the last of the reading order. Texts and dimensions take their content too.</summary>
  /// <exception cref="VornException">A count that does not fit the kind, or a shape the
  /// append rules leave out (<see cref="Status.Argument"/>); a block reference, which cannot be
  /// appended (<see cref="Status.Kind"/>). Nothing is appended.</exception>
  public Entry Append(Kind kind, params double[] values) {
    return Appended(kind, values, null);
  }

  /// <summary>Appends a text or a dimension with its content (see
  /// <see cref="Append(Kind, double[])"/>).</summary>
  /// <exception cref="ArgumentException">A content with a control character (below U+0020,
  /// "\0" included), which no line of the file can carry; nothing is appended.</exception>
  public Entry Append(Kind kind, string content, params double[] values) {
    return Appended(kind, values, Carried.Text(content, "text", nameof(content)));
  }

  unsafe Entry Appended(Kind kind, double[] numbers, string content) {
    lock (sync) {
      if (numbers == null) throw new ArgumentNullException(nameof(numbers));
      fixed (double* p = numbers) {
        Check(NativeMethods.vorn_append(H, (int)kind, p, numbers.Length, content));
      }
      return Added();
    }
  }

  /// <summary>Appends a text in the drawing's current style (<see cref="Settings"/>): the
  /// content from the start point (x, y) at angle degrees counter-clockwise from +x (quarter
  /// turns exact), a text of kind 0 with the current size kind and its sizes and colour, the
  /// font a new text gets (<see cref="Vorn.Settings.Font"/>), the current layer group, layer and
  /// base point and no flags, whatever the pending attributes, which it leaves as they are.</summary>
  /// <exception cref="ArgumentException">A content with a control character (below U+0020,
  /// "\0" included), which no line of the file can carry; nothing is appended.</exception>
  /// <exception cref="VornException">A content of blanks alone or an empty one, or a number that
  /// is not finite (<see cref="Status.Argument"/>); nothing is appended.</exception>
  public Entry AppendText(string content, double x, double y, double angle = 0) {
    Carried.Text(content, "text", nameof(content));
    lock (sync) {
      Check(NativeMethods.vorn_append_text(H, content, x, y, angle));
      return Added();
    }
  }

  // The entry appended last, after a call that appended.
  Entry Added() {
    Recount();
    return new Entry(this, count - 1, order);
  }

  /// <summary>Appends a copy of each entry at the indexes, in the order given (an index given
  /// twice is copied twice), after every entry: every field of the original, all three attribute
  /// sets of a dimension, a text's font and sizes and a solid's colour included; the copies of the
  /// lines of one polyline form one of their own. With a matrix the copies then follow it as
  /// <see cref="Transform"/> moves entries, the originals staying where they are. Gives the
  /// copies' indexes, in the order given.</summary>
  /// <exception cref="VornException">An index that names no entry (<see cref="Status.Index"/>), a
  /// matrix <see cref="Transform"/> refuses (<see cref="Status.Argument"/>); nothing appended.</exception>
  /// <exception cref="VornRefusedException">refuseInexact is set and a copy cannot follow the
  /// map exactly: nothing appended, the report says which.</exception>
  public int[] Copy(IEnumerable<int> indexes, Matrix? matrix = null, bool refuseInexact = false) {
    TransformReport report;
    return Copied(indexes, matrix, refuseInexact, out report);
  }

  /// <summary>Copies the entries at the indexes and maps the copies (see
  /// <see cref="Copy(IEnumerable{int}, Matrix?, bool)"/>), with the report of the map: what it
  /// changed and which copies could not follow it exactly.</summary>
  public int[] Copy(IEnumerable<int> indexes, Matrix matrix, out TransformReport report,
                    bool refuseInexact = false) {
    return Copied(indexes, matrix, refuseInexact, out report);
  }

  unsafe int[] Copied(IEnumerable<int> indexes, Matrix? matrix, bool refuseInexact,
                      out TransformReport report) {
    lock (sync) {
      int[] list = Listed(indexes, nameof(indexes));
      var positions = new int[list.Length];
      var native = NativeMethods.NewTransformReport();
      Matrix map = matrix.GetValueOrDefault();
      int status, none = 0;
      fixed (int* given = list) fixed (int* copies = positions) {
        status = NativeMethods.vorn_copy_entries(H, list.Length == 0 ? &none : given, list.Length,
                                                 matrix.HasValue ? &map : null, refuseInexact ? 1 : 0,
                                                 list.Length == 0 ? null : copies, ref native);
      }
      report = Transformed(status, native);
      Recount();
      if (!matrix.HasValue) report = null;
      return positions;
    }
  }

  // ---- Transforms

  /// <summary>Transforms the entries at the indexes, or every entry when indexes is null, by
  /// the map; each kind follows it as a drawing does (docs/format.md, "Transforms"). A circle
  /// that the map makes an ellipse becomes an arc: its entry keeps its place but changes kind.</summary>
  /// <exception cref="VornException">A matrix with a number that is not finite or without an
  /// inverse (<see cref="Status.Argument"/>), an index that names no entry
  /// (<see cref="Status.Index"/>); nothing changed.</exception>
  /// <exception cref="VornRefusedException">refuseInexact is set and an entry cannot follow
  /// the map exactly: nothing changed, the report says which.</exception>
  public unsafe TransformReport Transform(Matrix matrix, IEnumerable<int> indexes = null,
                                          bool refuseInexact = false) {
    lock (sync) {
      int[] list = indexes == null ? null : Listed(indexes, nameof(indexes));
      var report = NativeMethods.NewTransformReport();
      int status, none = 0;
      fixed (int* given = list) {
        // An empty list transforms nothing; a null pointer would transform everything.
        int* p = list == null ? null : list.Length == 0 ? &none : given;
        status = NativeMethods.vorn_transform(H, ref matrix, p, list == null ? 0 : list.Length,
                                              refuseInexact ? 1 : 0, ref report);
      }
      TransformReport transformed = Transformed(status, report);
      Changed();
      return transformed;
    }
  }

  // The report of a transform or a copy's map, with its words; throws when it failed or was
  // refused.
  TransformReport Transformed(int status, NativeTransformReport report) {
    if (status != NativeMethods.ERefused) Check(status);
    string message = LastError();
    var transformed = new TransformReport(report, Text(NativeMethods.vorn_inexact_text));
    if (status == NativeMethods.ERefused) throw new VornRefusedException(message, transformed);
    return transformed;
  }
}

}  // namespace Vorn
