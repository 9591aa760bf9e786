// The shape and range rules of entities and attributes, stated once. The writer's commands
// and the append operations both call them, so an entity written directly and the same entity
// appended and then written from the store give the same line; the reader calls those whose
// rule it shares. Internal to the library.
#pragma once

#include <vorn/Gaibu.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "CommandWords.h"

namespace vorn::rules {

// The tolerance of every shape test of the writer and the append operations.
inline constexpr double kEps = 1e-10;
// The reader's own, finer test of solid corners that coincide: within it on both axes.
inline constexpr double kCornerEps = 1e-12;

// The largest solid colour value: eight bits each of red, green and blue.
inline constexpr int kMaxColorValue = 0xFFFFFF;

// No number is a NaN or an infinity: geometry that holds one is no drawing, so neither side
// writes or stores the entity.
template <class... D>
bool Finite(D... v) {
  return (std::isfinite(v) && ...);
}

// The value a number has once the file holds it: written in fifteen significant digits and
// read back.
double Written(double v);

// b - a as the file will hold them. Writing moves a number by less than 1e-14 of its size, so
// only a difference that near the tolerance needs the written values; any other is taken as it
// stands. Every shape test compares through it, so that an entity read back from what was
// written meets the same tests as before, and a second write-back writes what the first did.
inline double Gap(double a, double b) {
  const double d = b - a;
  const double slack = 1e-13 * (std::fabs(a) + std::fabs(b));
  if (!(std::fabs(std::fabs(d) - kEps) <= slack)) return d;
  return Written(b) - Written(a);
}

// Two points coincide when they differ by less than the tolerance on both axes.
inline bool Coincide(double ax, double ay, double bx, double by) {
  return std::fabs(Gap(ax, bx)) < kEps && std::fabs(Gap(ay, by)) < kEps;
}

// A radius at most the tolerance, a negative one included, is none.
inline bool NoRadius(double r) {
  return Gap(0, r) <= kEps;
}

// A ratio or a scale factor counts as zero when its absolute value is at most the tolerance.
inline bool NoRatio(double h) {
  return std::fabs(Gap(0, h)) <= kEps;
}

// A text vector of zero length: the text would have no direction.
inline bool NoVector(double x, double y) {
  return NoRatio(x) && NoRatio(y);
}

// ---- Which entities are drawn. Each is true when the entity is written (or appended).

inline bool PointShape(double x, double y) {
  return Finite(x, y);
}

inline bool MarkShape(double x, double y, double bai, double ang) {
  return Finite(x, y, bai, ang);
}

inline bool LineShape(double x1, double y1, double x2, double y2) {
  return Finite(x1, y1, x2, y2) && !Coincide(x1, y1, x2, y2);
}

inline bool CircleShape(double x, double y, double r) {
  return Finite(x, y, r) && !NoRadius(r);
}

// An arc needs a radius and a ratio; an arc of ratio zero is dropped like a circular solid's.
inline bool ArcShape(double x, double y, double r, double sa, double ea, double h, double ka) {
  return Finite(x, y, r, sa, ea, h, ka) && !NoRadius(r) && !NoRatio(h);
}

// A text needs a direction and something to show besides blanks.
bool TextShape(double x1, double y1, double x2, double y2, std::u16string_view content);

// A dimension needs a line and a text direction; a blank text shows the line's length, which
// must then be a number.
bool DimShape(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1, double tx2,
              double ty2, std::u16string_view content);

// The text of a dimension: the content, or when it is blank the length of the line, rounded
// half up to a multiple of the tolerance, as the host would show it.
std::u16string DimText(std::u16string_view content, double lx1, double ly1, double lx2, double ly2);

inline bool Solid2Shape(double x1, double y1, double x2, double y2) {
  return LineShape(x1, y1, x2, y2);
}

// No two of the three corners coincide.
inline bool Solid3Shape(double x1, double y1, double x2, double y2, double x3, double y3) {
  return Finite(x1, y1, x2, y2, x3, y3) && !Coincide(x1, y1, x2, y2) && !Coincide(x2, y2, x3, y3) &&
         !Coincide(x3, y3, x1, y1);
}

struct Pt {
  double x, y;
};

// The corners a four-corner solid keeps, in their order: all four, the three that remain when
// one pair coincides, or none (count 0) when the shape collapses or a number is not finite.
// Three kept corners still face the three-corner test.
struct SolidCorners {
  int count;
  std::array<Pt, 4> p;
};
SolidCorners Solid4Corners(const std::array<Pt, 4>& p);

// A four-corner solid is drawn with all four corners, or with the three that remain.
bool Solid4Shape(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                 double y4);

// Circular solids "sc" and "se" need a radius and a ratio.
inline bool CircularShape(double x, double y, double r, double h, double ka, double sa, double da) {
  return Finite(x, y, r, h, ka, sa, da) && !NoRadius(r) && !NoRatio(h);
}

// Ring solids "so" and "sg" also need an inner radius that is positive and narrower than the
// outer one by more than the tolerance.
inline bool RingShape(double x, double y, double r, double h, double ka, double sa, double da,
                      double ri) {
  return CircularShape(x, y, r, h, ka, sa, da) && Finite(ri) && !NoRadius(ri) && Gap(ri, r) > kEps;
}

// The codes of the circular solids "sc" and "se".
inline bool SolidCCode(int cod) {
  return cod == -1 || cod == 0 || cod == 5 || cod == 100;
}
inline bool SolidECode(int cod) {
  return cod == 0 || cod == 100;
}

inline bool SolidCShape(double x, double y, double r, double h, double ka, double sa, double da,
                        int cod) {
  return CircularShape(x, y, r, h, ka, sa, da) && SolidCCode(cod);
}
inline bool SolidEShape(double x, double y, double r, double h, double ka, double sa, double da,
                        int cod) {
  return CircularShape(x, y, r, h, ka, sa, da) && SolidECode(cod);
}

// ---- Values brought into their ranges.

// A mark code outside -7..11 becomes -3.
inline int MarkCode(int cod) {
  return cod < -7 || cod > 11 ? -3 : cod;
}

// A zero ratio or scale becomes 1: a mark's scale when written, an arc's ratio when appended.
inline double RatioOrOne(double v) {
  return NoRatio(v) ? 1 : v;
}

// A text kind outside 0..9 becomes 0 ("ch").
inline int TextKindNo(int no) {
  return no >= 0 && no <= 9 ? no : 0;
}

// A base-point number outside 0..8 becomes 0.
inline int BasePoint(int mbs) {
  return mbs >= 0 && mbs <= 8 ? mbs : 0;
}

// -1 is the host's current width; a width outside 0..30000 becomes 0.
inline int LineWidth(int wid, int current) {
  if (wid == -1) wid = current;
  return wid < 0 || wid > 30000 ? 0 : wid;
}

// A solid colour value outside 0..kMaxColorValue becomes 0.
inline int SolidColour(int col) {
  return col < 0 || col > kMaxColorValue ? 0 : col;
}

// The solid colour value red + 256 green + 65536 blue; a component outside 0..255 counts 0.
int PackRGB(int r, int g, int b);

// The attribute bits of "z1" .. "z5": other bits dropped, and "z4" giving way to "z5".
inline int AttrBits(int att) {
  int kept = 0;
  for (const words::FlagWord& flag : words::kFlags) kept |= att & flag.bit;
  return (kept & words::kFlags[4].bit) != 0 ? kept & ~words::kFlags[3].bit : kept;
}

// An empty font name or "<>" is the host's current font, or the default font when that is
// such a name too: the font written is always one that reads back as itself.
const std::u16string& FontOr(const std::u16string& font, const std::u16string& current);

// A text size kind that takes its sizes and colour from the text size table.
inline bool TableSizeKind(int kind) {
  return kind >= 1 && kind <= 10;
}

// A value of the output of stored entities: -1 keeps the stored value, any other is forced.
inline int Forced(int forced, int stored) {
  return forced != -1 ? forced : stored;
}

// Layer groups and layers are forced only by a value in 0..15.
inline int ForcedLayer(int forced, int stored) {
  return LayerNumber(forced) ? forced : stored;
}

// The layer group or layer a value comes back as: itself in 0..15; else the first digit of
// the hexadecimal form it is written in, the one the reader reads.
int LayerReadBack(int v);

// A text size: kind 1..10 of the size table, or 0 with its own sizes and colour.
struct TextSize {
  int kind;
  double w, h, d;
  int col;
};

// A kind outside 0..10 is the host's current kind, and when that is the free size, the
// host's current sizes and colour come with it. When the current kind is outside 0..10 too,
// the kind is 1, the writer's first: the kind written is always one that reads back as itself.
TextSize TextSizeOr(TextSize size, const TJGdata& jg);

}  // namespace vorn::rules
