// One entry of a model, by its index in reading order: its kind, attributes, geometry (as
// numbers, by name and as points, from the library's description of the kind) and texts.
// An Entry reads the model each time, so it always gives what the model holds; it serves until
// entries are removed, inserted or replaced, which renumbers them. Each setter, and each getter
// that calls the library, holds the model's lock; the getters that read the model's window read
// it without, and read again when it changed meanwhile (Model.ReadFrom).
using System;

namespace Vorn {

/// <summary>One entry (entity) of a model. Getters read the model as it is now; setters
/// change it at once.</summary>
public sealed class Entry {
  readonly Model model;
  internal readonly int index;
  internal readonly int order;
  // The entry's place in the model's window, while the window's view is the one noted.
  internal int slot;
  internal volatile int view;

  internal Entry(Model model, int index, int order) {
    this.model = model;
    this.index = index;
    this.order = order;
  }

  /// <summary>The model the entry belongs to.</summary>
  public Model Model {
    get { return model; }
  }

  /// <summary>The entry's index in reading order.</summary>
  public int Index {
    get { return index; }
  }

  /// <summary>The entry's kind. A transform can change it: a circle that a map makes an
  /// ellipse becomes an arc.</summary>
  public Kind Kind {
    get {
      while (true) {
        int k, before = model.ReadFrom(this, out k);
        var kind = (Kind)model.kinds[k];
        if (model.Unchanged(before)) return kind;
      }
    }
  }

  /// <summary>The description of the entry's kind: its fields, points and texts.</summary>
  public KindInfo Info {
    get {
      while (true) {
        int k, before = model.ReadFrom(this, out k);
        KindInfo info = model.kindInfo[model.kinds[k]];
        if (model.Unchanged(before)) return info;
      }
    }
  }

  /// <summary>All the attributes at once (a dimension's are its own, not its line's or its
  /// text's: <see cref="Attribute"/>). Each setter below sets one of them as this one does.</summary>
  /// <exception cref="ArgumentOutOfRangeException">Set with a layer group or layer outside
  /// 0..15, which the file cannot carry; nothing changed.</exception>
  /// <exception cref="VornException">Set with a change to an attribute the writer does not write
  /// for the kind (<see cref="AttributeField.IsWritten"/>: a point number, a text's line type, a
  /// dimension's own colour ...; <see cref="Status.Kind"/>); nothing changed.</exception>
  public Attr Attr {
    get {
      while (true) {
        int k, before = model.ReadFrom(this, out k);
        Attr a = model.attrs[k];
        if (model.Unchanged(before)) return a;
      }
    }
    set { model.SetAttr(this, value); }
  }

  /// <summary>The indicated-point number; 0 for none. No kind writes it back: it cannot be
  /// changed.</summary>
  public int IpNo {
    get { return Attr.IpNo; }
    set {
      lock (model.sync) {
        Attr a = Attr;
        a.IpNo = value;
        Attr = a;
      }
    }
  }

  /// <summary>The layer group, 0..15.</summary>
  /// <exception cref="ArgumentOutOfRangeException">Set to another, which the file cannot
  /// carry; nothing changed.</exception>
  public int LayerGroup {
    get { return Attr.LayerGroup; }
    set {
      lock (model.sync) {
        Attr a = Attr;
        a.LayerGroup = value;
        Attr = a;
      }
    }
  }

  /// <summary>The layer within the group, 0..15.</summary>
  /// <exception cref="ArgumentOutOfRangeException">Set to another, which the file cannot
  /// carry; nothing changed.</exception>
  public int Layer {
    get { return Attr.Layer; }
    set {
      lock (model.sync) {
        Attr a = Attr;
        a.Layer = value;
        Attr = a;
      }
    }
  }

  /// <summary>The pen colour; the text colour of texts, the point colour of points.</summary>
  public int Colour {
    get { return Attr.Colour; }
    set {
      lock (model.sync) {
        Attr a = Attr;
        a.Colour = value;
        Attr = a;
      }
    }
  }

  /// <summary>The line type.</summary>
  public int LineType {
    get { return Attr.LineType; }
    set {
      lock (model.sync) {
        Attr a = Attr;
        a.LineType = value;
        Attr = a;
      }
    }
  }

  /// <summary>The line width.</summary>
  public int Width {
    get { return Attr.Width; }
    set {
      lock (model.sync) {
        Attr a = Attr;
        a.Width = value;
        Attr = a;
      }
    }
  }

  /// <summary>Bits 1, 2, 4, 8, 16 for the lines "z1" .. "z5".</summary>
  public int Flags {
    get { return Attr.Flags; }
    set {
      lock (model.sync) {
        Attr a = Attr;
        a.Flags = value;
        Attr = a;
      }
    }
  }

  /// <summary>The attribute of that name, one of the kind's <see cref="KindInfo.Attributes"/>:
  /// "att.Col", a text's "txt.att.Col", a dimension's line's "lin.att.Col" ...</summary>
  /// <exception cref="VornException">The kind has no attribute of that name
  /// (<see cref="Status.Kind"/>).</exception>
  public int Attribute(string name) {
    return model.Attribute(this, name);
  }

  /// <summary>Sets the attribute of that name.</summary>
  /// <exception cref="VornException">The kind has no attribute of that name, or the writer does
  /// not write it for the kind (<see cref="AttributeField.IsWritten"/>) and the value is not the
  /// one it has (<see cref="Status.Kind"/>, the message naming the attribute and the kind); a
  /// layer group or layer outside 0..15 (<see cref="Status.Argument"/>). Nothing changed.</exception>
  public void SetAttribute(string name, int value) {
    model.SetAttribute(this, name, value);
  }

  /// <summary>A copy of the geometry numbers, in the order of <see cref="Info"/>'s fields.
  /// Setting it changes them all: the array must be as long as the kind's fields, and its
  /// integer fields whole numbers.</summary>
  /// <exception cref="VornException">Another count, or an integer field that is not a whole
  /// number in the range of int (<see cref="Status.Argument"/>); nothing changed.</exception>
  public double[] Geometry {
    get {
      while (true) {
        int k, before = model.ReadFrom(this, out k);
        int at = model.rowAt[k];
        double[] values = model.values;
        // A window changing meanwhile can give any length: the read is then made again.
        var row = new double[Math.Min(Math.Max(model.rowAt[k + 1] - at, 0), NativeMethods.GeometryMax)];
        for (int j = 0; j < row.Length; ++j) row[j] = values[at + j];
        if (model.Unchanged(before)) return row;
      }
    }
    set { model.SetGeometry(this, value); }
  }

  /// <summary>The geometry number of that name: "x1", "cr", a dimension's "txt.x1".</summary>
  /// <exception cref="System.Collections.Generic.KeyNotFoundException">The kind has no field of
  /// that name.</exception>
  public double this[string name] {
    get {
      while (true) {
        int k, before = model.ReadFrom(this, out k);
        KindInfo info = model.kindInfo[model.kinds[k]];
        int field = info.IndexOf(name);
        double value = field < 0 ? 0 : model.values[model.rowAt[k] + field];
        if (!model.Unchanged(before)) continue;
        if (field < 0) info.Required(name);  // throws
        return value;
      }
    }
    set {
      lock (model.sync) {
        int field = Info.Required(name);
        double[] row = Geometry;
        row[field] = value;
        Geometry = row;
      }
    }
  }

  /// <summary>A copy of the entry's points: the x and y fields a move moves
  /// (<see cref="KindInfo.Points"/>), in their order. Setting them changes those fields.</summary>
  public Point[] Points {
    get {
      while (true) {
        int k, before = model.ReadFrom(this, out k);
        KindInfo info = model.kindInfo[model.kinds[k]];
        int at = model.rowAt[k];
        double[] values = model.values;
        var points = new Point[info.pointX.Length];
        for (int j = 0; j < points.Length; ++j)
          points[j] = new Point(values[at + info.pointX[j]], values[at + info.pointY[j]]);
        if (model.Unchanged(before)) return points;
      }
    }
    set {
      if (value == null) throw new ArgumentNullException(nameof(value));
      lock (model.sync) {
        KindInfo info = Info;
        if (value.Length != info.pointX.Length)
          throw new ArgumentException("a " + info.Name + " has " + info.pointX.Length +
                                      " points, not " + value.Length, nameof(value));
        double[] row = Geometry;
        for (int j = 0; j < value.Length; ++j) {
          row[info.pointX[j]] = value[j].X;
          row[info.pointY[j]] = value[j].Y;
        }
        Geometry = row;
      }
    }
  }

  /// <summary>The content of a text or a dimension, the name of a block reference; null for
  /// the kinds without one.</summary>
  /// <exception cref="VornException">Set on a kind without content
  /// (<see cref="Status.Kind"/>).</exception>
  /// <exception cref="ArgumentException">Set to a text with a control character (below U+0020,
  /// "\0" included), which no line of the file can carry; nothing changed.</exception>
  public string Content {
    get { return Info.HasContent ? model.Text(this, TextField.Content) : null; }
    set { model.SetText(this, TextField.Content, value); }
  }

  /// <summary>The font of a text or a dimension; null for the kinds without one.</summary>
  /// <exception cref="VornException">Set on a kind without a font
  /// (<see cref="Status.Kind"/>).</exception>
  /// <exception cref="ArgumentException">Set to a text with a control character (below U+0020,
  /// "\0" included), which no line of the file can carry; nothing changed.</exception>
  public string Font {
    get { return Info.HasFont ? model.Text(this, TextField.Font) : null; }
    set { model.SetText(this, TextField.Font, value); }
  }

  /// <summary>The kind's name and the index: "Line 3".</summary>
  public override string ToString() {
    return Info.Name + " " + index;
  }
}

}
