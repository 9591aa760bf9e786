// Extents, the model as a picture, and what changed between two models.
using System;
using System.Linq;
using Vorn;

static partial class Tests {
  static void Pictures() {
    const string drawing = "0 0 10 0\r\nci 5 5 2\r\npt 1 2\r\n";
    using (Model m = Model.FromBytes(Bytes(drawing))) {
      Extents line = m.EntryExtents(0), circle = m.EntryExtents(1), all = m.Extents();
      Equal("0 0 10 0", line.MinX + " " + line.MinY + " " + line.MaxX + " " + line.MaxY,
            "the line's extents");
      Equal("3 3 7 7", circle.MinX + " " + circle.MinY + " " + circle.MaxX + " " + circle.MaxY,
            "the circle's extents");
      Equal("0 0 10 7", all.MinX + " " + all.MinY + " " + all.MaxX + " " + all.MaxY,
            "the model's extents");
      Equal(2.0, m.Extents(new[] {2, 2}).MaxY, "the point's extents, given twice");
      Check(m.Extents(new int[0]) == null, "the extents of no entry are none");
      var noEntry = Throws<VornException>(() => m.EntryExtents(3), "the extents of no entry");
      if (noEntry != null) Equal(Status.Index, noEntry.Status, "status of the extents of no entry");

      string white = m.ToSvg(), black = m.ToSvg(new RenderOptions {Background = Background.Black}, new[] {1});
      Check(white.StartsWith("<svg ") && white.Contains("width=\"800\" height=\"600\""),
            "an SVG document of the default size");
      Check(white.Contains("fill=\"#ffffff\"/>") && !white.Contains("#ff00ff"), "a white background");
      Check(black.Contains("fill=\"#000000\"/>"), "a black background");
      Check(black.Contains("#ff00ff"), "the highlighted circle in magenta");
      Equal(2, white.Split(new[] {"<path "}, StringSplitOptions.None).Length - 1,
            "a path for the line and one for the circle");
      Throws<VornException>(() => m.ToSvg(new RenderOptions {Width = 0}), "a picture without width");

      // A changed copy: the radius edited and a point appended; the write-back is the same.
      using (Model changed = Model.FromBytes(Bytes(drawing.Replace("ci 5 5 2", "ci 5 5 3") + "pt 9 9\r\n")))
      using (Model back = Model.FromBytes(m.WriteBytes())) {
        Diff diff = Model.Diff(m, changed);
        Equal("1 1 0", diff.Changed + " " + diff.Added + " " + diff.Removed, "changed, added, removed");
        Difference radius = diff.Differences.First(d => d.Change == DiffChange.Changed);
        Equal("1 1 Circle", radius.IndexA + " " + radius.IndexB + " " + radius.Kind, "the changed circle");
        Equal("cr 2 -> 3", string.Join(",", radius.Fields.Select(f => f.Field + " " + f.Before + " -> " + f.After)),
              "the changed radius");
        Check(Model.Diff(m, back).Unchanged, "a model and its write-back are the same drawing");
        Check(Model.DiffSvg(m, changed).Contains("#00c000"), "the added point in green");
      }
    }
  }
}
