// One affine map for every kind of entity. Points and corners follow the map; circles and
// arcs become the ellipse arcs the map makes of them; texts keep reading forwards; a mark or a
// block reference, whose shape the file cannot bend, follows as far as it can and is reported.
#include <vorn/Entities.h>
#include <vorn/Transform.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <type_traits>
#include <utility>

#include "Records.h"
#include "Rules.h"

namespace vorn {

namespace {

double Radians(double degrees) {
  return degrees * std::numbers::pi / 180;
}

double Degrees(double radians) {
  return radians * 180 / std::numbers::pi;
}

// An angle brought into [0, 360).
double Turned(double degrees) {
  const double r = std::fmod(degrees, 360.0);
  return r < 0 ? (r + 360 == 360 ? 0 : r + 360) : r;
}

// The direction of a vector, in degrees.
double Direction(double x, double y) {
  return Degrees(std::atan2(y, x));
}

// Two numbers agree to the relative tolerance of a map's scale.
bool Near(double x, double y, double scale) {
  return std::fabs(x - y) <= 1e-12 * scale;
}

// The map with what each kind asks of it.
struct Map {
  TMatrix m;
  double det = 1;
  double scale = 1;      // the square root of |det|: a length's factor under a similarity
  bool move = true;      // the linear part is the identity
  bool similar = true;   // a turn, an equal scale, a mirror, or a mix of them
  bool mirrors = false;  // the determinant is negative
  double turn = 0;       // a similarity's turn of the +x axis, in degrees

  explicit Map(const TMatrix& matrix) : m(matrix) {
    det = m.a * m.d - m.b * m.c;
    scale = std::sqrt(std::fabs(det));
    move = m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1;
    mirrors = det < 0;
    const double size = std::fabs(m.a) + std::fabs(m.b) + std::fabs(m.c) + std::fabs(m.d);
    similar = mirrors ? Near(m.a, -m.d, size) && Near(m.b, m.c, size)
                      : Near(m.a, m.d, size) && Near(m.b, -m.c, size);
    turn = Direction(m.a, m.c);
  }

  void Point(double& x, double& y) const {
    const double px = x;
    x = m.a * px + m.b * y + m.e;
    y = m.c * px + m.d * y + m.f;
  }
  void Vector(double& x, double& y) const {
    const double vx = x;
    x = m.a * vx + m.b * y;
    y = m.c * vx + m.d * y;
  }
  // A length's factor, 1 exactly when the map keeps lengths to the tolerance.
  double LengthFactor() const { return Near(scale, 1, 1) ? 1 : scale; }
};

// ---- Ellipses: the centre point, the semi-axis cr along the tilt ka, the other semi-axis
// cr·he, and the parameter t in degrees: (cx, cy) + R(ka)·(cr·cos t, cr·he·sin t).

// What a map makes of an ellipse: its new axes and tilt, and the new parameter of each old
// one, t + shift, or -(t + shift) when the map reverses the curve's direction.
struct EllipseImage {
  double cr, he, ka;
  double shift = 0;
  bool reverses = false;
};

// The same curve told the way a drawing tells it: a circle keeps the tilt it had, so that only
// its start and end move; an ellipse's tilt lies in [0, 180), the parameter moving by the half
// turn it takes off.
EllipseImage Plain(EllipseImage image, double ka) {
  const double off = image.he == 1 ? image.ka - ka : image.ka >= 180 ? 180 : 0;
  image.ka = image.he == 1 ? ka : image.ka - off;
  image.shift += image.reverses ? -off : off;
  return image;
}

EllipseImage MapEllipse(const Map& map, double cr, double he, double ka) {
  if (map.move) return {cr, he, ka};
  if (map.similar) {
    // s·R(turn)·R(ka) = s·R(turn + ka); a mirror s·R(turn)·diag(1, -1)·R(ka) is
    // s·R(turn - ka)·diag(1, -1), which runs the parameter backwards.
    const double r = cr * map.LengthFactor();
    if (map.mirrors) return Plain({r, he, Turned(map.turn - ka), 0, true}, ka);
    return Plain({r, he, Turned(map.turn + ka)}, ka);
  }
  // The linear part times R(ka)·diag(cr, cr·he), written R(left)·diag(sx, sy)·R(right) in
  // closed form: the new tilt is left, the new axes sx and |sy|, the parameter moves by
  // right, and a negative sy runs it backwards.
  const auto [c, s] = std::pair{std::cos(Radians(ka)), std::sin(Radians(ka))};
  const double p = (map.m.a * c + map.m.b * s) * cr;
  const double q = (-map.m.a * s + map.m.b * c) * cr * he;
  const double r = (map.m.c * c + map.m.d * s) * cr;
  const double t = (-map.m.c * s + map.m.d * c) * cr * he;
  const double e = (p + t) / 2, f = (p - t) / 2, g = (r + q) / 2, h = (r - q) / 2;
  const double qq = std::hypot(e, h), rr = std::hypot(f, g);
  const double sx = qq + rr, sy = qq - rr;
  const double a1 = std::atan2(g, f), a2 = std::atan2(h, e);
  const double left = Degrees((a2 + a1) / 2), right = Degrees((a2 - a1) / 2);
  if (sx == 0) return {0, he, ka};
  return Plain({sx, std::fabs(sy) / sx, Turned(left), right, sy < 0}, ka);
}

// The parameter interval [t0, t1] under the image, with its start brought into [0, 360); a
// whole turn starts at 0, as a whole ellipse is written.
std::pair<double, double> MapInterval(const EllipseImage& image, double t0, double t1, bool moved) {
  if (moved) return {t0, t1};
  if (t1 - t0 == 360) return {0, 360};
  double a = t0 + image.shift, b = t1 + image.shift;
  if (image.reverses) std::tie(a, b) = std::pair{-b, -a};
  const double start = Turned(a);
  return {start, start + (b - a)};
}

// ---- One function per record type: what the map makes of the record.

void Apply(const Map& map, EntKind, TEntLine& r) {
  map.Point(r.x1, r.y1);
  map.Point(r.x2, r.y2);
}

void Apply(const Map& map, EntKind, TEntPnt& r) {
  map.Point(r.px, r.py);
}

void Apply(const Map& map, EntKind, TEntSld2& r) {
  map.Point(r.x1, r.y1);
  map.Point(r.x2, r.y2);
}

void Apply(const Map& map, EntKind, TEntSld3& r) {
  map.Point(r.x1, r.y1);
  map.Point(r.x2, r.y2);
  map.Point(r.x3, r.y3);
}

void Apply(const Map& map, EntKind, TEntSld4& r) {
  map.Point(r.x1, r.y1);
  map.Point(r.x2, r.y2);
  map.Point(r.x3, r.y3);
  map.Point(r.x4, r.y4);
}

// A circle stays a circle under a similarity; Transform turns it into an arc otherwise.
void Apply(const Map& map, EntKind, TEntCircle& r) {
  map.Point(r.cx, r.cy);
  if (!map.move) r.cr *= map.LengthFactor();
}

void Apply(const Map& map, EntKind, TEntArc& r) {
  const EllipseImage image = MapEllipse(map, r.cr, r.he, r.ka);
  map.Point(r.cx, r.cy);
  std::tie(r.sa, r.ea) = MapInterval(image, r.sa, r.ea, map.move);
  r.cr = image.cr;
  r.he = image.he;
  r.ka = image.ka;
}

// A circular solid: the filled part runs from sa over the sweep da.
template <class R>
void ApplyCircular(const Map& map, R& r) {
  const EllipseImage image = MapEllipse(map, r.cr, r.he, r.ka);
  map.Point(r.cx, r.cy);
  r.sa = MapInterval(image, r.sa, r.sa + r.da, map.move).first;
  if constexpr (std::is_same_v<R, TEntSldD>) {
    // The inner ellipse is the outer one scaled about the centre: it stays so.
    if (r.cr != 0) r.ri *= image.cr / r.cr;
  }
  r.cr = image.cr;
  r.he = image.he;
  r.ka = image.ka;
}

void Apply(const Map& map, EntKind, TEntSldC& r) {
  ApplyCircular(map, r);
}

void Apply(const Map& map, EntKind, TEntSldD& r) {
  ApplyCircular(map, r);
}

// A text keeps its base point on the map and its baseline along the mapped vector; its
// characters are never mirrored: under a mirror the baseline turns by 180 degrees when it
// would read leftwards (its direction outside -90..90 degrees). Widths and spacing follow the
// baseline's factor, the height the factor across it; a text whose size changes takes the
// free size kind 0 with the new sizes.
void Apply(const Map& map, EntKind, TEntText& r) {
  map.Point(r.x1, r.y1);
  if (map.move) return;
  const double length = std::hypot(r.x2, r.y2);
  if (length == 0 || !std::isfinite(length)) return;
  double ux = r.x2 / length, uy = r.y2 / length;  // along the baseline
  map.Vector(ux, uy);
  map.Vector(r.x2, r.y2);
  if (map.mirrors && std::fabs(Direction(r.x2, r.y2)) > 90) {
    r.x2 = -r.x2;
    r.y2 = -r.y2;
  }
  const double along = std::hypot(ux, uy);
  const double across = std::fabs(map.det) / along;
  const double widths = Near(along, 1, 1) ? 1 : along;
  const double heights = Near(across, 1, 1) ? 1 : across;
  if (widths != 1 || heights != 1) {
    r.mw *= widths;
    r.md *= widths;
    r.mh *= heights;
    r.cn = 0;
  }
}

void Apply(const Map& map, EntKind kind, TEntDim& r) {
  Apply(map, kind, r.lin);
  Apply(map, kind, r.txt);
}

// A mark keeps its size and shape; its direction follows the map.
void Apply(const Map& map, EntKind, TEntMark& r) {
  map.Point(r.px, r.py);
  if (map.move) return;
  double x = std::cos(Radians(r.ang)), y = std::sin(Radians(r.ang));
  map.Vector(x, y);
  r.ang = Turned(Direction(x, y));
}

// The record of a block reference has its point and its name only.
void Apply(const Map& map, EntKind, TEntBlk& r) {
  map.Point(r.px, r.py);
}

// ---- Whether a record's shape follows the map exactly.

// A text's box stays a rectangle: the baseline and the upward direction stay at right angles.
bool TextFollows(const Map& map, double x2, double y2) {
  if (map.move) return true;
  double ux = x2, uy = y2, nx = -y2, ny = x2;
  map.Vector(ux, uy);
  map.Vector(nx, ny);
  const double across = std::hypot(ux, uy) * std::hypot(nx, ny);
  return across > 0 && std::isfinite(across) && std::fabs(ux * nx + uy * ny) <= 1e-12 * across;
}

template <class R>
bool Follows(const Map& map, const R& r) {
  if constexpr (std::is_same_v<R, TEntText>) {
    return TextFollows(map, r.x2, r.y2);
  } else if constexpr (std::is_same_v<R, TEntDim>) {
    return TextFollows(map, r.txt.x2, r.txt.y2);
  } else if constexpr (std::is_same_v<R, TEntMark>) {
    return map.similar;  // a mark keeps its size and shape
  } else if constexpr (std::is_same_v<R, TEntBlk>) {
    return map.move;  // the record has no scale or angle
  } else {
    return true;
  }
}

// The entries to transform, each record once.
std::vector<int> Chosen(std::span<const int> positions) {
  std::vector<int> chosen(positions.begin(), positions.end());
  std::sort(chosen.begin(), chosen.end());
  chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
  return chosen;
}

TTransformReport Run(TJGdata& jg, const TMatrix& m, const std::vector<int>& chosen,
                     const TransformOptions& options) {
  TTransformReport report;
  const Map map(m);
  if (!rules::Finite(m.a, m.b, m.c, m.d, m.e, m.f) || map.det == 0 || !std::isfinite(map.det)) {
    report.invalid = true;
    return report;
  }
  const auto order = ReadingOrder(jg);
  const auto inexact = [&](int pos) {
    bool exact = true;
    VisitEntry(jg, order[static_cast<std::size_t>(pos)],
               [&](EntKind, const TEntAttr&, const auto& r) { exact = Follows(map, r); });
    return !exact;
  };
  for (const int pos : chosen) {
    if (!inexact(pos)) continue;
    ++report.inexact;
    ++report.inexactByKind[static_cast<std::size_t>(order[static_cast<std::size_t>(pos)].yn)];
    if (report.firstInexact.size() < TTransformReport::kListed) report.firstInexact.push_back(pos);
  }
  if (options.refuseInexact && report.inexact > 0) {
    report.refused = true;
    return report;
  }

  // Each record once, however many entries name it.
  TRecordDrops done;
  ForEachArray(jg, [&](EntKind kind, auto& array, int count) {
    done[static_cast<std::size_t>(kind)].assign(entities_detail::FirstN(array, count).size(),
                                                false);
  });
  // Circles that became arcs: the arc each one became, or -1.
  std::vector<int> arcOf;
  for (const int pos : chosen) {
    TEntNo& e = jg.EntNo[static_cast<std::size_t>(pos)];
    if (e.yn < kLine || e.yn > kSolidG) continue;
    auto& seen = done[static_cast<std::size_t>(e.yn)];
    if (e.no < 0 || static_cast<std::size_t>(e.no) >= seen.size() ||
        seen[static_cast<std::size_t>(e.no)])
      continue;
    seen[static_cast<std::size_t>(e.no)] = true;
    ++report.transformed;
    if (e.yn == kCircle && !map.similar) {
      // A circle under an unequal scale or a skew is a whole ellipse: an arc from 0 to 360.
      const TEntCircle c = jg.EntCirc[static_cast<std::size_t>(e.no)];
      TEntArc arc{c.att, c.cx, c.cy, c.cr, 0, 360, 1, 0};
      Apply(map, kArc, arc);
      arcOf.resize(seen.size(), -1);
      GrowAppend(jg.EntArc, jg.EntArcN) = arc;
      arcOf[static_cast<std::size_t>(e.no)] = jg.EntArcN - 1;
      continue;
    }
    VisitEntry(jg, e, [&](EntKind kind, TEntAttr&, auto& r) { Apply(map, kind, r); });
  }
  if (!arcOf.empty()) {
    // Every entry of such a circle now names its arc, and the circle leaves its array.
    TRecordDrops drop;
    drop[kCircle].resize(arcOf.size());
    for (std::size_t k = 0; k < arcOf.size(); ++k) drop[kCircle][k] = arcOf[k] >= 0;
    for (TEntNo& e : std::span(jg.EntNo.data(), order.size())) {
      if (e.yn == kCircle && e.no >= 0 && static_cast<std::size_t>(e.no) < arcOf.size() &&
          arcOf[static_cast<std::size_t>(e.no)] >= 0)
        e = TEntNo{kArc, arcOf[static_cast<std::size_t>(e.no)]};
    }
    DropRecords(jg, drop);
  }
  return report;
}

}  // namespace

TMatrix MoveBy(double dx, double dy) {
  return {1, 0, 0, 1, dx, dy};
}

TMatrix RotateBy(double degrees, double cx, double cy) {
  // Quarter turns are exact: cos 90° in doubles is not 0.
  const double quarter = std::fmod(degrees, 90.0) == 0 ? Turned(degrees) : -1;
  const double c = quarter == 0     ? 1
                   : quarter == 90  ? 0
                   : quarter == 180 ? -1
                   : quarter == 270 ? 0
                                    : std::cos(Radians(degrees));
  const double s = quarter == 0     ? 0
                   : quarter == 90  ? 1
                   : quarter == 180 ? 0
                   : quarter == 270 ? -1
                                    : std::sin(Radians(degrees));
  return Then(Then(MoveBy(-cx, -cy), {c, -s, s, c, 0, 0}), MoveBy(cx, cy));
}

TMatrix ScaleBy(double sx, double sy, double cx, double cy) {
  return Then(Then(MoveBy(-cx, -cy), {sx, 0, 0, sy, 0, 0}), MoveBy(cx, cy));
}

TMatrix MirrorAbout(double x1, double y1, double x2, double y2) {
  // The direction, scaled so that its larger part is 1: its square neither overflows nor
  // underflows, and a line along an axis or a diagonal gives an exact mirror.
  const double size = std::max(std::fabs(x2 - x1), std::fabs(y2 - y1));
  if (size == 0 || !std::isfinite(size)) return {};
  const double dx = (x2 - x1) / size, dy = (y2 - y1) / size;
  const double n = dx * dx + dy * dy;
  // Reflection across the direction: 2·u·uᵀ - I for the unit u.
  const double a = (dx * dx - dy * dy) / n, b = 2 * dx * dy / n;
  return Then(Then(MoveBy(-x1, -y1), {a, b, b, -a, 0, 0}), MoveBy(x1, y1));
}

TMatrix Then(const TMatrix& first, const TMatrix& second) {
  const TMatrix& p = second;
  const TMatrix& q = first;
  return {p.a * q.a + p.b * q.c, p.a * q.b + p.b * q.d,       p.c * q.a + p.d * q.c,
          p.c * q.b + p.d * q.d, p.a * q.e + p.b * q.f + p.e, p.c * q.e + p.d * q.f + p.f};
}

TMatrix Inverse(const TMatrix& m) {
  const double det = m.a * m.d - m.b * m.c;
  if (det == 0 || !std::isfinite(det)) return m;
  const double a = m.d / det, b = -m.b / det, c = -m.c / det, d = m.a / det;
  return {a, b, c, d, -(a * m.e + b * m.f), -(c * m.e + d * m.f)};
}

TTransformReport Transform(TJGdata& jg, const TMatrix& m, const TransformOptions& options) {
  std::vector<int> all(ReadingOrder(jg).size());
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i);
  return Run(jg, m, all, options);
}

TTransformReport Transform(TJGdata& jg, const TMatrix& m, std::span<const int> positions,
                           const TransformOptions& options) {
  const int n = static_cast<int>(ReadingOrder(jg).size());
  if (std::any_of(positions.begin(), positions.end(), [n](int p) { return p < 0 || p >= n; })) {
    TTransformReport report;
    report.invalid = true;
    return report;
  }
  return Run(jg, m, Chosen(positions), options);
}

}  // namespace vorn
