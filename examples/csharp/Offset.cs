// offset, in C# over the C interface: moves every entity of the selection the host handed over
// by (DX, DY) and writes the selection back in its new place, the same bytes as the C++ example
// of the same name.
//
// Usage: offset.exe JWC_TEMP.TXT DX DY
// On any failure the file is left as it was, which the host takes as a cancel.
using System;
using System.Globalization;
using VornInterop;

static class Offset {
  // Where the points stand in an entry's geometry, as x, y index pairs per kind. Vectors (a
  // text's x2, y2), radii, scales and angles do not move.
  static readonly int[][] Points = {
    new int[] {},                          // no kind 0
    new[] {1, 2, 3, 4},                    // line
    new[] {0, 1}, new[] {0, 1},            // circle, arc
    new[] {6, 7},                          // text
    new[] {0, 1}, new[] {0, 1},            // point, mark
    new[] {1, 2, 3, 4, 11, 12},            // dimension: its line and its text
    new[] {0, 1},                          // block reference
    new[] {1, 2, 3, 4}, new[] {1, 2, 3, 4, 5, 6}, new[] {1, 2, 3, 4, 5, 6, 7, 8},  // solids
    new[] {1, 2}, new[] {1, 2}, new[] {1, 2}, new[] {1, 2},  // circular solids
  };

  // A whole argument as a number, full stop decimals.
  static bool Number(string text, out double v) {
    return double.TryParse(text, NumberStyles.AllowLeadingSign | NumberStyles.AllowDecimalPoint |
                           NumberStyles.AllowExponent, CultureInfo.InvariantCulture, out v);
  }

  static bool Move(IntPtr model, double dx, double dy) {
    int count;
    if (Vorn.vorn_entry_count(model, out count) != Vorn.Ok) return false;
    var values = new double[Vorn.GeometryMax];
    for (int i = 0; i < count; ++i) {
      int kind, n;
      if (Vorn.vorn_entry_kind(model, i, out kind) != Vorn.Ok ||
          Vorn.vorn_entry_geometry(model, i, values, values.Length, out n) != Vorn.Ok)
        return false;
      int[] at = Points[kind];
      for (int k = 0; k < at.Length; k += 2) {
        values[at[k]] += dx;
        values[at[k + 1]] += dy;
      }
      if (Vorn.vorn_set_entry_geometry(model, i, values, n) != Vorn.Ok) return false;
    }
    return true;
  }

  static int Main(string[] args) {
    double dx = 0, dy = 0;
    if (args.Length != 3 || !Number(args[1], out dx) || !Number(args[2], out dy)) {
      Console.Error.Write("usage: offset JWC_TEMP.TXT DX DY\n");
      return 2;
    }
    IntPtr model = Vorn.vorn_create();
    try {
      var read = Vorn.NewReadReport();
      if (Vorn.vorn_read_file(model, Vorn.Utf8(args[0]), ref read) != Vorn.Ok) {
        Console.Error.Write("offset: cannot read " + args[0] + "\n");
        return 1;
      }
      // Only part of the selection was read: writing it back would delete the rest.
      if (read.NulLine > 0) {
        Console.Error.Write("offset: a NUL on line " + read.NulLine + " cuts " + args[0] +
                            " short\n");
        return 1;
      }
      // The host deletes the selection and draws only what comes back: nothing may be lost,
      // block references (which cannot be written back) included.
      var options = Vorn.NewWriteOptions();
      var report = Vorn.NewWriteReport();
      options.RefuseBlocks = 1;
      options.RefuseLosses = 1;
      int status = Move(model, dx, dy)
                       ? Vorn.vorn_write_file(model, Vorn.Utf8(args[0]), ref options, ref report)
                       : Vorn.EWrite;
      if (status == Vorn.ERefused) {
        Console.Error.Write("offset: " + Vorn.LossText(model) + "\n");
      } else if (status != Vorn.Ok) {
        IntPtr why;
        Vorn.vorn_save_text(model, out why);
        Console.Error.Write("offset: cannot write " + args[0] + ": " + Vorn.Utf8Text(why) + "\n");
      }
      return status == Vorn.Ok ? 0 : 1;
    } finally {
      Vorn.vorn_free(model);
    }
  }
}
