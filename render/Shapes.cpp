/*
 * Turns a stored entity into calls on a TShapeSink. EntryShapes has VisitEntry hand over the typed
 * record, and the matching overload in Shapes checks its numbers, resolves its colours through the
 * TJGdata and calls the sink. The check comes before the first sink call, so a rejected record
 * leaves no partial drawing behind. The geometry functions at the top bring sweeps and text
 * lengths into the form that the shape types expect.
 */
#include "Shapes.h"

#include <vorn/Entities.h>

#include <algorithm>
#include <cmath>

#include "Angles.h"
#include "Rules.h"

namespace vorn::render {

using rules::Finite;

// Takes the point on the untilted ellipse, turns it by tilt, then moves it to the centre. With a =
// 2, b = 1, tilt = 90 and t = 0 the result is (cx, cy + 2). Unless a equals b, t is the ellipse's
// parameter and not the angle seen from the centre.
TPoint TEllipsePiece::At(double t) const {
  const TSinCos p = SinCosDeg(t), k = SinCosDeg(tilt);
  const double u = a * p.cos, v = b * p.sin;
  return {cx + u * k.cos - v * k.sin, cy + u * k.sin + v * k.cos};
}

TEllipsePiece TEllipsePiece::Scaled(double f) const {
  TEllipsePiece s = *this;
  s.a *= f;
  s.b *= f;
  return s;
}

TPoint TTextShape::Corner(double along, double across) const {
  return {start.x + along * cos - across * sin, start.y + along * sin + across * cos};
}

double ArcSweep(double sa, double ea) {
  // From 350 to 10 this gives 10 + 360 - 350 = 20; equal angles give 0.
  double sweep = ea < sa ? ea + 360 - sa : ea - sa;
  // One added turn is too little when sa lies several turns up: 800 to 0 gives -440, which fmod
  // makes -80 and the sum 280.
  if (sweep < 0) sweep = std::fmod(sweep, 360.0) + 360;
  return std::min(sweep, 360.0);
}

double TextLength(std::u16string_view content, double mw, double md) {
  double n = 0;
  for (std::size_t k = 0; k < content.size(); ++k) {
    const char16_t c = content[k];
    // The second half of a surrogate pair belongs to the character before it.
    if (c >= 0xDC00 && c <= 0xDFFF && k > 0 && content[k - 1] >= 0xD800 && content[k - 1] < 0xDC00)
      continue;
    n += 1;
  }
  // Without the test for 0 an empty text would get the length -md. Three characters with mw 2 and
  // md 0.5 give 7.
  return n == 0 ? 0 : n * mw + (n - 1) * md;
}

namespace {

// A circular solid's filled part: from sa over da counter-clockwise, the other way for a
// negative sweep, the whole ellipse from a full turn on.
TEllipsePiece SolidPiece(double cx, double cy, double cr, double he, double ka, double sa,
                         double da) {
  TEllipsePiece p{cx, cy, cr, cr * he, ka, sa, da};
  // Tested before the sign, so that -400 too becomes a whole ellipse and not a sweep of 400.
  if (std::fabs(da) >= 360) {
    p.sweep = 360;
  } else if (da < 0) {
    // Swaps the ends, since a piece's parameter must rise: sa 90 with da -30 becomes start 60,
    // sweep 30.
    p.start = sa + da;
    p.sweep = -da;
  }
  return p;
}

class Shapes {
 public:
  Shapes(const TJGdata& jg, TShapeSink& sink) : jg_(jg), sink_(sink) {}

  bool operator()(const TEntLine& r) const {
    if (!Finite(r.x1, r.y1, r.x2, r.y2)) return false;
    sink_.Segment({r.x1, r.y1}, {r.x2, r.y2}, Pen(r.att));
    return true;
  }
  bool operator()(const TEntCircle& r) const {
    if (!Finite(r.cx, r.cy, r.cr)) return false;
    sink_.Arc({r.cx, r.cy, r.cr, r.cr, 0, 0, 360}, Pen(r.att));
    return true;
  }
  bool operator()(const TEntArc& r) const {
    if (!Finite(r.cx, r.cy, r.cr, r.sa, r.ea, r.he, r.ka)) return false;
    sink_.Arc({r.cx, r.cy, r.cr, r.cr * r.he, r.ka, r.sa, ArcSweep(r.sa, r.ea)}, Pen(r.att));
    return true;
  }
  bool operator()(const TEntText& r) const {
    if (!Finite(r.x1, r.y1, r.x2, r.y2, r.mw, r.mh, r.md)) return false;
    sink_.Text(TextOf(r), Colour(r.att.Col));
    return true;
  }
  bool operator()(const TEntPnt& r) const {
    if (!Finite(r.px, r.py)) return false;
    sink_.Dot({r.px, r.py}, Colour(r.att.Col));
    return true;
  }
  bool operator()(const TEntMark& r) const {
    if (!Finite(r.px, r.py, r.bai, r.ang)) return false;
    // A scale of 0 is written, and so drawn, as 1.
    sink_.Mark({r.px, r.py}, r.bai == 0 ? 1 : r.bai, r.ang, Colour(r.att.Col));
    return true;
  }
  bool operator()(const TEntDim& r) const {
    const TEntLine& l = r.lin;
    const TEntText& t = r.txt;
    // Line and text are checked together, so a bad number in either keeps both from being drawn.
    if (!Finite(l.x1, l.y1, l.x2, l.y2, t.x1, t.y1, t.x2, t.y2, t.mw, t.mh, t.md)) return false;
    sink_.Segment({l.x1, l.y1}, {l.x2, l.y2}, Pen(l.att));
    sink_.Text(TextOf(t), Colour(t.att.Col));
    return true;
  }
  bool operator()(const TEntBlk& r) const {
    if (!Finite(r.px, r.py)) return false;
    sink_.Block({r.px, r.py});
    return true;
  }
  bool operator()(const TEntSld2& r) const {
    if (!Finite(r.x1, r.y1, r.x2, r.y2)) return false;
    TPen pen = Pen(r.att);
    pen.rgb = SolidColour(r.att, r.Color);
    // The record's own line type is replaced, while its width stays as Pen worked it out.
    pen.ltp = 1;
    sink_.Segment({r.x1, r.y1}, {r.x2, r.y2}, pen);
    return true;
  }
  bool operator()(const TEntSld3& r) const {
    if (!Finite(r.x1, r.y1, r.x2, r.y2, r.x3, r.y3)) return false;
    const TPoint corners[] = {{r.x1, r.y1}, {r.x2, r.y2}, {r.x3, r.y3}};
    sink_.Polygon(corners, SolidColour(r.att, r.Color));
    return true;
  }
  bool operator()(const TEntSld4& r) const {
    if (!Finite(r.x1, r.y1, r.x2, r.y2, r.x3, r.y3, r.x4, r.y4)) return false;
    const TPoint corners[] = {{r.x1, r.y1}, {r.x2, r.y2}, {r.x3, r.y3}, {r.x4, r.y4}};
    sink_.Polygon(corners, SolidColour(r.att, r.Color));
    return true;
  }
  bool operator()(const TEntSldC& r) const {
    if (!Finite(r.cx, r.cy, r.cr, r.he, r.ka, r.sa, r.da)) return false;
    sink_.Sector(SolidPiece(r.cx, r.cy, r.cr, r.he, r.ka, r.sa, r.da), SolidColour(r.att, r.Color));
    return true;
  }
  bool operator()(const TEntSldD& r) const {
    if (!Finite(r.cx, r.cy, r.cr, r.he, r.ka, r.sa, r.da, r.ri)) return false;
    // Ring takes the inner edge as a fraction of the outer: ri 3 in cr 4 gives 0.75, and ri 6 is
    // held at 1. A zero radius would otherwise divide by zero.
    const double inner = r.cr == 0 ? 0 : std::clamp(r.ri / r.cr, 0.0, 1.0);
    sink_.Ring(SolidPiece(r.cx, r.cy, r.cr, r.he, r.ka, r.sa, r.da), inner,
               SolidColour(r.att, r.Color));
    return true;
  }

 private:
  int Colour(int code) const { return jg_.GetColorDisp(code); }
  // The width as it is written: -1 the current one, one outside 0..30000 none.
  TPen Pen(const TEntAttr& att) const {
    return {Colour(att.Col), att.Ltp, rules::LineWidth(att.Wid, jg_.CurWid)};
  }
  // Pen colour 10 is the solid's own colour value; one outside 0..FFFFFF is written as 0.
  int SolidColour(const TEntAttr& att, int color) const {
    return att.Col == 10 ? rules::SolidColour(color) : Colour(att.Col);
  }
  // The vector (x2, y2) gives just the direction; the box's length comes from the character
  // widths. Content and font are views, not copies.
  static TTextShape TextOf(const TEntText& t) {
    const TSinCos d = SinCosDeg(AngleDeg(t.x2, t.y2));
    // A zero vector gives no direction: the text then runs along +x.
    const bool none = t.x2 == 0 && t.y2 == 0;
    return {
        {t.x1, t.y1}, none ? 1 : d.cos, none ? 0 : d.sin, TextLength(t.st, t.mw, t.md), t.mh, t.st,
        t.fo};
  }

  const TJGdata& jg_;
  TShapeSink& sink_;
};

}  // namespace

bool EntryShapes(const TJGdata& jg, TEntNo e, TShapeSink& sink) {
  // Stays false when VisitEntry finds no record to pass on.
  bool drawn = false;
  const Shapes shapes(jg, sink);
  VisitEntry(jg, e, [&](EntKind, const TEntAttr&, const auto& record) { drawn = shapes(record); });
  return drawn;
}

}  // namespace vorn::render
