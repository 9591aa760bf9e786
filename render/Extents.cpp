/*
 * Measures the box around one entry, chosen entries or the whole model. EntryExtents hands a sink
 * to EntryShapes; the sink widens its box by the corners of straight shapes and, through AddPiece,
 * by the ends and turning points of curves. The other two unite such boxes along the reading
 * order, so an entry without extents changes nothing.
 */
#include <vorn/Entities.h>
#include <vorn/Extents.h>

#include <algorithm>
#include <cmath>

#include "Angles.h"
#include "ShapeExtents.h"

namespace vorn {

void TExtents::Add(double x, double y) {
  // The first point sets all four sides, so whatever they held while empty never counts.
  if (empty) {
    minX = maxX = x;
    minY = maxY = y;
    empty = false;
    return;
  }
  minX = std::min(minX, x);
  maxX = std::max(maxX, x);
  minY = std::min(minY, y);
  maxY = std::max(maxY, y);
}

void TExtents::Add(const TExtents& other) {
  if (other.empty) return;
  Add(other.minX, other.minY);
  Add(other.maxX, other.maxY);
}

TExtents EntryExtents(const TJGdata& jg, TEntNo e) {
  TExtents box;
  // Shapes gather in a box of their own, so one left half filled by a failure is not returned.
  TExtents entry;
  render::TExtentsSink entrySink(entry);
  // A shape that overflows to an infinity is no extent either.
  if (render::EntryShapes(jg, e, entrySink) && std::isfinite(entry.Width()) &&
      std::isfinite(entry.Height()))
    box = entry;
  return box;
}

TExtents EntriesExtents(const TJGdata& jg, std::span<const int> positions) {
  TExtents box;
  // Positions index this order; those outside it are skipped, and repeats do not change the union.
  const auto order = ReadingOrder(jg);
  for (const int pos : positions)
    if (pos >= 0 && static_cast<std::size_t>(pos) < order.size())
      box.Add(EntryExtents(jg, order[static_cast<std::size_t>(pos)]));
  return box;
}

TExtents ModelExtents(const TJGdata& jg) {
  TExtents box;
  for (const TEntNo e : ReadingOrder(jg)) box.Add(EntryExtents(jg, e));
  return box;
}

namespace render {

void AddPiece(TExtents& box, const TEllipsePiece& piece) {
  const TPoint s = piece.At(piece.start), e = piece.At(piece.start + piece.sweep);
  box.Add(s.x, s.y);
  box.Add(e.x, e.y);
  // Where dx/dt and dy/dt vanish: tan t = −b·sin k / (a·cos k) and b·cos k / (a·sin k), each
  // with its opposite half a turn on.
  const TSinCos k = SinCosDeg(piece.tilt);
  // For positive a and b, tilt 0 gives 0 and 90.
  const double extremes[] = {AngleDeg(piece.a * k.cos, -piece.b * k.sin),
                             AngleDeg(piece.a * k.sin, piece.b * k.cos)};
  for (const double t0 : extremes) {
    for (const double t : {t0, t0 + 180}) {
      // Distance from the start, brought into 0..360: with start 270 and sweep 180, t = 0 gives
      // -270, then 90, which lies on the arc.
      double from = std::fmod(t - piece.start, 360.0);
      if (from < 0) from += 360;
      if (from <= piece.sweep) {
        const TPoint p = piece.At(t);
        box.Add(p.x, p.y);
      }
    }
  }
}

void TExtentsSink::Segment(TPoint p, TPoint q, const TPen&) {
  Add(p);
  Add(q);
}

void TExtentsSink::Polygon(std::span<const TPoint> corners, int) {
  for (const TPoint p : corners) Add(p);
}

void TExtentsSink::Sector(const TEllipsePiece& piece, int) {
  AddPiece(box_, piece);
  if (!piece.Whole()) Add({piece.cx, piece.cy});
}

void TExtentsSink::Ring(const TEllipsePiece& outer, double inner, int) {
  AddPiece(box_, outer);
  AddPiece(box_, outer.Scaled(inner));
}

void TExtentsSink::Text(const TTextShape& text, int) {
  // Turned text can have any corner outermost, so all four count.
  for (const TPoint p : {text.Corner(0, 0), text.Corner(text.length, 0),
                         text.Corner(text.length, text.height), text.Corner(0, text.height)})
    Add(p);
}

}  // namespace render

}  // namespace vorn
