// The codes of vorn.h as enumerations; their values are the C interface's.
namespace Vorn {

/// <summary>The kind of an entry: the C++ library's record kinds.</summary>
public enum Kind {
  /// <summary>A line, alone or part of a polyline.</summary>
  Line = 1,
  /// <summary>A circle.</summary>
  Circle = 2,
  /// <summary>An arc of a circle or an ellipse.</summary>
  Arc = 3,
  /// <summary>A text.</summary>
  Text = 4,
  /// <summary>A point.</summary>
  Point = 5,
  /// <summary>A mark: a point with a scale, an angle and a code.</summary>
  Mark = 6,
  /// <summary>A dimension: a line and its text.</summary>
  Dim = 7,
  /// <summary>A block reference: read, but a write-back cannot carry it back.</summary>
  Block = 8,
  /// <summary>A solid with two corners.</summary>
  Solid2 = 9,
  /// <summary>A solid with three corners.</summary>
  Solid3 = 10,
  /// <summary>A solid with four corners.</summary>
  Solid4 = 11,
  /// <summary>A circular solid ("sc").</summary>
  SolidC = 12,
  /// <summary>A circular solid ("se").</summary>
  SolidE = 13,
  /// <summary>A ring ("so").</summary>
  SolidO = 14,
  /// <summary>A ring ("sg").</summary>
  SolidG = 15,
}

/// <summary>What a call of the library returned (<see cref="VornException.Status"/>).</summary>
public enum Status {
  /// <summary>The call succeeded.</summary>
  Ok = 0,
  /// <summary>The model handle was null.</summary>
  NullHandle = 1,
  /// <summary>A value outside its range, a count that does not match, a shape the append
  /// rules leave out, a matrix with no inverse.</summary>
  Argument = 2,
  /// <summary>An entry index that names no entry.</summary>
  Index = 3,
  /// <summary>The entry's kind has no such field, or cannot be appended.</summary>
  Kind = 4,
  /// <summary>A buffer was too small (Vorn.Net gives the library room enough: it never reaches
  /// a caller).</summary>
  Buffer = 5,
  /// <summary>A text that is not valid UTF-8.</summary>
  Text = 6,
  /// <summary>The file or the bytes could not be read (<see cref="VornReadException"/>).</summary>
  Read = 7,
  /// <summary>The file could not be written (<see cref="VornWriteException"/>).</summary>
  Write = 8,
  /// <summary>Memory ran out; the call did not finish.</summary>
  Memory = 9,
  /// <summary>A fault of the library, caught at its interface.</summary>
  Internal = 10,
  /// <summary>The options held a write-back or a transform back
  /// (<see cref="VornRefusedException"/>).</summary>
  Refused = 11,
  /// <summary>A call on a model from within its own progress callback: not done.</summary>
  Busy = 12,
}

/// <summary>What a geometry number of a kind is (<see cref="GeometryField.Role"/>).</summary>
public enum Role {
  /// <summary>The x of a point the shape is placed at or passes through.</summary>
  PointX = 1,
  /// <summary>The y of that point, the field after its x.</summary>
  PointY = 2,
  /// <summary>The x of a direction from a point (a text's x2): it turns but does not move.</summary>
  VectorX = 3,
  /// <summary>The y of that direction.</summary>
  VectorY = 4,
  /// <summary>A length on the drawing: a radius, a semi-axis.</summary>
  Length = 5,
  /// <summary>Degrees counter-clockwise: a start, end, sweep, tilt or rotation.</summary>
  Angle = 6,
  /// <summary>A factor without unit: an ellipse's flatness, a mark's scale.</summary>
  Ratio = 7,
  /// <summary>A character's width, height or spacing.</summary>
  TextSize = 8,
  /// <summary>An integer: a kind, a polyline number, a colour value, a code.</summary>
  Code = 9,
}

/// <summary>The text fields of an entry.</summary>
public enum TextField {
  /// <summary>The content of a text or a dimension; the name of a block reference.</summary>
  Content = 0,
  /// <summary>The font of a text or a dimension.</summary>
  Font = 1,
}

/// <summary>How a file's text is encoded.</summary>
public enum Encoding {
  /// <summary>The system's ANSI code page (code page 932 off Windows), without a mark.</summary>
  Ansi = 0,
  /// <summary>UTF-8 with its byte-order mark.</summary>
  Utf8 = 1,
  /// <summary>UTF-16, little-endian, with its byte-order mark (read only).</summary>
  Utf16LE = 2,
  /// <summary>UTF-16, big-endian, with its byte-order mark (read only).</summary>
  Utf16BE = 3,
}

/// <summary>Why a file or bytes were not read (<see cref="ReadReport.Status"/>).</summary>
public enum ReadStatus {
  /// <summary>The text was read (it may still hold no exchange-file line).</summary>
  Ok = 0,
  /// <summary>No file of that name.</summary>
  Missing = 1,
  /// <summary>The name is a folder's.</summary>
  Folder = 2,
  /// <summary>The file could not be opened or read.</summary>
  Unreadable = 3,
  /// <summary>Its bytes are not the text their byte-order mark promises.</summary>
  Undecodable = 4,
  /// <summary>No file can have the name: it is empty.</summary>
  BadName = 5,
  /// <summary>The name is a pipe's, a device's or a socket's.</summary>
  NotAFile = 6,
}

/// <summary>Why a save failed (<see cref="WriteReport.SaveFailure"/>).</summary>
public enum SaveFailure {
  /// <summary>The file was written, or nothing was saved.</summary>
  None = 0,
  /// <summary>The target or its medium may not be written.</summary>
  ReadOnly = 1,
  /// <summary>Another program holds the target.</summary>
  InUse = 2,
  /// <summary>The disk or the quota is full.</summary>
  NoSpace = 3,
  /// <summary>The target's folder does not exist.</summary>
  NoFolder = 4,
  /// <summary>A folder stands where the file should be.</summary>
  FolderInPlace = 5,
  /// <summary>Anything else: <see cref="VornWriteException.SystemMessage"/> has the system's
  /// words.</summary>
  Other = 6,
  /// <summary>No file can have the name: it is empty.</summary>
  BadName = 7,
  /// <summary>A pipe, a device or a socket stands where the file should be.</summary>
  NotAFile = 8,
}

/// <summary>Why a write-back leaves an entry out. The shape rules carry the names of the
/// writer's rules: an entry that breaks one draws nothing.</summary>
public enum Rule {
  /// <summary>A number of its geometry is a NaN or an infinity.</summary>
  NonFinite = 0,
  /// <summary>The file cannot carry block references back.</summary>
  BlockReference = 1,
  /// <summary>The entry names no stored record.</summary>
  NoRecord = 2,
  /// <summary>A line whose ends coincide.</summary>
  LineShape = 3,
  /// <summary>A circle without a radius.</summary>
  CircleShape = 4,
  /// <summary>An arc without a radius or a ratio.</summary>
  ArcShape = 5,
  /// <summary>A text without a direction, or only blanks.</summary>
  TextShape = 6,
  /// <summary>A dimension without a line or a text direction.</summary>
  DimShape = 7,
  /// <summary>A two-corner solid whose corners coincide.</summary>
  Solid2Shape = 8,
  /// <summary>A three-corner solid with corners that coincide.</summary>
  Solid3Shape = 9,
  /// <summary>A four-corner solid that collapses.</summary>
  Solid4Shape = 10,
  /// <summary>An "sc" solid without a radius or ratio, or with a code it does not take.</summary>
  SolidCShape = 11,
  /// <summary>An "se" solid, likewise.</summary>
  SolidEShape = 12,
  /// <summary>An "so" or "sg" ring without a proper inner radius.</summary>
  RingShape = 13,
}

/// <summary>How a write-back writes the lines of a polyline
/// (<see cref="WriteOptions.Polylines"/>).</summary>
public enum Polylines {
  /// <summary>In their place, each run of them as one group: they read back as the same
  /// groups (the default).</summary>
  InPlace = 0,
  /// <summary>One group per curve number, after every other entity: the order of the file
  /// changes.</summary>
  AtTheEnd = 1,
  /// <summary>Every line on its own: the groups are gone.</summary>
  Apart = 2,
}

/// <summary>Why a value comes back different: one rule for each form the writer brings a value
/// into.</summary>
public enum ChangeRule {
  /// <summary>A text size kind outside 0..10 comes back as the current one.</summary>
  SizeKind = 0,
  /// <summary>An empty font or "&lt;&gt;" comes back as the current font.</summary>
  Font = 1,
  /// <summary>Flag bits other than those of "z1" .. "z5" are dropped; "z4" gives way to
  /// "z5".</summary>
  Flags = 2,
  /// <summary>A mark's scale of zero comes back as 1.</summary>
  MarkScale = 3,
  /// <summary>A mark code outside -7..11 comes back as -3.</summary>
  MarkCode = 4,
  /// <summary>A width outside 0..30000 comes back as 0, and -1 as the current width.</summary>
  Width = 5,
  /// <summary>The file has no width lines: every width comes back as 0.</summary>
  WidthUnwritten = 6,
  /// <summary>A text base point outside 0..8 comes back as 0.</summary>
  BasePoint = 7,
  /// <summary>A solid colour value outside 0..0xFFFFFF comes back as 0.</summary>
  SolidColour = 8,
  /// <summary>A text kind outside 0..9 comes back as 0 ("ch").</summary>
  TextKind = 9,
  /// <summary>A dimension with a blank text comes back showing the length of its line.</summary>
  DimText = 10,
  /// <summary>A polyline comes back as several groups, apart, or after the rest.</summary>
  Polyline = 11,
  /// <summary>An "hhp" point number is not written: it comes back as 0.</summary>
  PointNumber = 12,
  /// <summary>A layer group or layer outside 0..15 comes back on another one.</summary>
  Layer = 13,
  /// <summary>A four-corner solid with two corners that coincide comes back with three.</summary>
  SolidCorners = 14,
}

/// <summary>What a write-back would do to the drawing beyond what the tool asked; each one an
/// option of <see cref="WriteOptions"/> refuses.</summary>
public enum Risk {
  /// <summary>A NUL cut the read short: the lines after it are lost
  /// (<see cref="WriteOptions.RefuseNulCut"/>).</summary>
  NulCut = 0,
  /// <summary>Lines whose numbers are no numbers were read as 0
  /// (<see cref="WriteOptions.RefuseBadNumbers"/>).</summary>
  BadNumbers = 1,
  /// <summary>Lines no command took are left out
  /// (<see cref="WriteOptions.RefuseIgnoredLines"/>).</summary>
  IgnoredLines = 2,
  /// <summary>Block references: the file cannot carry them back
  /// (<see cref="WriteOptions.RefuseBlocks"/>).</summary>
  BlockReferences = 3,
  /// <summary>Entries left out, block references too, and texts that lose characters
  /// (<see cref="WriteOptions.RefuseLosses"/>).</summary>
  Losses = 4,
  /// <summary>Values that come back different (<see cref="WriteOptions.RefuseChanges"/>).</summary>
  Changes = 5,
}

/// <summary>How the pending colour, line type, point colour or text colour number of an
/// append is read (the <c>mode</c> of the A_ operations; docs/format.md).</summary>
public enum NumberMode {
  /// <summary>The number is already a code and is used unchanged.</summary>
  Code = 0,
  /// <summary>The number is a running number without gaps, mapped to its code first.</summary>
  Running = 1,
}

/// <summary>The background of a picture (<see cref="RenderOptions.Background"/>).</summary>
public enum Background {
  /// <summary>White (the default).</summary>
  White = 0,
  /// <summary>Black: black pens are drawn white.</summary>
  Black = 1,
}

/// <summary>What a progress report is of.</summary>
public enum Work {
  /// <summary>A file or bytes being read; the units are bytes of its text.</summary>
  Reading = 0,
  /// <summary>The entries being written back; the units are entries.</summary>
  Writing = 1,
}

/// <summary>How an entry differs between two models (<see cref="Difference.Change"/>).</summary>
public enum DiffChange {
  /// <summary>The entry of the first model is not in the second.</summary>
  Removed = 0,
  /// <summary>The entry of the second model is not in the first.</summary>
  Added = 1,
  /// <summary>The entry stands in both, with other values.</summary>
  Changed = 2,
}

}
