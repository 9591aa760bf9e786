// Removing, inserting and replacing entries of the reading order. An entry that a tool removes
// is simply not written back; new entities are appended with the A_ operations and then put in
// their place.
#pragma once

#include <span>

#include "Gaibu.h"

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

}  // namespace vorn
