// The sink of shapes that gathers their extents.
#pragma once

#include <vorn/Extents.h>

#include "Shapes.h"

namespace vorn::render {

// The extents of a piece of an ellipse: its ends and its extreme points within the sweep.
void AddPiece(TExtents& box, const TEllipsePiece& piece);

class TExtentsSink final : public TShapeSink {
 public:
  explicit TExtentsSink(TExtents& box) : box_(box) {}

  void Segment(TPoint p, TPoint q, const TPen&) override;
  void Arc(const TEllipsePiece& piece, const TPen&) override { AddPiece(box_, piece); }
  void Polygon(std::span<const TPoint> corners, int) override;
  void Sector(const TEllipsePiece& piece, int) override;
  void Ring(const TEllipsePiece& outer, double inner, int) override;
  void Text(const TTextShape& text, int) override;
  void Dot(TPoint p, int) override { Add(p); }
  void Mark(TPoint p, double, double, int) override { Add(p); }
  void Block(TPoint p) override { Add(p); }

 private:
  void Add(TPoint p) { box_.Add(p.x, p.y); }
  TExtents& box_;
};

}  // namespace vorn::render
