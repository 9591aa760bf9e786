// The small values the library's calls take and give: an entry's attributes, a point, a map.
// Attr and Matrix are laid out as vorn_attr and vorn_matrix, and cross as they are.
using System.Globalization;
using System.Runtime.InteropServices;

namespace Vorn {

/// <summary>The attributes every entry has; a dimension's are those of the dimension itself.
/// docs/format.md tells what each means.</summary>
[StructLayout(LayoutKind.Sequential)]
public struct Attr {
  int ipNo, layerGroup, layer, colour, lineType, width, flags;

  /// <summary>The indicated-point number; 0 for none.</summary>
  public int IpNo {
    get { return ipNo; }
    set { ipNo = value; }
  }
  /// <summary>The layer group, 0..15 as read.</summary>
  public int LayerGroup {
    get { return layerGroup; }
    set { layerGroup = value; }
  }
  /// <summary>The layer within the group, 0..15 as read.</summary>
  public int Layer {
    get { return layer; }
    set { layer = value; }
  }
  /// <summary>The pen colour; the text colour of texts, the point colour of points.</summary>
  public int Colour {
    get { return colour; }
    set { colour = value; }
  }
  /// <summary>The line type.</summary>
  public int LineType {
    get { return lineType; }
    set { lineType = value; }
  }
  /// <summary>The line width.</summary>
  public int Width {
    get { return width; }
    set { width = value; }
  }
  /// <summary>Bits 1, 2, 4, 8, 16 for the lines "z1" .. "z5".</summary>
  public int Flags {
    get { return flags; }
    set { flags = value; }
  }
}

/// <summary>A point of the drawing.</summary>
public struct Point {
  /// <summary>The point (x, y).</summary>
  public Point(double x, double y) {
    X = x;
    Y = y;
  }

  /// <summary>Its x.</summary>
  public double X { get; set; }
  /// <summary>Its y.</summary>
  public double Y { get; set; }

  /// <summary>"(x, y)", the numbers as they round-trip.</summary>
  public override string ToString() {
    return "(" + Matrix.RoundTrip(X) + ", " + Matrix.RoundTrip(Y) + ")";
  }
}

/// <summary>An affine map of the drawing: the point (x, y) goes to
/// (A·x + B·y + E, C·x + D·y + F). The library makes the maps a tool wants (angles in
/// degrees, counter-clockwise; quarter turns exact) and <see cref="Model.Transform"/> applies
/// one, each kind following it as a drawing does.</summary>
[StructLayout(LayoutKind.Sequential)]
public struct Matrix {
  readonly double a, b, c, d, e, f;

  /// <summary>The map with these numbers.</summary>
  public Matrix(double a, double b, double c, double d, double e, double f) {
    this.a = a;
    this.b = b;
    this.c = c;
    this.d = d;
    this.e = e;
    this.f = f;
  }

  /// <summary>The factor of x in the new x.</summary>
  public double A {
    get { return a; }
  }
  /// <summary>The factor of y in the new x.</summary>
  public double B {
    get { return b; }
  }
  /// <summary>The factor of x in the new y.</summary>
  public double C {
    get { return c; }
  }
  /// <summary>The factor of y in the new y.</summary>
  public double D {
    get { return d; }
  }
  /// <summary>The move along x.</summary>
  public double E {
    get { return e; }
  }
  /// <summary>The move along y.</summary>
  public double F {
    get { return f; }
  }

  /// <summary>The map that changes nothing.</summary>
  public static Matrix Identity {
    get { return new Matrix(1, 0, 0, 1, 0, 0); }
  }

  /// <summary>The move by (dx, dy).</summary>
  public static Matrix Move(double dx, double dy) {
    Matrix m;
    NativeMethods.vorn_matrix_move(out m, dx, dy);
    return m;
  }

  /// <summary>The turn by degrees counter-clockwise about (cx, cy); a multiple of 90 degrees
  /// is exact.</summary>
  public static Matrix Rotate(double degrees, double cx = 0, double cy = 0) {
    Matrix m;
    NativeMethods.vorn_matrix_rotate(out m, degrees, cx, cy);
    return m;
  }

  /// <summary>The scale by sx along x and sy along y about (cx, cy).</summary>
  public static Matrix Scale(double sx, double sy, double cx = 0, double cy = 0) {
    Matrix m;
    NativeMethods.vorn_matrix_scale(out m, sx, sy, cx, cy);
    return m;
  }

  /// <summary>The mirror about the line through (x1, y1) and (x2, y2); the identity when they
  /// coincide.</summary>
  public static Matrix Mirror(double x1, double y1, double x2, double y2) {
    Matrix m;
    NativeMethods.vorn_matrix_mirror(out m, x1, y1, x2, y2);
    return m;
  }

  /// <summary>This map, then the second.</summary>
  public Matrix Then(Matrix second) {
    Matrix first = this, m;
    NativeMethods.vorn_matrix_then(out m, ref first, ref second);
    return m;
  }

  /// <summary>The map that undoes this one; this one itself when it has none.</summary>
  public Matrix Inverse() {
    Matrix map = this, m;
    NativeMethods.vorn_matrix_inverse(out m, ref map);
    return m;
  }

  /// <summary>Where the map puts the point.</summary>
  public Point Map(Point p) {
    return new Point(a * p.X + b * p.Y + e, c * p.X + d * p.Y + f);
  }

  /// <summary>"[A B C D E F]", the numbers as they round-trip.</summary>
  public override string ToString() {
    return "[" + string.Join(" ", RoundTrip(a), RoundTrip(b), RoundTrip(c), RoundTrip(d),
                             RoundTrip(e), RoundTrip(f)) + "]";
  }

  // A number as it reads back to the same double.
  internal static string RoundTrip(double v) {
    return v.ToString("R", CultureInfo.InvariantCulture);
  }
}

}
