// The extents of entries: the smallest rectangle, parallel to the axes, that holds what an
// entry draws. Exact for lines, circles, arcs and ellipse arcs (their extreme points within the
// sweep and their ends), points, marks (their point), solids of every form (their corners; a
// circular solid as its piece of the ellipse and its centre, a ring as its two pieces) and
// block references (their insertion point). A text is its box: from its start point along its
// direction for n·mw + (n−1)·md (n characters of width mw, md between neighbours), and mh
// high across it. A dimension is its line and its text. An entry with a number that is not
// finite has no extents.
#pragma once

#include <span>

#include "Gaibu.h"

namespace vorn {

struct TExtents {
  double minX = 0, minY = 0, maxX = 0, maxY = 0;  // meaningful only when not empty
  bool empty = true;                              // nothing has been added

  void Add(double x, double y);
  void Add(const TExtents& other);
  double Width() const { return empty ? 0 : maxX - minX; }
  double Height() const { return empty ? 0 : maxY - minY; }
};

// The extents of the entry e; empty when it names no stored record or holds a number that is
// not finite.
TExtents EntryExtents(const TJGdata& jg, TEntNo e);

// The extents of the entries at the given positions of the reading order (from 0); positions
// outside it add nothing.
TExtents EntriesExtents(const TJGdata& jg, std::span<const int> positions);

// The extents of every entry of the model.
TExtents ModelExtents(const TJGdata& jg);

}  // namespace vorn
