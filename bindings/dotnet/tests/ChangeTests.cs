// Writing back (the check, the refusal and its report, a failed save), appending, removing,
// inserting and replacing entries, and transforms.
using System;
using System.Collections.Generic;
using System.IO;
using Vorn;

static partial class Tests {
  static readonly WriteOptions NothingLost = new WriteOptions {RefuseBlocks = true, RefuseLosses = true};

  // ---- Writing back

  static void Write() {
    // A block reference refused: the exception carries the report, the file is untouched, and
    // the check without writing says the same.
    string blocks = Copy(WithBlock, "blocks.txt");
    byte[] original = File.ReadAllBytes(blocks);
    using (Model m = Model.Read(blocks)) {
      var refused = Throws<VornRefusedException>(() => m.Write(blocks, NothingLost), "a block written");
      EqualItems(original, File.ReadAllBytes(blocks), "the file after the refusal");
      WriteReport checkedReport = m.CheckWrite(NothingLost);
      foreach (WriteReport r in new[] {refused == null ? null : refused.WriteReport, checkedReport}) {
        if (r == null) continue;
        string of = r == checkedReport ? "the check: " : "the refusal: ";
        Check(r.Refused, of + "not refused");
        Check(!r.Saved, of + "saved");
        Equal(1, r.BlocksLeftOut, of + "blocks left out");
        Equal(2, r.LeftOut, of + "left out");
        Equal(1, r.LeftOutCount(Rule.BlockReference), of + "left out as block references");
        Equal(1, r.LeftOutCount(Rule.BlockReference, Kind.Block), of + "blocks left out as such");
        Equal(0, r.LeftOutCount(Rule.BlockReference, Kind.Line), of + "lines left out as blocks");
        Equal(1, r.LeftOutCount(Rule.CircleShape, Kind.Circle), of + "circles without a radius");
        Equal(0, r.LeftOutCount(Rule.LineShape), of + "lines without a length");
        Equal(2, r.FirstLeftOut.Count, of + "first left out");
        foreach (int i in r.FirstLeftOut) {
          Kind kind = m[i].Kind;
          Check(kind == Kind.Block || kind == Kind.Circle, of + "entry " + i + " (" + kind + ") left out");
        }
        Equal("1 block reference is left out of the output, and 1 entity by CircleShape",
              r.LossText, of + "loss text");
      }
      if (refused != null) Equal(Status.Refused, refused.Status, "status of the refusal");
      Throws<VornRefusedException>(() => m.WriteBytes(NothingLost), "a block written to bytes");
      Check(!m.CheckWrite().Refused, "the defaults refuse nothing");
    }

    // A text the file's encoding lacks: counted, and held once the output is UTF-8.
    using (Model m = Model.Read(Fixture("examples/fixtures/text-utf16.txt"))) {
      WriteReport r = m.CheckWrite(NothingLost);
      Equal(1, r.TextsNotHeld, "texts not held in code page 932");
      EqualItems(new[] {2}, r.FirstTextsNotHeld, "the text not held");
      Check(r.Refused, "a text not held is not refused");
      m.OutputEncoding = Encoding.Utf8;
      Equal(0, m.CheckWrite(NothingLost).TextsNotHeld, "texts not held in UTF-8");
      byte[] bytes = m.WriteBytes(NothingLost);
      EqualItems(new byte[] {0xEF, 0xBB, 0xBF}, new ArraySegment<byte>(bytes, 0, 3), "UTF-8's mark");
    }

    // The file gets the bytes WriteBytes gives; a save that fails says why.
    string sample = Copy("samples/JWC_TEMP.TXT", "sample.txt");
    using (Model m = Model.Read(sample)) {
      m[0]["x1"] += 1;
      WriteReport report;
      byte[] bytes = m.WriteBytes(null, out report);
      Check(!report.Saved && !report.Refused, "the report of WriteBytes");
      WriteReport saved = m.Write(sample, NothingLost);
      Check(saved.Saved, "the file was not saved");
      Equal(SaveFailure.None, saved.SaveFailure, "save failure of a save");
      EqualItems(bytes, File.ReadAllBytes(sample), "the file against WriteBytes");

      string nowhere = Path.Combine(work, group, "no folder", "JWC_TEMP.TXT");
      var failed = Throws<VornWriteException>(() => m.Write(nowhere), "a file in no folder");
      if (failed != null) {
        Equal(Status.Write, failed.Status, "status of a failed save");
        Equal(SaveFailure.NoFolder, failed.SaveFailure, "why the save failed");
        Check(!failed.Report.Saved, "a failed save reported as saved");
        Check(failed.SystemMessage != null, "no system message");
      }

      // The library would see the name before the NUL, that of the sample itself.
      byte[] before = File.ReadAllBytes(sample);
      Throws<ArgumentException>(() => m.Write(sample + "\0.bak"), "a name with a NUL to write");
      Throws<ArgumentException>(() => Model.Read(sample + "\0.bak"), "a name with a NUL to read");
      EqualItems(before, File.ReadAllBytes(sample), "the sample after the names with a NUL");
      Check(!File.Exists(sample + ".bak"), "a file of the name after the NUL");
    }
  }

  // ---- Appending

  static void Append() {
    using (var m = new Model()) {
      Equal(0, m.Count, "entries of a new model");
      m.Pending.SetLayerGroup(3);
      m.Pending.SetLayer(4);
      m.Pending.SetColour(5, NumberMode.Code);
      m.Pending.SetFlags(2);
      Entry line = m.Append(Kind.Line, 0, 0, 10, 0);
      Equal(0, line.Index, "index of the first appended");
      Equal(Kind.Line, line.Kind, "kind appended");
      Equal(10.0, line["x2"], "x2 appended");
      Equal(3, line.LayerGroup, "pending layer group");
      Equal(4, line.Layer, "pending layer");
      Equal(5, line.Colour, "pending colour");
      Equal(2, line.Flags, "pending flags");

      m.Pending.SetFont("<ＭＳ ゴシック>");
      Entry text = m.Append(Kind.Text, "寸法 1,000", 0, 1, 2, 3, 4);
      Equal("寸法 1,000", text.Content, "content appended");
      Equal("<ＭＳ ゴシック>", text.Font, "pending font");
      Equal(1.0, text["x1"], "a text's x1 appended");

      var refused = new[] {
        new {What = "a block reference", F = (Func<Entry>)(() => m.Append(Kind.Block, 0, 0)),
             Status = Status.Kind},
        new {What = "a line of three numbers", F = (Func<Entry>)(() => m.Append(Kind.Line, 0, 0, 1)),
             Status = Status.Argument},
        new {What = "a circle without a radius", F = (Func<Entry>)(() => m.Append(Kind.Circle, 0, 0, 0)),
             Status = Status.Argument},
      };
      foreach (var c in refused) {
        var e = Throws<VornException>(c.F, c.What);
        if (e != null) Equal(c.Status, e.Status, c.What);
      }
      Equal(2, m.Count, "entries after the refused appends");

      // A walk may append: it covers the entries there were when it began.
      int walked = 0;
      foreach (Entry e in m) {
        ++walked;
        m.Append(Kind.Point, e.Index, 0);
      }
      Equal(2, walked, "entries walked while appending");
      Equal(4, m.Count, "entries after appending during a walk");
      Equal(Kind.Text, text.Kind, "an entry taken before the appends");
    }
  }

  // ---- Removing, inserting and replacing

  // A model of points whose x is 0 .. n - 1.
  static Model Points(int n) {
    var m = new Model();
    for (int i = 0; i < n; ++i) m.Append(Kind.Point, i, 0);
    return m;
  }

  static List<double> Xs(Model m) {
    var xs = new List<double>();
    foreach (Entry e in m) xs.Add(e["px"]);
    return xs;
  }

  static void Edit() {
    var cases = new[] {
      new {What = "remove 1 and 3", Change = (Action<Model>)(m => m.Remove(1, 3)),
           Xs = new double[] {0, 2, 4, 5}},
      new {What = "remove 0 twice and 5", Change = (Action<Model>)(m => m.Remove(new List<int> {0, 5, 0})),
           Xs = new double[] {1, 2, 3, 4}},
      new {What = "remove nothing", Change = (Action<Model>)(m => m.Remove()),
           Xs = new double[] {0, 1, 2, 3, 4, 5}},
      new {What = "insert two appended first",
           Change = (Action<Model>)(m => { m.Append(Kind.Point, 10, 0); m.Append(Kind.Point, 11, 0); m.InsertAppended(0, 2); }),
           Xs = new double[] {10, 11, 0, 1, 2, 3, 4, 5}},
      new {What = "replace 1 by two appended",
           Change = (Action<Model>)(m => { m.Append(Kind.Point, 10, 0); m.Append(Kind.Point, 11, 0); m.Replace(1, 2); }),
           Xs = new double[] {0, 10, 11, 2, 3, 4, 5}},
      new {What = "replace 2 by nothing", Change = (Action<Model>)(m => m.Replace(2, 0)),
           Xs = new double[] {0, 1, 3, 4, 5}},
    };
    foreach (var c in cases) {
      using (Model m = Points(6)) {
        Xs(m);  // the window holds the entries as they were
        c.Change(m);
        EqualItems(c.Xs, Xs(m), c.What);
        Equal(c.Xs.Length, m.Count, c.What + ": count");
      }
    }

    var wrong = new[] {
      new {What = "remove 6 of 6", Change = (Action<Model>)(m => m.Remove(2, 6))},
      new {What = "insert more than were appended", Change = (Action<Model>)(m => m.InsertAppended(0, 7))},
      new {What = "replace entry 6 of 6", Change = (Action<Model>)(m => m.Replace(6, 0))},
    };
    foreach (var c in wrong) {
      using (Model m = Points(6)) {
        var e = Throws<VornException>(() => c.Change(m), c.What);
        if (e != null) Equal(Status.Index, e.Status, c.What);
        EqualItems(new double[] {0, 1, 2, 3, 4, 5}, Xs(m), "after " + c.What);
      }
    }

    // Entries and walks taken before a renumbering no longer serve; a new walk does.
    using (Model m = Points(6)) {
      Entry third = m[2];
      m.Remove(0);
      Throws<InvalidOperationException>(() => third["px"], "an entry taken before a removal");
      Equal(3.0, m[2]["px"], "the entry now at 2");
      Throws<InvalidOperationException>(() => { foreach (Entry e in m) m.Remove(e.Index); },
                                        "a walk that removes");
    }
  }

  // ---- Transforms

  static void Transform() {
    using (Model m = Model.Read(Fixture(EveryKind))) {
      var before = new List<double[]>();
      foreach (Entry e in m) before.Add(e.Geometry);

      // A move moves the points and nothing else.
      TransformReport moved = m.Transform(Matrix.Move(3, -4));
      Equal(m.Count, moved.Transformed, "entries moved");
      Equal(0, moved.Inexact, "entries moved inexactly");
      foreach (Entry e in m) {
        double[] now = e.Geometry;
        foreach (GeometryField f in e.Info.Fields) {
          double by = f.Role == Role.PointX ? 3 : f.Role == Role.PointY ? -4 : 0;
          Equal(before[e.Index][f.Index] + by, now[f.Index], e + " " + f.Name + " moved");
        }
      }

      // Only the entries named; none for an empty list (not every one).
      int x1 = KindInfo.Of(Kind.Line).IndexOf("x1");
      Equal(2, m.Transform(Matrix.Move(-3, 4), new[] {0, 3, 0}).Transformed, "entries 0 and 3 moved back");
      Equal(before[0][x1], m[0]["x1"], "entry 0 moved back");
      Equal(before[1][x1] + 3, m[1]["x1"], "entry 1 left where it was");
      Equal(0, m.Transform(Matrix.Move(1, 1), new int[0]).Transformed, "no entry named");
      Equal(before[1][x1] + 3, m[1]["x1"], "entry 1 after a transform of none");

      // An unequal scale makes a circle an ellipse: the same entry is now an arc.
      Entry circle = m[3];
      Equal(Kind.Circle, circle.Kind, "entry 3 before the scale");
      m.Transform(Matrix.Scale(2, 1), new[] {3});
      Equal(Kind.Arc, circle.Kind, "entry 3 after an unequal scale");

      var wrong = new[] {
        new {What = "a map that is not finite", Matrix = new Matrix(double.NaN, 0, 0, 1, 0, 0),
             Indexes = (int[])null, Status = Status.Argument},
        new {What = "a map without an inverse", Matrix = Matrix.Scale(0, 1),
             Indexes = (int[])null, Status = Status.Argument},
        new {What = "an entry that is not there", Matrix = Matrix.Move(1, 1),
             Indexes = new[] {0, 19}, Status = Status.Index},
      };
      foreach (var c in wrong) {
        var e = Throws<VornException>(() => m.Transform(c.Matrix, c.Indexes), c.What);
        if (e != null) Equal(c.Status, e.Status, c.What);
      }
    }

    // A block reference cannot follow a mirror: refused, with the report, nothing changed.
    using (Model m = Model.Read(Fixture(WithBlock))) {
      string json = m.Json();
      var refused = Throws<VornRefusedException>(() => m.Transform(Matrix.Mirror(0, 0, 0, 1), null, true),
                                                 "a block mirrored exactly");
      if (refused != null) {
        TransformReport r = refused.TransformReport;
        Check(r.Refused, "the report says not refused");
        Equal(0, r.Transformed, "entries transformed when refused");
        Equal(r.Inexact, r.FirstInexact.Count, "first inexact");
        int block;
        Check(r.InexactByKind.TryGetValue(Kind.Block, out block) && block == 1, "the block is not inexact");
        Check(refused.WriteReport == null, "a transform's refusal carries a write report");
      }
      Equal(json, m.Json(), "the model after the refusal");
      TransformReport mirrored = m.Transform(Matrix.Mirror(0, 0, 0, 1));
      EqualItems(new[] {Kind.Block}, mirrored.InexactByKind.Keys, "kinds mirrored inexactly");
      // A block reference is left out of every write-back: the verdict says so, not the words
      // of the transform.
      Equal("", mirrored.InexactText, "the words of a block mirrored");
    }
    using (Model m = Model.FromBytes(Bytes("ch 0 0 1 0 \"a\r\npt 3 3 1 0 1\r\n"))) {
      TransformReport skewed = m.Transform(new Matrix(1, 0.5, 0, 1, 0, 0));
      Equal("2 entities cannot follow the map exactly and were brought as close as they allow: " +
            "1 Text, 1 Mark", skewed.InexactText, "the words of a text and a mark skewed");
    }

    // The maps the library makes.
    var maps = new[] {
      new {What = "a quarter turn", Map = Matrix.Rotate(90), Point = new Point(1, 0), To = new Point(0, 1)},
      new {What = "a turn about (1, 1)", Map = Matrix.Rotate(180, 1, 1), Point = new Point(0, 0), To = new Point(2, 2)},
      new {What = "a move then a move", Map = Matrix.Move(3, 4).Then(Matrix.Move(1, 1)), Point = new Point(0, 0), To = new Point(4, 5)},
      new {What = "a scale then its inverse", Map = Matrix.Scale(2, 4, 1, 1).Then(Matrix.Scale(2, 4, 1, 1).Inverse()),
           Point = new Point(3, 5), To = new Point(3, 5)},
      new {What = "the mirror about the y axis", Map = Matrix.Mirror(0, 0, 0, 1), Point = new Point(2, 3), To = new Point(-2, 3)},
      new {What = "a mirror about no line", Map = Matrix.Mirror(1, 1, 1, 1), Point = new Point(2, 3), To = new Point(2, 3)},
    };
    foreach (var c in maps) Equal(c.To.ToString(), c.Map.Map(c.Point).ToString(), c.What);
  }
}
