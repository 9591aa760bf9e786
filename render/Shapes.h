// What each kind of entity is on the drawing, told once for the extents and the picture: every
// entry becomes a few shapes (segments, pieces of ellipses, filled polygons, sectors and rings,
// texts in their boxes, dots, marks and block insertion points) handed to a sink.
#pragma once

#include <vorn/Gaibu.h>

#include <span>
#include <string_view>

namespace vorn::render {

struct TPoint {
  double x = 0, y = 0;
};

// A piece of the ellipse with centre (cx, cy), semi-axis a in the direction tilt and the other
// semi-axis b at right angles to it (negative for a curve that runs clockwise), for the
// parameter t rising from start over sweep degrees (0..360; 360 the whole ellipse).
struct TEllipsePiece {
  double cx = 0, cy = 0, a = 0, b = 0, tilt = 0, start = 0, sweep = 0;

  TPoint At(double t) const;
  bool Whole() const { return sweep >= 360; }
  // The same piece of the ellipse scaled about its centre by f (a ring's inner edge).
  TEllipsePiece Scaled(double f) const;
};

// How a line is drawn: its screen colour (red + 256 green + 65536 blue), line type and width.
struct TPen {
  int rgb = 0;
  int ltp = 1;
  int wid = 0;
};

// A text in its box: the box's lower left corner at start, its base line running in the
// direction (cos, sin) for length, height across it.
struct TTextShape {
  TPoint start;
  double cos = 1, sin = 0;
  double length = 0, height = 0;
  std::u16string_view content, font;

  // The corner of the box at (along, across) from start in the text's own axes.
  TPoint Corner(double along, double across) const;
};

class TShapeSink {
 public:
  virtual ~TShapeSink() = default;
  virtual void Segment(TPoint p, TPoint q, const TPen& pen) = 0;
  virtual void Arc(const TEllipsePiece& piece, const TPen& pen) = 0;
  virtual void Polygon(std::span<const TPoint> corners, int rgb) = 0;
  // The filled region between a piece of an ellipse and its centre (the whole ellipse when
  // the piece is whole).
  virtual void Sector(const TEllipsePiece& piece, int rgb) = 0;
  // The filled region between the piece and the same piece scaled by inner (0..1).
  virtual void Ring(const TEllipsePiece& outer, double inner, int rgb) = 0;
  virtual void Text(const TTextShape& text, int rgb) = 0;
  virtual void Dot(TPoint p, int rgb) = 0;
  // A mark at p: size is its scale, angle its rotation in degrees.
  virtual void Mark(TPoint p, double size, double angle, int rgb) = 0;
  // A block reference's insertion point: the file does not hold the block itself.
  virtual void Block(TPoint p) = 0;
};

// Hands the shapes of the entry e to sink. False, with no call, when e names no stored record
// or the record holds a number that is not finite.
bool EntryShapes(const TJGdata& jg, TEntNo e, TShapeSink& sink);

// The parameter sweep of an arc from sa to ea: when ea is below sa, t runs on through 360.
double ArcSweep(double sa, double ea);

// The length of a text's base line: n characters (code points) of width mw with md between
// neighbours.
double TextLength(std::u16string_view content, double mw, double md);

}  // namespace vorn::render
