// Reading, walking the entries with their named geometry, setting through the names, and the
// bulk calls against the walk.
using System;
using System.Collections.Generic;
using System.IO;
using Vorn;

static partial class Tests {
  const string EveryKind = "tests/fixtures/every-kind-but-blocks.txt";  // 19 entries, UTF-8
  const string WithBlock = "tests/e2e/cli/fixtures/every-kind.txt";     // with a block reference

  // ---- Reading

  class ReadCase {
    public string Name;
    public byte[] Bytes;
    public int Count, Lines, Ignored, NulLine, BadNumbers;
    public int[] FirstIgnored = {}, FirstBadNumbers = {};
    public Encoding Encoding;
  }

  static byte[] Ascii(string text) {
    return System.Text.Encoding.ASCII.GetBytes(text);
  }

  static void Read() {
    var cases = new[] {
      new ReadCase {Name = "nothing", Bytes = new byte[0]},
      new ReadCase {Name = "a line no command takes", Bytes = Ascii("hello world\r\nci 50 50 25\r\n"),
                    Count = 1, Lines = 2, Ignored = 1, FirstIgnored = new[] {1}},
      new ReadCase {Name = "a number that is none", Bytes = Ascii("ci 1 2 x\r\n"), Count = 1,
                    Lines = 1, BadNumbers = 1, FirstBadNumbers = new[] {1}},
      new ReadCase {Name = "a NUL", Bytes = Ascii("ci 1 2 3\r\n\0ci 4 5 6\r\n"), Count = 1,
                    Lines = 1, NulLine = 2},
      new ReadCase {Name = "UTF-8", Bytes = new byte[] {0xEF, 0xBB, 0xBF, 0x63, 0x69, 0x20, 0x31,
                                                        0x20, 0x32, 0x20, 0x33},  // "ci 1 2 3"
                    Count = 1, Lines = 1, Encoding = Encoding.Utf8},
    };
    foreach (ReadCase c in cases) {
      using (Model m = Model.FromBytes(c.Bytes)) {
        ReadReport r = m.ReadReport;
        Equal(ReadStatus.Ok, r.Status, c.Name + ": status");
        Equal(c.Count, m.Count, c.Name + ": entries");
        Equal(c.Lines, r.Lines, c.Name + ": lines");
        Equal(c.Ignored, r.Ignored, c.Name + ": ignored");
        EqualItems(c.FirstIgnored, r.FirstIgnored, c.Name + ": first ignored");
        Equal(c.NulLine, r.NulLine, c.Name + ": NUL line");
        Equal(c.BadNumbers, r.BadNumbers, c.Name + ": bad numbers");
        EqualItems(c.FirstBadNumbers, r.FirstBadNumbers, c.Name + ": first bad numbers");
        Equal(c.Encoding, r.Encoding, c.Name + ": encoding");
      }
    }

    // What cannot be read throws, with the report that says why.
    var failing = new[] {
      new {Name = "a missing file", Read = (Func<Model>)(() => Model.Read(Path.Combine(work, "none.txt"))),
           Status = ReadStatus.Missing},
      new {Name = "a folder", Read = (Func<Model>)(() => Model.Read(work)), Status = ReadStatus.Folder},
      new {Name = "no UTF-8 after its mark",
           Read = (Func<Model>)(() => Model.FromBytes(new byte[] {0xEF, 0xBB, 0xBF, 0xFF, 0x41})),
           Status = ReadStatus.Undecodable},
    };
    foreach (var c in failing) {
      var e = Throws<VornReadException>(() => c.Read(), c.Name);
      if (e == null) continue;
      Equal(Status.Read, e.Status, c.Name + ": status");
      Equal(c.Status, e.Report.Status, c.Name + ": read status");
      Check(e.Message != "", c.Name + ": the library's message is empty");
    }
    Throws<ArgumentNullException>(() => Model.Read(null), "a null path");

    using (Model m = Model.Read(Fixture(WithBlock))) {
      Equal(20, m.Count, "entries of " + WithBlock);
      Equal(1, m.ReadReport.BlockReferences, "block references of " + WithBlock);
      Check(m.ReadReport.Recognised, WithBlock + " is not recognised");
      Check(!m.ReadReport.OddByte, WithBlock + " has no odd byte");
    }
    // A UTF-16 file of odd length: its last byte, half a code unit, is said.
    using (Model m = Model.FromBytes(new byte[] {0xFF, 0xFE, (byte)'1', 0, (byte)'x'})) {
      Check(m.ReadReport.OddByte, "the odd byte of a UTF-16 file");
    }
  }

  // ---- Walking

  static void Walk() {
    using (Model m = Model.Read(Fixture(EveryKind))) {
      // Numbers by name, as the file gives them.
      var named = new[] {
        new {Index = 0, Kind = Kind.Line, Field = "x2", Value = 100.0},
        new {Index = 1, Kind = Kind.Line, Field = "CrvNo", Value = 1.0},
        new {Index = 3, Kind = Kind.Circle, Field = "cr", Value = 25.0},
        new {Index = 4, Kind = Kind.Arc, Field = "ea", Value = 90.0},
        new {Index = 5, Kind = Kind.Text, Field = "x2", Value = 300.0},
        new {Index = 6, Kind = Kind.Text, Field = "mw", Value = 2.5},
        new {Index = 8, Kind = Kind.Mark, Field = "ang", Value = 45.0},
        new {Index = 9, Kind = Kind.Dim, Field = "lin.y2", Value = 40.0},
        new {Index = 9, Kind = Kind.Dim, Field = "txt.x1", Value = 15.0},
        new {Index = 12, Kind = Kind.Solid4, Field = "y4", Value = 10.0},
        new {Index = 13, Kind = Kind.SolidC, Field = "fl", Value = 5.0},
        new {Index = 16, Kind = Kind.SolidG, Field = "cx", Value = -1.5},
        new {Index = 16, Kind = Kind.SolidG, Field = "ri", Value = 2.0},
      };
      foreach (var c in named) {
        Entry e = m[c.Index];
        Equal(c.Kind, e.Kind, "kind of entry " + c.Index);
        Equal(c.Value, e[c.Field], "entry " + c.Index + " " + c.Field);
      }
      Throws<KeyNotFoundException>(() => m[3]["x1"], "a circle's x1");

      var attributes = new[] {
        new {Index = 0, IpNo = 0, LayerGroup = 1, Layer = 2, Colour = 3, LineType = 2, Flags = 1},
        new {Index = 4, IpNo = 3, LayerGroup = 1, Layer = 2, Colour = 3, LineType = 2, Flags = 0},
        new {Index = 9, IpNo = 0, LayerGroup = 10, Layer = 5, Colour = 5, LineType = 3, Flags = 2},
      };
      foreach (var c in attributes) {
        Entry e = m[c.Index];
        string at = "entry " + c.Index + " ";
        Equal(c.IpNo, e.IpNo, at + "IpNo");
        Equal(c.LayerGroup, e.LayerGroup, at + "layer group");
        Equal(c.Layer, e.Layer, at + "layer");
        Equal(c.Colour, e.Colour, at + "colour");
        Equal(c.LineType, e.LineType, at + "line type");
        Equal(4, e.Width, at + "width");
        Equal(c.Flags, e.Flags, at + "flags");
      }

      const string font = "<ＭＳ 明朝>";
      var texts = new[] {
        new {Index = 5, Content = "1.2,3.4V", Font = font},
        new {Index = 6, Content = "日本語 テキスト \"quoted\"", Font = font},
        new {Index = 9, Content = "50", Font = font},
        new {Index = 0, Content = (string)null, Font = (string)null},
      };
      foreach (var c in texts) {
        Equal(c.Content, m[c.Index].Content, "content of entry " + c.Index);
        Equal(c.Font, m[c.Index].Font, "font of entry " + c.Index);
      }

      // Every entry's numbers agree with its names and points, and the points are the fields
      // the library calls a point's x and y.
      int next = 0;
      foreach (Entry e in m) {
        string at = e.ToString();
        Equal(next++, e.Index, "index in the walk");
        double[] g = e.Geometry;
        Equal(e.Info.Fields.Count, g.Length, at + ": numbers");
        foreach (GeometryField f in e.Info.Fields) Equal(g[f.Index], e[f.Name], at + " " + f.Name);
        Point[] points = e.Points;
        Equal(e.Info.Points.Count, points.Length, at + ": points");
        for (int k = 0; k < points.Length && k < e.Info.Points.Count; ++k) {
          PointFields p = e.Info.Points[k];
          Equal(Role.PointY, p.Y.Role, at + ": role of " + p.Y.Name);
          Equal(p.Y.Index, p.X.Partner, at + ": partner of " + p.X.Name);
          Equal(g[p.X.Index], points[k].X, at + ": x of point " + k);
          Equal(g[p.Y.Index], points[k].Y, at + ": y of point " + k);
        }
      }
      Equal(m.Count, next, "entries walked");
    }

    foreach (KindInfo info in KindInfo.All) {
      int points = 0;
      foreach (GeometryField f in info.Fields) {
        if (f.Role == Role.PointX) ++points;
        Equal(f.Role == Role.Code, f.IsInteger, info.Name + " " + f.Name + " is an integer");
      }
      Equal(points, info.Points.Count, info.Name + ": points");
    }
    EqualItems(new[] {"lin.x1", "lin.x2", "txt.x1"}, PointNames(KindInfo.Of(Kind.Dim)),
               "a dimension's points");
    EqualItems(new[] {"x1"}, PointNames(KindInfo.Of(Kind.Text)), "a text's points (x2 is a direction)");

    // More entries than a window holds, read forwards, backwards and from both ends in turn.
    const int n = 5000;
    using (var m = new Model()) {
      for (int i = 0; i < n; ++i) m.Append(Kind.Point, i, -i);
      int walked = 0;
      foreach (Entry e in m) {
        if (e["px"] != e.Index || e["py"] != -e.Index) Fail("walked point " + e.Index + " is " + e.Points[0]);
        ++walked;
      }
      Equal(n, walked, "points walked");
      for (int i = n - 1; i >= 0; --i) {
        if (m[i]["px"] != i) Fail("point " + i + " read backwards is " + m[i].Points[0]);
      }
      Entry first = m[0], last = m[n - 1];
      for (int k = 0; k < 3; ++k) {
        Equal(0.0, first["px"], "the first point, read in turn with the last");
        Equal(n - 1.0, last["px"], "the last point, read in turn with the first");
      }
    }
  }

  static List<string> PointNames(KindInfo info) {
    var names = new List<string>();
    foreach (PointFields p in info.Points) names.Add(p.X.Name);
    return names;
  }

  // ---- Setting through the names, the attributes and the texts

  static void Set() {
    using (Model m = Model.Read(Fixture(EveryKind))) {
      Entry line = m[0];
      double[] before = line.Geometry;
      line["x2"] = 123.5;
      Equal(123.5, line["x2"], "x2 set");
      Equal(123.5, m[0].Geometry[line.Info.IndexOf("x2")], "x2 set, through another entry");

      var wrong = new[] {
        new {What = "a polyline number that is not whole", F = (Action)(() => line["CrvNo"] = 1.5),
             Status = Status.Argument},
        new {What = "numbers one short", F = (Action)(() => line.Geometry = new double[4]),
             Status = Status.Argument},
        new {What = "content for a line", F = (Action)(() => line.Content = "x"),
             Status = Status.Kind},
        new {What = "a font for a point", F = (Action)(() => m[7].Font = "x"),
             Status = Status.Kind},
      };
      foreach (var c in wrong) {
        var e = Throws<VornException>(c.F, c.What);
        if (e != null) Equal(c.Status, e.Status, c.What);
      }
      before[line.Info.IndexOf("x2")] = 123.5;
      EqualItems(before, line.Geometry, "the line after the refused changes");
      Throws<KeyNotFoundException>(() => line["cr"] = 1, "setting a line's cr");

      line.Colour = 7;
      line.Layer = 9;
      // All at once; the point number, which no kind writes back, as it stands.
      Attr a = m[5].Attr;
      a.Flags = 16;
      a.LayerGroup = 3;
      m[5].Attr = a;
      m[6].Content = "新しい \"text\"";
      m[6].Font = "<Arial>";

      // Every point moved by its fields, nothing else.
      foreach (Entry e in m) {
        double[] old = e.Geometry;
        Point[] points = e.Points;
        for (int k = 0; k < points.Length; ++k)
          points[k] = new Point(points[k].X + 10, points[k].Y - 5);
        e.Points = points;
        double[] now = e.Geometry;
        foreach (GeometryField f in e.Info.Fields) {
          double moved = f.Role == Role.PointX ? 10 : f.Role == Role.PointY ? -5 : 0;
          Equal(old[f.Index] + moved, now[f.Index], e + " " + f.Name + " moved by its points");
        }
      }
      Throws<ArgumentException>(() => m[0].Points = new Point[1], "one point for a line");

      // What was set is what the library writes.
      using (Model back = Model.FromBytes(m.WriteBytes())) {
        Equal(133.5, back[0]["x2"], "x2 written back");
        Equal(7, back[0].Colour, "colour written back");
        Equal(9, back[0].Layer, "layer written back");
        Equal(16, back[5].Flags, "flags written back");
        Equal(3, back[5].LayerGroup, "layer group written back with the flags");
        Equal("新しい \"text\"", back[6].Content, "content written back");
        Equal("<Arial>", back[6].Font, "font written back");
        Equal(m[9]["txt.x1"], back[9]["txt.x1"], "a dimension's text written back moved");
      }
    }
  }

  // ---- Values the file cannot carry back: refused before they reach the library

  static void NotCarried() {
    using (Model m = Model.Read(Fixture(EveryKind))) {
      Entry line = m[0], text = m[6], dim = m[9];
      string before = m.Json();
      foreach (int n in new[] {-1, 16, 0x7FFFFFFF, int.MinValue}) {
        var layers = new[] {
          new {What = "layer group " + n + " of an entry", F = (Action)(() => line.LayerGroup = n)},
          new {What = "layer " + n + " of an entry", F = (Action)(() => line.Layer = n)},
          new {What = "attributes of layer group " + n, F = (Action)(() => {
            Attr a = line.Attr;
            a.LayerGroup = n;
            line.Attr = a;
          })},
          new {What = "attributes of layer " + n, F = (Action)(() => {
            Attr a = line.Attr;
            a.Layer = n;
            line.Attr = a;
          })},
          new {What = "pending layer group " + n, F = (Action)(() => m.Pending.SetLayerGroup(n))},
          new {What = "pending layer " + n, F = (Action)(() => m.Pending.SetLayer(n))},
        };
        foreach (var c in layers) {
          var e = Throws<ArgumentOutOfRangeException>(c.F, c.What);
          if (e != null) Check(e.Message.Contains(" run from 0 to 15, not " + n), c.What + ": " + e.Message);
        }
      }
      // NUL included: the library would see the text end there.
      string[] control = {"a\0b", "\0", "\t", "a\nb", "\r", "ab\u001f"};
      for (int k = 0; k < control.Length; ++k) {
        string t = control[k];
        var texts = new[] {
          new {What = "content " + k, F = (Action)(() => text.Content = t), Name = "text"},
          new {What = "font " + k, F = (Action)(() => text.Font = t), Name = "text"},
          new {What = "a dimension's content " + k, F = (Action)(() => dim.Content = t), Name = "text"},
          new {What = "pending font " + k, F = (Action)(() => m.Pending.SetFont(t)), Name = "font"},
          new {What = "a text appended with " + k, F = (Action)(() => m.Append(Kind.Text, t, 0, 0, 0, 1, 0)),
               Name = "text"},
          new {What = "a dimension appended with " + k,
               F = (Action)(() => m.Append(Kind.Dim, t, 0, 0, 10, 0, 5, 1, 1, 0)), Name = "text"},
        };
        foreach (var c in texts) {
          var e = Throws<ArgumentException>(c.F, c.What);
          if (e == null) continue;
          Equal(typeof(ArgumentException), e.GetType(), c.What);
          Check(e.Message.StartsWith(c.Name + " holds a control character, which no line of the file can carry"),
                c.What + ": " + e.Message);
        }
      }
      Equal(before, m.Json(), "the model after the refusals, pending attributes included");

      // 0 and 15, blanks and DEL are taken.
      line.LayerGroup = 15;
      line.Layer = 0;
      text.Content = "a b\u007f";
      m.Pending.SetLayerGroup(0);
      m.Pending.SetLayer(15);
      m.Pending.SetFont("<G \u3000>");
      Entry added = m.Append(Kind.Text, " x ", 0, 0, 0, 1, 0);
      Equal(15, m[0].LayerGroup, "layer group 15 set");
      Equal(0, m[0].Layer, "layer 0 set");
      Equal("a b\u007f", m[6].Content, "content with a blank and DEL set");
      Equal(0, added.LayerGroup, "pending layer group 0");
      Equal(15, added.Layer, "pending layer 15");
      Equal("<G \u3000>", added.Font, "pending font with blanks");
      Equal(" x ", added.Content, "content appended with blanks");
    }
  }

  // ---- Many entries at once, against the walk

  static void Bulk() {
    using (Model m = Model.Read(Fixture(WithBlock))) {
      Kind[] kinds = m.EntryKinds();
      Attr[] attributes = m.EntryAttributes();
      Equal(m.Count, kinds.Length, "kinds");
      var seen = new bool[m.Count];
      foreach (KindInfo info in KindInfo.All) {
        int[] indexes;
        double[] rows = m.Numbers(info.Kind, out indexes);
        EqualItems(indexes, m.IndexesOf(info.Kind), info.Name + ": indexes");
        Equal(indexes.Length * info.Fields.Count, rows.Length, info.Name + ": numbers");
        for (int r = 0; r < indexes.Length; ++r) {
          Entry e = m[indexes[r]];
          seen[e.Index] = true;
          Equal(info.Kind, e.Kind, info.Name + ": kind of row " + r);
          EqualItems(e.Geometry, new ArraySegment<double>(rows, r * info.Fields.Count, info.Fields.Count),
                     info.Name + ": row " + r);
        }
        if (info.HasContent)
          EqualItems(Walked(m, indexes, e => e.Content), m.Texts(info.Kind, TextField.Content),
                     info.Name + ": contents");
        if (info.HasFont)
          EqualItems(Walked(m, indexes, e => e.Font), m.Texts(info.Kind, TextField.Font),
                     info.Name + ": fonts");
      }
      foreach (Entry e in m) {
        Check(seen[e.Index], e + " is in no kind's rows");
        Equal(e.Kind, kinds[e.Index], e + ": kind of all kinds");
        Equal(e.Attr, attributes[e.Index], e + ": attributes of all");
      }
      var wrongKind = Throws<VornException>(() => m.Texts(Kind.Line, TextField.Content), "a line's contents");
      if (wrongKind != null) Equal(Status.Kind, wrongKind.Status, "a line's contents");

      // Rows set for a kind are what a walk then reads, though it had read them before.
      KindInfo line = KindInfo.Of(Kind.Line);
      int x1 = line.IndexOf("x1"), length = line.Fields.Count;
      var walked = new List<double>();
      foreach (Entry e in m) {
        if (e.Kind == Kind.Line) walked.Add(e["x1"]);
      }
      double[] moved = m.Numbers(Kind.Line);
      int lines = moved.Length / length;
      for (int r = 0; r < lines; ++r) moved[r * length + x1] += 1000;
      m.SetNumbers(Kind.Line, moved);
      var again = new List<double>();
      foreach (Entry e in m) {
        if (e.Kind == Kind.Line) again.Add(e["x1"] - 1000);
      }
      EqualItems(walked, again, "lines' x1 walked after 1000 was added to each by kind");

      Throws<ArgumentException>(() => m.SetNumbers(Kind.Line, new double[length + 1]),
                                "a row and a number as lines' rows");
      var refused = new[] {
        new {What = "a row short", Rows = new double[(lines - 1) * length]},
        new {What = "a polyline number that is not whole", Rows = WithPolyline(moved, 0.5)},
      };
      foreach (var c in refused) {
        var e = Throws<VornException>(() => m.SetNumbers(Kind.Line, c.Rows), c.What);
        if (e != null) Equal(Status.Argument, e.Status, c.What);
        EqualItems(moved, m.Numbers(Kind.Line), "lines after " + c.What);
      }
    }

    // Each kind's entries as they are after appending, removing and a transform that makes a
    // circle an arc.
    using (Model m = Points(2)) {
      Equal(2, m.IndexesOf(Kind.Point).Length, "points");
      m.Append(Kind.Point, 2, 0);
      m.Append(Kind.Circle, 0, 0, 1);
      EqualItems(new[] {0, 1, 2}, m.IndexesOf(Kind.Point), "points after an append");
      EqualItems(new[] {3}, m.IndexesOf(Kind.Circle), "circles after an append");
      m.Remove(0);
      EqualItems(new[] {0, 1}, m.IndexesOf(Kind.Point), "points after a removal");
      m.Transform(Matrix.Scale(2, 1));
      EqualItems(new int[0], m.IndexesOf(Kind.Circle), "circles after an unequal scale");
      EqualItems(new[] {2}, m.IndexesOf(Kind.Arc), "arcs after an unequal scale");
    }
  }

  static List<string> Walked(Model m, int[] indexes, Func<Entry, string> text) {
    var texts = new List<string>();
    foreach (int i in indexes) texts.Add(text(m[i]));
    return texts;
  }

  static double[] WithPolyline(double[] rows, double number) {
    var copy = (double[])rows.Clone();
    copy[KindInfo.Of(Kind.Line).IndexOf("CrvNo")] = number;
    return copy;
  }
}
