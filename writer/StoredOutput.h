// A walk over the stored entities of a model, written into a writer of its own. Internal to
// the library.
#pragma once

#include <vorn/Gaibu.h>

#include <cstdint>
#include <vector>

namespace vorn {

// The model whose records a walk writes, and the forcing values a1..a8 of S_EntAll (-1, or
// out of 0..15 for group and layer, keeps the stored value). With a plan (WritePlan of the
// source under a1..a5), the library's write-back: an entry the plan leaves out writes no line
// at all, its attribute lines included, and the lines of a polyline are written in their
// place as the groups ("pl" ... "#") the plan forms. Without, S_EntAll's walk: each line on
// its own, and the attribute lines of an entity whose shape the writer refuses written too.
struct TWalk {
  const TJGdata& src;
  int a1, a2, a3, a4, a5, a6, a7, a8;
  const std::vector<std::uint8_t>* plan;
};

// Writes, with out's commands, the entity at position pos of the source's reading order: the
// attribute lines that give it its attributes and the line that draws it. An entry that names
// no stored record, or a block reference, writes nothing.
void WriteEntry(TJGdata& out, const TWalk& w, int pos);

// Follows out's writer state over the positions [from, to) without keeping a line.
void FollowEntries(TJGdata& out, const TWalk& w, int from, int to);

// S_EntAll's walk of every entry of the source, which is jg itself, written into jg's buffer
// (WriteInPieces.cpp). Escape is asked at every 100th position; when it is held the buffer is
// emptied and the walk stops there. The position where Escape was seen, or -1.
int WalkEntries(TJGdata& jg, const TWalk& w);

// S_EntAll's whole output for the walk w of jg itself: "bz" when the input had it, the walk,
// then the host's current layer group and layer again. With currentFirst, the current layer
// group and layer are also written before the walk, so that a file read back from the output
// takes them as its current ones, as the input did.
void WriteStoredEntities(TJGdata& jg, const TWalk& w, bool currentFirst);

}  // namespace vorn
