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

  // Moves every point of every entry: the x and y fields the library describes as a point's.
  // Vectors (a text's direction), radii, scales and angles do not move.
  static void Move(Model model, double dx, double dy) {
    foreach (Entry e in model) {
      Point[] points = e.Points;
      for (int k = 0; k < points.Length; ++k)
        points[k] = new Point(points[k].X + dx, points[k].Y + dy);
      e.Points = points;
    }
  }

  static int Main(string[] args) {
    double dx = 0, dy = 0;
    if (args.Length != 3 || !Number(args[1], out dx) || !Number(args[2], out dy)) {
      Console.Error.Write("usage: offset JWC_TEMP.TXT DX DY\n");
      return 2;
    }
    Model model;
    try {
      model = Model.Read(args[0]);
    } catch (VornException) {
      Console.Error.Write("offset: cannot read " + args[0] + "\n");
      return 1;
    }
    using (model) {
      // The host deletes the selection and draws only what comes back: nothing may be lost, the
      // lines after a NUL that cut the read short and block references (which cannot be
      // written back) included. The verdict says what stood in the way.
      var options = new WriteOptions {RefuseNulCut = true, RefuseBlocks = true, RefuseLosses = true};
      try {
        Move(model, dx, dy);
        model.Write(args[0], options);
        return 0;
      } catch (VornRefusedException e) {
        Console.Error.Write("offset: " + e.WriteReport.Verdict + "\n");
      } catch (VornWriteException e) {
        Console.Error.Write("offset: cannot write " + args[0] + ": " + e.SystemMessage + "\n");
      } catch (VornException e) {
        Console.Error.Write("offset: cannot write " + args[0] + ": " + e.Message + "\n");
      }
      return 1;
    }
  }
}
