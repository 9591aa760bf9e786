// Many entries of a model in one call: the kinds and attributes of every entry, and the
// numbers, indexes and texts of every entry of one kind. What fast tools use.
using System;
using System.Collections;
using System.Collections.Generic;
using System.Runtime.InteropServices;

namespace Vorn {

public sealed partial class Model {
  // ---- Many entries in one call: what fast tools use

  /// <summary>The kinds of all the entries, in reading order.</summary>
  public unsafe Kind[] EntryKinds() {
    lock (sync) {
      var kinds = new Kind[Count];
      fixed (Kind* k = kinds) Check(NativeMethods.vorn_entries(H, 0, kinds.Length, (int*)k, null));
      return kinds;
    }
  }

  /// <summary>The attributes of all the entries, in reading order.</summary>
  public unsafe Attr[] EntryAttributes() {
    lock (sync) {
      var attributes = new Attr[Count];
      fixed (Attr* a = attributes) {
        Check(NativeMethods.vorn_entries(H, 0, attributes.Length, null, a));
      }
      return attributes;
    }
  }

  /// <summary>The indexes of the entries of the kind, in reading order.</summary>
  public int[] IndexesOf(Kind kind) {
    int[] indexes;
    Numbers(kind, out indexes);
    return indexes;
  }

  /// <summary>The geometry rows of every entry of the kind, in reading order, one after
  /// another in one array: each as long as the kind's <see cref="KindInfo.Fields"/>, row r
  /// starting at r * Fields.Count.</summary>
  public double[] Numbers(Kind kind) {
    int[] indexes;
    return Numbers(kind, out indexes);
  }

  /// <summary>The geometry rows of every entry of the kind (see <see cref="Numbers(Kind)"/>),
  /// and the entries' indexes, one per row.</summary>
  public double[] Numbers(Kind kind, out int[] indexes) {
    lock (sync) {
      KindInfo.Of(kind);
      IntPtr at, values;
      int rows, width;
      Check(NativeMethods.vorn_kind_table(H, (int)kind, out at, out values, out rows, out width));
      indexes = new int[rows];
      var numbers = new double[rows * width];
      if (rows > 0) {
        Marshal.Copy(at, indexes, 0, indexes.Length);
        Marshal.Copy(values, numbers, 0, numbers.Length);
      }
      return numbers;
    }
  }

  /// <summary>Sets the geometry of every entry of the kind, in reading order, from rows laid
  /// out as <see cref="Numbers(Kind)"/> gives them: one row per entry of the kind.</summary>
  /// <exception cref="VornException">Another number of rows, or an integer field that is not a
  /// whole number in the range of int (<see cref="Status.Argument"/>); nothing changed.</exception>
  public unsafe void SetNumbers(Kind kind, double[] rows) {
    lock (sync) {
      if (rows == null) throw new ArgumentNullException(nameof(rows));
      KindInfo info = KindInfo.Of(kind);
      if (rows.Length % info.FieldCount != 0)
        throw new ArgumentException(rows.Length + " numbers are no whole number of rows of " +
                                    info.FieldCount + " (a " + info.Name + "'s)", nameof(rows));
      fixed (double* p = rows) {
        Check(NativeMethods.vorn_set_kind_geometry(H, (int)kind, p, rows.Length / info.FieldCount));
      }
      Changed();
    }
  }

  /// <summary>The text field of every entry of the kind, in reading order.</summary>
  /// <exception cref="VornException">The kind has no such field
  /// (<see cref="Status.Kind"/>).</exception>
  public string[] Texts(Kind kind, TextField field) {
    lock (sync) {
      KindInfo.Of(kind);
      int n;
      IntPtr block;
      long size;
      Check(NativeMethods.vorn_kind_texts(H, (int)kind, (int)field, out n, out block, out size));
      return Utf8.Split(block, size, n, field == TextField.Font ? fonts : null);
    }
  }
}

}  // namespace Vorn
