// Removing, inserting and replacing entries of the reading order. An entry that a tool removes
// is simply not written back; new entities are appended with the A_ operations and then put in
// their place.
#pragma once

#include <span>
#include <vector>

#include "Gaibu.h"
#include "Transform.h"

namespace vorn {

// Removes the entries at the given positions of the reading order (from 0), with the records
// they name, in one pass over the drawing however many are given; the others keep their order.
// A position given twice is removed once. False, with nothing removed, when a position names
// no entry. A record that a kept entry also names stays.
bool RemoveEntries(TJGdata& jg, std::span<const int> positions);

// Moves the last count entries of the reading order (those appended last) to stand before the
// entry at position, in their order; position EntN - count leaves them where they are. False,
// with nothing moved, when count or position is out of range.
bool InsertAppended(TJGdata& jg, int position, int count = 1);

// Replaces the entry at position by the last count entries of the reading order (those
// appended last), in their order; with count 0 the entry is removed. False, with nothing
// changed, when position does not name an entry before those count.
bool ReplaceEntry(TJGdata& jg, int position, int count = 1);

struct TCopyReport {
  bool copied = false;         // false: a position names no entry, or the map was refused or
                               // invalid; nothing was appended
  std::vector<int> positions;  // the copies' positions, in the order the originals were given
  TTransformReport transform;  // the map's report for the copies, when one was given
};

// Appends a copy of each entry at the given positions, in the order given (a position given
// twice is copied twice): a new record with every field of the original, all three attribute
// sets of a dimension, a text's font and sizes, a solid's colour value included. The copies of
// the lines of one polyline form a polyline of their own, under a curve number no line had.
TCopyReport CopyEntries(TJGdata& jg, std::span<const int> positions);

// The same, the copies then moved by the map as Transform moves them (the originals stay);
// when the transform is refused (options.refuseInexact) or the map is invalid, no copy stays.
TCopyReport CopyEntries(TJGdata& jg, std::span<const int> positions, const TMatrix& map,
                        const TransformOptions& options = {});

}  // namespace vorn
