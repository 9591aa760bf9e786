// The walk a .NET tool makes through Vorn.Net, timed alone: for every entry its kind, its
// attributes, its geometry numbers and its texts, the way a tool writes it. bench/capi/Walk.c
// times the same walk in C over the same file and prints the same sums, so that each is seen
// to read every field.
//
// Usage: Walk.exe FILE RUNS [--bulk]
// Prints: best seconds, the sum of the numbers, the sum of the integers, the text bytes.
// --bulk reads the same fields with the calls that take many entries at once: the kinds and
// attributes of every entry, and each kind's geometry rows and texts.
using System;
using System.Diagnostics;
using System.Globalization;
using Vorn;

static class Walk {
  static int Main(string[] args) {
    int runs;
    bool bulk = args.Length == 3 && args[2] == "--bulk";
    if (args.Length != (bulk ? 3 : 2) || !int.TryParse(args[1], out runs)) {
      Console.Error.Write("usage: Walk.exe FILE RUNS [--bulk]\n");
      return 2;
    }
    Model model;
    try {
      model = Model.Read(args[0]);
    } catch (VornException) {
      Console.Error.Write("cannot read " + args[0] + "\n");
      return 1;
    }
    using (model) {
      var sums = new Sums();
      double best = double.MaxValue;
      for (int run = 0; run < Math.Max(runs, 1); ++run) {
        var watch = Stopwatch.StartNew();
        sums = bulk ? Bulk(model) : EveryEntry(model);
        best = Math.Min(best, watch.Elapsed.TotalSeconds);
      }
      Console.Write(string.Format(CultureInfo.InvariantCulture, "{0:F4} {1:R} {2} {3}\n", best,
                                  sums.Numbers, sums.Integers, sums.TextBytes));
    }
    return 0;
  }

  const int NativeCodes = (int)Kind.SolidG + 1;

  struct Sums {
    public double Numbers;
    public long Integers, TextBytes;
  }

  static Sums EveryEntry(Model model) {
    var sums = new Sums();
    foreach (Entry e in model) {
      Attr a = e.Attr;
      sums.Integers += (int)e.Kind + a.IpNo + a.LayerGroup + a.Layer + a.Colour + a.LineType +
                       a.Width + a.Flags;
      foreach (double v in e.Geometry) sums.Numbers += v;
      sums.TextBytes += Utf8Length(e.Content) + Utf8Length(e.Font);
    }
    return sums;
  }

  static Sums Bulk(Model model) {
    var sums = new Sums();
    Kind[] kinds = model.EntryKinds();
    Attr[] attributes = model.EntryAttributes();
    // Where each entry's row stands among its kind's, so that the numbers add up in reading
    // order, as in C.
    var rows = new double[NativeCodes][];
    var rowAt = new int[kinds.Length];
    foreach (KindInfo kind in KindInfo.All) {
      int[] indexes;
      rows[(int)kind.Kind] = model.Numbers(kind.Kind, out indexes);
      for (int r = 0; r < indexes.Length; ++r) rowAt[indexes[r]] = r * kind.Fields.Count;
      if (kind.HasContent) sums.TextBytes += Utf8Length(model.Texts(kind.Kind, TextField.Content));
      if (kind.HasFont) sums.TextBytes += Utf8Length(model.Texts(kind.Kind, TextField.Font));
    }
    for (int i = 0; i < kinds.Length; ++i) {
      Attr a = attributes[i];
      sums.Integers += (int)kinds[i] + a.IpNo + a.LayerGroup + a.Layer + a.Colour + a.LineType +
                       a.Width + a.Flags;
      double[] numbers = rows[(int)kinds[i]];
      for (int k = rowAt[i], end = k + KindInfo.Of(kinds[i]).Fields.Count; k < end; ++k)
        sums.Numbers += numbers[k];
    }
    return sums;
  }

  static long Utf8Length(string[] texts) {
    long n = 0;
    foreach (string text in texts) n += Utf8Length(text);
    return n;
  }

  // The bytes of the text in UTF-8, as C gets them from the library, counted here: Mono's
  // Encoding.UTF8.GetByteCount takes longer than reading the text through the library.
  static int Utf8Length(string text) {
    if (text == null) return 0;
    int n = text.Length;
    foreach (char c in text) {
      // Two bytes up to U+07FF, three above; a surrogate pair (two chars) makes four.
      if (c >= 0x80) n += c < 0x800 || char.IsSurrogate(c) ? 1 : 2;
    }
    return n;
  }
}
