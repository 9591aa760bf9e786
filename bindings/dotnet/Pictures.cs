// Extents, pictures and what changed between two models, as plain objects copied out of the
// library's structs.
using System;
using System.Collections.Generic;
using System.Collections.ObjectModel;

namespace Vorn {

/// <summary>The smallest rectangle, parallel to the axes, that holds what entries draw: exact
/// for lines, circles, arcs, ellipse arcs, points, marks and solids; a text is its box from its
/// start point, direction, sizes and spacing; a dimension its line and text.</summary>
public sealed class Extents {
  internal Extents(NativeExtents e) {
    MinX = e.MinX;
    MinY = e.MinY;
    MaxX = e.MaxX;
    MaxY = e.MaxY;
  }

  /// <summary>The least x.</summary>
  public double MinX { get; }
  /// <summary>The least y.</summary>
  public double MinY { get; }
  /// <summary>The greatest x.</summary>
  public double MaxX { get; }
  /// <summary>The greatest y.</summary>
  public double MaxY { get; }
}

/// <summary>How a picture is drawn (<see cref="Model.ToSvg"/>).</summary>
public sealed class RenderOptions {
  /// <summary>The picture's width in pixels (800 by default): the view fits the extents into
  /// it with a margin, keeping the drawing's proportions.</summary>
  public int Width { get; set; } = 800;
  /// <summary>The picture's height in pixels (600 by default).</summary>
  public int Height { get; set; } = 600;
  /// <summary>The background; black pens are drawn white on black.</summary>
  public Background Background { get; set; } = Background.White;

  internal NativeRenderOptions ToNative() {
    var o = new NativeRenderOptions();
    NativeMethods.vorn_render_options_init_size(ref o,
        (uint)System.Runtime.InteropServices.Marshal.SizeOf(typeof(NativeRenderOptions)));
    o.Width = Width;
    o.Height = Height;
    o.Background = (int)Background;
    return o;
  }
}

/// <summary>A field in which a changed entry differs.</summary>
public sealed class FieldChange {
  internal FieldChange(string field, string before, string after) {
    Field = field;
    Before = before;
    After = after;
  }

  /// <summary>The field as <see cref="Model.Json"/> names it ("att.Col", "x2", "txt.st" ...).</summary>
  public string Field { get; }
  /// <summary>Its value in the first model as the file holds it; null where only the second
  /// carries the field.</summary>
  public string Before { get; }
  /// <summary>Its value in the second model; null where only the first carries it.</summary>
  public string After { get; }
}

/// <summary>One entry that differs between two models.</summary>
public sealed class Difference {
  internal Difference(NativeDiffEntry e, IList<FieldChange> fields) {
    Change = (DiffChange)e.Change;
    IndexA = e.IndexA;
    IndexB = e.IndexB;
    Kind = (Kind)e.Kind;
    Fields = new ReadOnlyCollection<FieldChange>(fields);
  }

  /// <summary>Removed, added or changed.</summary>
  public DiffChange Change { get; }
  /// <summary>The entry's index in the first model; -1 when it was added.</summary>
  public int IndexA { get; }
  /// <summary>Its index in the second model; -1 when it was removed.</summary>
  public int IndexB { get; }
  /// <summary>Its kind.</summary>
  public Kind Kind { get; }
  /// <summary>The fields in which a changed entry differs; none for the others.</summary>
  public IReadOnlyList<FieldChange> Fields { get; }
}

/// <summary>What changed from one model to another (<see cref="Model.Diff"/>): the entries
/// aligned in reading order as a line diff aligns lines, two being the same when they are of
/// one kind and equal in every value the file carries.</summary>
public sealed class Diff {
  internal Diff(NativeDiffReport r, IList<Difference> differences) {
    Removed = r.Removed;
    Added = r.Added;
    Changed = r.Changed;
    Same = r.Same;
    Differences = new ReadOnlyCollection<Difference>(differences);
  }

  /// <summary>Entries of the first model that are not in the second.</summary>
  public int Removed { get; }
  /// <summary>Entries of the second model that are not in the first.</summary>
  public int Added { get; }
  /// <summary>Entries that stand in both with other values.</summary>
  public int Changed { get; }
  /// <summary>Entries the two models share.</summary>
  public int Same { get; }
  /// <summary>Every difference, by position in the first model.</summary>
  public IReadOnlyList<Difference> Differences { get; }
  /// <summary>The two models are the same drawing.</summary>
  public bool Unchanged => Differences.Count == 0;
}

}  // namespace Vorn
