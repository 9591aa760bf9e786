// The model's extents and picture, and what changed from one model to another.
using System;
using System.Collections.Generic;
using System.Runtime.InteropServices;

namespace Vorn {

public sealed partial class Model {
  /// <summary>The extents of the entry at index; null when it draws nothing.</summary>
  /// <exception cref="VornException">An index that names no entry (<see cref="Status.Index"/>).</exception>
  public Extents EntryExtents(int index) {
    lock (sync) {
      var e = NewExtents();
      Check(NativeMethods.vorn_entry_extents(H, index, ref e));
      return e.Empty != 0 ? null : new Extents(e);
    }
  }

  /// <summary>The extents of the entries at indexes (an index given twice counts once), or of
  /// the whole model when indexes is null; null when they draw nothing.</summary>
  /// <exception cref="VornException">An index that names no entry (<see cref="Status.Index"/>).</exception>
  public unsafe Extents Extents(IEnumerable<int> indexes = null) {
    lock (sync) {
      int[] list = indexes == null ? null : Listed(indexes, nameof(indexes));
      var e = NewExtents();
      int none = 0;
      fixed (int* given = list) {
        // An empty list holds nothing; a null pointer would be the whole model.
        int* p = list == null ? null : list.Length == 0 ? &none : given;
        Check(NativeMethods.vorn_entries_extents(H, p, list == null ? 0 : list.Length, ref e));
      }
      return e.Empty != 0 ? null : new Extents(e);
    }
  }

  /// <summary>The model as an SVG document: every entry in reading order in the drawing's own
  /// coordinates, y up; the entries at highlight drawn on top in magenta.</summary>
  /// <exception cref="VornException">A size below 1 (<see cref="Status.Argument"/>), a
  /// highlighted index that names no entry (<see cref="Status.Index"/>).</exception>
  public unsafe string ToSvg(RenderOptions options = null, IEnumerable<int> highlight = null) {
    lock (sync) {
      int[] list = highlight == null ? new int[0] : Listed(highlight, nameof(highlight));
      var o = (options ?? new RenderOptions()).ToNative();
      IntPtr svg;
      long size;
      fixed (int* p = list) Check(NativeMethods.vorn_render_svg(H, ref o, p, list.Length, out svg, out size));
      return Utf8.Decode(svg, checked((int)size));
    }
  }

  /// <summary>What changed from model a to model b, entry by entry.</summary>
  public static Diff Diff(Model a, Model b) {
    if (a == null) throw new ArgumentNullException(nameof(a));
    if (b == null) throw new ArgumentNullException(nameof(b));
    return a.Both(b, () => {
      var report = new NativeDiffReport();
      NativeMethods.vorn_diff_report_init_size(ref report, (uint)Marshal.SizeOf(typeof(NativeDiffReport)));
      a.Check(NativeMethods.vorn_diff(a.H, b.H, ref report));
      var differences = new List<Difference>(report.Entries);
      for (int n = 0; n < report.Entries; ++n) {
        var entry = new NativeDiffEntry();
        NativeMethods.vorn_diff_entry_init_size(ref entry, (uint)Marshal.SizeOf(typeof(NativeDiffEntry)));
        a.Check(NativeMethods.vorn_diff_entry_at(a.H, n, ref entry));
        var fields = new List<FieldChange>(entry.Fields);
        for (int f = 0; f < entry.Fields; ++f) {
          IntPtr field, before, after;
          a.Check(NativeMethods.vorn_diff_field_at(a.H, n, f, out field, out before, out after));
          fields.Add(new FieldChange(Utf8.DecodeEnded(field), Text(before), Text(after)));
        }
        differences.Add(new Difference(entry, fields));
      }
      return new Diff(report, differences);
    });
  }

  /// <summary>A picture of what changed from a to b: what they share in grey, what was removed
  /// (and the old form of what changed) in red, what was added (and the new form) in
  /// green.</summary>
  public static string DiffSvg(Model a, Model b, RenderOptions options = null) {
    if (a == null) throw new ArgumentNullException(nameof(a));
    if (b == null) throw new ArgumentNullException(nameof(b));
    return a.Both(b, () => {
      var o = (options ?? new RenderOptions()).ToNative();
      IntPtr svg;
      long size;
      a.Check(NativeMethods.vorn_diff_svg(a.H, b.H, ref o, out svg, out size));
      return Utf8.Decode(svg, checked((int)size));
    });
  }

  static NativeExtents NewExtents() {
    var e = new NativeExtents();
    NativeMethods.vorn_extents_init_size(ref e, (uint)Marshal.SizeOf(typeof(NativeExtents)));
    return e;
  }

  // A text the library handed out, or null for none.
  static string Text(IntPtr text) {
    return text == IntPtr.Zero ? null : Utf8.DecodeEnded(text);
  }
}

}  // namespace Vorn
