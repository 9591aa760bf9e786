// Moving, turning, scaling and mirroring entities: one affine map for every kind, each kind
// following it as a drawing does (docs/format.md, "Transforms").
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "Gaibu.h"

namespace vorn {

// A 2D affine map: the point (x, y) goes to (a·x + b·y + e, c·x + d·y + f).
struct TMatrix {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
};

// The maps a tool most often wants. Angles are in degrees, counter-clockwise; a turn by a
// multiple of 90 degrees is exact.
TMatrix MoveBy(double dx, double dy);
TMatrix RotateBy(double degrees, double cx = 0, double cy = 0);
TMatrix ScaleBy(double sx, double sy, double cx = 0, double cy = 0);
// The mirror about the line through (x1, y1) and (x2, y2); the identity when they coincide
// or their distance is not finite.
TMatrix MirrorAbout(double x1, double y1, double x2, double y2);
// first, then second.
TMatrix Then(const TMatrix& first, const TMatrix& second);
// The map that undoes m; m itself when it has no inverse.
TMatrix Inverse(const TMatrix& m);

struct TransformOptions {
  // On, a transform that some entity cannot follow exactly (see the report) changes nothing.
  bool refuseInexact = false;
};

struct TTransformReport {
  static constexpr std::size_t kListed = 10;

  // The matrix holds a number that is not finite, or it has no inverse (it would flatten every
  // shape), or a position given names no entry: nothing was changed.
  bool invalid = false;
  // refuseInexact held the transform back: nothing was changed.
  bool refused = false;
  int transformed = 0;  // entries changed
  // Entries whose shape cannot follow the map exactly and were brought as close as the kind
  // allows: a text or dimension text under a skew or an unequal scale that does not keep its
  // box a rectangle, a mark under a map that is no similarity (a mark keeps its shape and
  // size), a block reference under anything but a move (the record has no scale or angle).
  int inexact = 0;
  std::array<int, 16> inexactByKind{};  // by kind code
  std::vector<int> firstInexact;        // their positions, the first kListed
};

// The entries that could not follow the map exactly in one line of English for a tool's user,
// "" when every one followed it: "3 entities cannot follow the map exactly and were brought as
// close as they allow: 2 Text, 1 Mark", kinds in the order of their codes. Block references
// are not counted: a write-back leaves every one out, which LossText says.
std::string InexactText(const TTransformReport& report);

// Transforms every entry of the reading order.
TTransformReport Transform(TJGdata& jg, const TMatrix& m, const TransformOptions& options = {});
// Transforms the entries at the given positions (from 0); one given twice is transformed once.
// When a position names no entry, nothing is transformed and the report says invalid.
TTransformReport Transform(TJGdata& jg, const TMatrix& m, std::span<const int> positions,
                           const TransformOptions& options = {});

}  // namespace vorn
