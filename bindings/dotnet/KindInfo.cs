// What each kind's geometry numbers and texts are, as the library describes its records
// (vorn_kind_field_count, vorn_kind_field, vorn_kind_text_field): a tool finds a kind's points,
// lengths and angles by name and role, never by a position of its own.
using System;
using System.Collections.Generic;
using System.Collections.ObjectModel;

namespace Vorn {

/// <summary>One geometry number of a kind, as the library describes it.</summary>
public sealed class GeometryField {
  internal GeometryField(int index, string name, Role role, int partner, bool integer) {
    Index = index;
    Name = name;
    Role = role;
    Partner = partner;
    IsInteger = integer;
  }

  /// <summary>Its place among the kind's numbers (<see cref="Entry.Geometry"/>).</summary>
  public int Index { get; }
  /// <summary>The C++ member's name: "x1", "cr"; a dimension's "lin.x1" .. "txt.y2".</summary>
  public string Name { get; }
  /// <summary>What the number is.</summary>
  public Role Role { get; }
  /// <summary>The index of the other coordinate of a point or vector; -1 for other roles.</summary>
  public int Partner { get; }
  /// <summary>An integer field: it takes whole numbers only.</summary>
  public bool IsInteger { get; }

  /// <summary>The field's name.</summary>
  public override string ToString() {
    return Name;
  }
}

/// <summary>One attribute of a kind, as the library describes it: its field as
/// <see cref="Model.Json"/> names it, and whether a write-back writes it.</summary>
public sealed class AttributeField {
  internal AttributeField(int index, string name, bool written) {
    Index = index;
    Name = name;
    IsWritten = written;
  }

  /// <summary>Its place among the kind's attributes (<see cref="KindInfo.Attributes"/>).</summary>
  public int Index { get; }
  /// <summary>The field: "att.Col", a text's "txt.att.Col", a dimension's own "att.LGrp", its
  /// line's "lin.att.Col" and its text's "txt.att.Col".</summary>
  public string Name { get; }
  /// <summary>The writer writes it for the kind: an attribute it does not write (a point number,
  /// a text's line type, a dimension's own colour ...) cannot be changed
  /// (<see cref="Entry.SetAttribute"/>).</summary>
  public bool IsWritten { get; }

  /// <summary>The attribute's name.</summary>
  public override string ToString() {
    return Name;
  }
}

/// <summary>The x and y fields of one point of a kind: numbers a move moves.</summary>
public sealed class PointFields {
  internal PointFields(GeometryField x, GeometryField y) {
    X = x;
    Y = y;
  }

  /// <summary>The field of the point's x.</summary>
  public GeometryField X { get; }
  /// <summary>The field of the point's y.</summary>
  public GeometryField Y { get; }
}

/// <summary>A kind's geometry numbers and text fields, as the library describes them.</summary>
public sealed class KindInfo {
  static readonly Lazy<KindInfo[]> table = new Lazy<KindInfo[]>(Describe);

  readonly Dictionary<string, int> indexOf = new Dictionary<string, int>(StringComparer.Ordinal);
  // For the walk: Fields.Count, and the indexes of each point's x and y.
  internal readonly int FieldCount;
  internal readonly int[] pointX, pointY;

  KindInfo(Kind kind) {
    Kind = kind;
    Name = Utf8.DecodeEnded(NativeMethods.vorn_kind_name((int)kind));
    var fields = new List<GeometryField>();
    int count = 0;
    // The code 0 that an entry without a record has names no kind: it has no fields.
    if (kind != 0) Described(NativeMethods.vorn_kind_field_count((int)kind, out count));
    for (int k = 0; k < count; ++k) {
      var info = NativeMethods.NewFieldInfo();
      Described(NativeMethods.vorn_kind_field((int)kind, k, ref info));
      var field = new GeometryField(k, Utf8.DecodeEnded(info.Name), (Role)info.Role,
                                    info.Partner, info.Integer != 0);
      fields.Add(field);
      indexOf.Add(field.Name, k);
    }
    var points = new List<PointFields>();
    foreach (GeometryField x in fields) {
      if (x.Role == Role.PointX) points.Add(new PointFields(x, fields[x.Partner]));
    }
    var attributes = new List<AttributeField>();
    int attributeCount = 0;
    if (kind != 0) Described(NativeMethods.vorn_kind_attribute_count((int)kind, out attributeCount));
    for (int n = 0; n < attributeCount; ++n) {
      IntPtr name;
      int written;
      Described(NativeMethods.vorn_kind_attribute((int)kind, n, out name, out written));
      attributes.Add(new AttributeField(n, Utf8.DecodeEnded(name), written != 0));
    }
    Attributes = new ReadOnlyCollection<AttributeField>(attributes);
    FieldCount = count;
    pointX = points.ConvertAll(p => p.X.Index).ToArray();
    pointY = points.ConvertAll(p => p.Y.Index).ToArray();
    Fields = new ReadOnlyCollection<GeometryField>(fields);
    Points = new ReadOnlyCollection<PointFields>(points);
    ContentName = TextFieldName(kind, TextField.Content);
    FontName = TextFieldName(kind, TextField.Font);
  }

  /// <summary>The kind described.</summary>
  public Kind Kind { get; }
  /// <summary>The library's name of the kind: "Line", "Circle" ... "SolidG".</summary>
  public string Name { get; }
  /// <summary>The kind's geometry numbers, in the order of <see cref="Entry.Geometry"/>.</summary>
  public IReadOnlyList<GeometryField> Fields { get; }
  /// <summary>The kind's points: the x and y fields a move moves. Vectors, lengths and angles
  /// are not among them.</summary>
  public IReadOnlyList<PointFields> Points { get; }
  /// <summary>The kind's attributes, by the names <see cref="Entry.Attribute"/> takes: those of
  /// <see cref="Attr"/> and, for a dimension, its line's and its text's.</summary>
  public IReadOnlyList<AttributeField> Attributes { get; }
  /// <summary>The name of the content field ("st", "txt.st", a block's "nam"); null when the
  /// kind has none.</summary>
  public string ContentName { get; }
  /// <summary>The name of the font field ("fo", "txt.fo"); null when the kind has none.</summary>
  public string FontName { get; }
  /// <summary>The kind has a content text.</summary>
  public bool HasContent {
    get { return ContentName != null; }
  }
  /// <summary>The kind has a font.</summary>
  public bool HasFont {
    get { return FontName != null; }
  }

  /// <summary>The index of the field of that name; -1 when the kind has none.</summary>
  public int IndexOf(string name) {
    int index;
    return name != null && indexOf.TryGetValue(name, out index) ? index : -1;
  }

  /// <summary>The field of that name.</summary>
  /// <exception cref="KeyNotFoundException">The kind has no field of that name.</exception>
  public GeometryField Field(string name) {
    return Fields[Required(name)];
  }

  /// <summary>The kind's name.</summary>
  public override string ToString() {
    return Name;
  }

  /// <summary>The description of a kind.</summary>
  /// <exception cref="ArgumentOutOfRangeException">The value names no kind.</exception>
  public static KindInfo Of(Kind kind) {
    if (kind < Kind.Line || kind > Kind.SolidG)
      throw new ArgumentOutOfRangeException(nameof(kind), kind, "no kind has this code");
    return table.Value[(int)kind];
  }

  /// <summary>Every kind, <see cref="Kind.Line"/> to <see cref="Kind.SolidG"/>.</summary>
  public static IReadOnlyList<KindInfo> All {
    get { return new ArraySegment<KindInfo>(table.Value, 1, table.Value.Length - 1); }
  }

  // Every kind code, 0 (no record) included, as a walk looks them up.
  internal static KindInfo[] Table {
    get { return table.Value; }
  }

  // The index of the field of that name, which the kind must have.
  internal int Required(string name) {
    int index = IndexOf(name);
    if (index < 0) {
      var names = new List<string>();
      foreach (GeometryField f in Fields) names.Add(f.Name);
      throw new KeyNotFoundException(Name + " has no field \"" + name + "\"; its fields are " +
                                     string.Join(", ", names));
    }
    return index;
  }

  static KindInfo[] Describe() {
    var kinds = new KindInfo[NativeMethods.KindCodes];
    for (int code = 0; code < kinds.Length; ++code) kinds[code] = new KindInfo((Kind)code);
    return kinds;
  }

  static string TextFieldName(Kind kind, TextField field) {
    if (kind == 0) return null;
    IntPtr name;
    int status = NativeMethods.vorn_kind_text_field((int)kind, (int)field, out name);
    if (status == (int)Status.Kind) return null;
    Described(status);
    return Utf8.DecodeEnded(name);
  }

  // The calls without a handle leave no message: a failure of theirs is the library's fault.
  static void Described(int status) {
    if (status != NativeMethods.Ok)
      throw new VornException((Status)status, "the library could not describe its kinds");
  }
}

}
