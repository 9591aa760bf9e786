// offset, in C# over the .NET library Vorn.Net: moves every entity of the selection the host
// handed over by (DX, DY) and writes the selection back in its new place, the same bytes as the
// C++ example of the same name.
//
// Usage: offset.exe JWC_TEMP.TXT DX DY
// On any failure the file is left as it was, which the host takes as a cancel.
using System;
using System.Globalization;
using Vorn;

static class Offset {
  // A whole argument as a number, full stop decimals.
  static bool Number(string text, out double v) {
    return double.TryParse(text, NumberStyles.AllowLeadingSign | NumberStyles.AllowDecimalPoint |
                           NumberStyles.AllowExponent, CultureInfo.InvariantCulture, out v);
  }

  static int Main(string[] args) {
    double dx = 0, dy = 0;
    if (args.Length != 3 || !Number(args[1], out dx) || !Number(args[2], out dy)) {
      Console.Error.Write("usage: offset JWC_TEMP.TXT DX DY\n");
      return 2;
    }
    try {
      using (Model model = Model.Read(args[0])) {
        // Only points move, as the library names them for each kind: a text's direction, radii,
        // scales and angles stay as they are.
        foreach (Entry e in model) e.Points = Array.ConvertAll(e.Points, p => new Point(p.X + dx, p.Y + dy));
        // The host deletes the selection and draws only what comes back: nothing may be lost,
        // the lines after a NUL that cut the read short and block references (which cannot be
        // written back) included.
        model.Write(args[0], new WriteOptions {RefuseNulCut = true, RefuseBlocks = true, RefuseLosses = true});
      }
      return 0;
    } catch (VornException e) {
      // The library's words: why the read or the save failed, or the verdict on what stood in
      // the way.
      Console.Error.Write("offset: " + e.Message + "\n");
    }
    return 1;
  }
}
