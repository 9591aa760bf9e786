// A text in the drawing's current style, the settings it takes them from and the default font;
// and whether the output's encoding holds a text, by its index in the string.
using System;
using Vorn;

static partial class Tests {
  static void Style() {
    // The fixture's first "lg", "ly", "cn" and "cc" lines: group 1, layer 2, size kind 1 and
    // base point 4; its first "cn$" the font.
    using (Model m = Model.Read(Fixture(EveryKind))) {
      Settings s = m.Settings;
      Equal(4, s.BasePoint, "the current base point");
      Equal("<ＭＳ 明朝>", s.Font, "the font of a new text");
      m.Pending.SetLayer(9);
      m.Pending.SetBasePoint(7);
      int before = m.Count;
      Entry text = m.AppendText("新しい text", 10, 20, 90);
      Equal(before, text.Index, "the text's index");
      Equal(Kind.Text, text.Kind, "the text's kind");
      Equal("新しい text", text.Content, "the text's content");
      Equal(s.Font, text.Font, "the text's font");
      var numbers = new[] {
        new {Field = "no", Value = 0.0}, new {Field = "cc", Value = 4.0}, new {Field = "cn", Value = 1.0},
        new {Field = "x1", Value = 10.0}, new {Field = "y1", Value = 20.0}, new {Field = "x2", Value = 0.0},
      };
      foreach (var n in numbers) Equal(n.Value, text[n.Field], "the text's " + n.Field);
      Check(text["y2"] > 0, "a text at 90 degrees points up: " + text["y2"]);
      Equal(1, text.LayerGroup, "the text's layer group, the current one");
      Equal(2, text.Layer, "the text's layer, the current one and not the pending one");
      Equal(m.SizeTable(1).Colour, text.Colour, "the text's colour, that of its size kind");
      Equal(0, text.Flags, "the text's flags");
      Equal(9, m.Append(Kind.Point, 0, 0).Layer, "the pending layer after the text");

      var wrong = new[] {
        new {What = "a content of blanks", F = (Action)(() => m.AppendText("  ", 0, 0))},
        new {What = "an empty content", F = (Action)(() => m.AppendText("", 0, 0))},
        new {What = "an x that is no number", F = (Action)(() => m.AppendText("a", double.NaN, 0))},
        new {What = "an infinite angle", F = (Action)(() => m.AppendText("a", 0, 0, double.PositiveInfinity))},
      };
      int count = m.Count;
      foreach (var c in wrong) {
        var e = Throws<VornException>(c.F, c.What);
        if (e != null) Equal(Status.Argument, e.Status, c.What);
      }
      Throws<ArgumentException>(() => m.AppendText("a\nb", 0, 0), "a content with a line break");
      Throws<ArgumentNullException>(() => m.AppendText(null, 0, 0), "a null content");
      Equal(count, m.Count, "entries after the refusals");
    }
    // A drawing that gives no font: new texts take the default one.
    using (var m = new Model()) {
      Equal("<ＭＳ ゴシック>", Library.DefaultFont, "the default font");
      Equal(Library.DefaultFont, m.Settings.Font, "the font of a new text without a file");
      Equal(0, m.Settings.BasePoint, "the base point without a file");
      Equal(Library.DefaultFont, m.AppendText("a", 0, 0).Font, "a text's font without a file");
    }

    // What the output's encoding cannot hold, by its index in the string: code page 932 as the
    // library converts it (its table lacks U+301C, U+2212 and U+00A2, which other converters
    // map), then UTF-8, which lacks only control characters.
    var held = new[] {
      new {Text = "abc 日本語", Ansi = -1, Utf8 = -1},
      new {Text = "a〜b", Ansi = 1, Utf8 = -1},        // U+301C
      new {Text = "−1", Ansi = 0, Utf8 = -1},          // U+2212
      new {Text = "100¢", Ansi = 3, Utf8 = -1},        // U+00A2
      new {Text = "日本\U0001F600x", Ansi = 2, Utf8 = -1},  // two code units, four bytes of UTF-8
      new {Text = "\U0001F600日本¢", Ansi = 0, Utf8 = -1},
      new {Text = "日本語\u00A2", Ansi = 3, Utf8 = -1},  // nine bytes of UTF-8 before it
      new {Text = "ab\tc¢", Ansi = 2, Utf8 = 2},
      new {Text = "ab\0c", Ansi = 2, Utf8 = 2},        // a NUL, where the library would see the text end
      new {Text = "a¢\0", Ansi = 1, Utf8 = 2},
      new {Text = "", Ansi = -1, Utf8 = -1},
    };
    using (var m = new Model()) {
      foreach (Encoding encoding in new[] {Encoding.Ansi, Encoding.Utf8}) {
        m.OutputEncoding = encoding;
        foreach (var c in held)
          Equal(encoding == Encoding.Ansi ? c.Ansi : c.Utf8, m.FirstNotHeld(c.Text), encoding + ": " + Show(c.Text));
      }
      Throws<ArgumentNullException>(() => m.FirstNotHeld(null), "a null text");
    }
  }
}
