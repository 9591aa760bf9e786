// Copies of entries: every value the file carries and every attribute, the copies of a
// polyline's lines a polyline of their own, a map applied to the copies alone, and the refusals
// that append nothing.
using System;
using System.Collections.Generic;
using System.Linq;
using Vorn;

static partial class Tests {
  static void CopyEntries() {
    using (Model m = Model.Read(Fixture(EveryKind))) {
      int n = m.Count;
      int[] all = Enumerable.Range(0, n).ToArray();
      int[] copies = m.Copy(all);
      EqualItems(Enumerable.Range(n, n), copies, "the copies' indexes");
      Equal(2 * n, m.Count, "entries after the copies");
      foreach (int index in all) {
        Entry original = m[index], copy = m[copies[index]];
        Equal(original.Kind, copy.Kind, copy + ": kind");
        EqualItems(m.CarriedValues(index).Select(Shown), m.CarriedValues(copies[index]).Select(Shown),
                   copy + ": what the file carries");
        foreach (AttributeField a in original.Info.Attributes)
          Equal(original.Attribute(a.Name), copy.Attribute(a.Name), copy + " " + a.Name);
      }
      // Entries 1 and 2 are the lines of a polyline.
      double curve = m[1]["CrvNo"], copied = m[copies[1]]["CrvNo"];
      Check(copied != 0 && copied != curve, "the copied polyline's curve number is " + copied);
      Equal(copied, m[copies[2]]["CrvNo"], "the copies of one polyline's lines, in one polyline");

      // Given twice, copied twice; mapped, the copies alone move.
      double[] circle = m[3].Geometry;
      TransformReport report;
      int[] moved = m.Copy(new[] {3, 3}, Matrix.Move(10, 5), out report);
      EqualItems(new[] {2 * n, 2 * n + 1}, moved, "the moved copies' indexes");
      Equal(2, report.Transformed, "copies moved");
      EqualItems(circle, m[3].Geometry, "the circle copied");
      foreach (int index in moved) {
        Equal(circle[0] + 10, m[index]["cx"], "a moved copy's cx");
        Equal(circle[1] + 5, m[index]["cy"], "a moved copy's cy");
      }
      EqualItems(new int[0], m.Copy(new int[0], Matrix.Move(1, 1)), "no copies");

      int before = m.Count;
      var wrong = new[] {
        new {What = "an index that names no entry", F = (Action)(() => m.Copy(new[] {0, before})), Status = Status.Index},
        new {What = "a map without an inverse", F = (Action)(() => m.Copy(new[] {0}, Matrix.Scale(0, 1))),
             Status = Status.Argument},
      };
      foreach (var c in wrong) {
        var e = Throws<VornException>(c.F, c.What);
        if (e != null) Equal(c.Status, e.Status, c.What);
        Equal(before, m.Count, "entries after " + c.What);
      }
      Throws<ArgumentNullException>(() => m.Copy(null), "null indexes");
    }

    // A copy that cannot follow the map exactly is refused when asked, and nothing is appended;
    // else the report words it.
    using (Model m = Model.Read(Fixture(WithBlock))) {
      int block = m.IndexesOf(Kind.Block)[0], before = m.Count;
      var refused = Throws<VornRefusedException>(() => m.Copy(new[] {block}, Matrix.Mirror(0, 0, 0, 1), true),
                                                 "a block's copy mirrored exactly");
      if (refused != null) Equal(1, refused.TransformReport.Inexact, "copies refused");
      Equal(before, m.Count, "entries after the refused copy");
      int text = m.IndexesOf(Kind.Text)[0];
      TransformReport skewed;
      m.Copy(new[] {text}, new Matrix(1, 0.5, 0, 1, 0, 0), out skewed);
      Equal("1 entity cannot follow the map exactly and was brought as close as it allows: 1 Text",
            skewed.InexactText, "the words of a text's copy skewed");
    }
  }

  static string Shown(KeyValuePair<string, string> pair) {
    return pair.Key + "=" + pair.Value;
  }
}
