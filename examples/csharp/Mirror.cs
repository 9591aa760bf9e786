// mirror, in C# over the .NET library Vorn.Net: mirrors every entity of the selection the host
// handed over about the line through (X1, Y1) and (X2, Y2) and writes the selection back, the
// same bytes as the C++ example of the same name.
//
// Usage: mirror.exe JWC_TEMP.TXT X1 Y1 X2 Y2
// On any failure the file is left as it was, which the host takes as a cancel.
using System;
using System.Globalization;
using Vorn;

static class Mirror {
  // A whole argument as a number, full stop decimals, as the C++ example reads it: a minus but
  // no plus, and "inf", "infinity" and "nan" in any case.
  static bool Number(string text, out double v) {
    string word = (text.StartsWith("-") ? text.Substring(1) : text).ToLowerInvariant();
    v = word == "nan" ? double.NaN : text.StartsWith("-") ? double.NegativeInfinity
                                                           : double.PositiveInfinity;
    if (word == "inf" || word == "infinity" || word == "nan") return true;
    return !text.StartsWith("+") &&
           double.TryParse(text, NumberStyles.AllowLeadingSign | NumberStyles.AllowDecimalPoint |
                           NumberStyles.AllowExponent, CultureInfo.InvariantCulture, out v);
  }

  static bool Finite(double v) {
    return !double.IsNaN(v) && !double.IsInfinity(v);
  }

  static int Main(string[] args) {
    var p = new double[4];
    bool numbers = args.Length == 5;
    for (int k = 0; numbers && k < 4; ++k) numbers = Number(args[k + 1], out p[k]);
    if (!numbers) {
      Console.Error.Write("usage: mirror JWC_TEMP.TXT X1 Y1 X2 Y2\n");
      return 2;
    }
    // Points that coincide give the identity, points out of range no finite map: no mirror.
    Matrix m = Matrix.Mirror(p[0], p[1], p[2], p[3]);
    if (!(m.A * m.D - m.B * m.C < 0 && Finite(m.E) && Finite(m.F))) {
      Console.Error.Write("mirror: the points give no line to mirror about\n");
      return 2;
    }
    try {
      using (Model model = Model.Read(args[0])) {
        // Every kind follows the mirror as a drawing does; what cannot (a mark under a map that
        // is no similarity) is said, and the rest is written all the same. Block references,
        // which have no angle to turn, are the write-back's to refuse.
        TransformReport mirrored = model.Transform(m);
        if (mirrored.InexactText != "") Console.Error.Write("mirror: " + mirrored.InexactText + "\n");
        // The host deletes the selection and draws only what comes back: nothing may be lost,
        // the lines after a NUL that cut the read short and block references (which cannot be
        // written back) included.
        model.Write(args[0], new WriteOptions {RefuseNulCut = true, RefuseBlocks = true, RefuseLosses = true});
      }
      return 0;
    } catch (VornException e) {
      // The library's words: why the read or the save failed, or the verdict on what stood in
      // the way.
      Console.Error.Write("mirror: " + e.Message + "\n");
    }
    return 1;
  }
}
