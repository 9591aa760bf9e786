// What changed between two drawings, entry by entry. The entries of both are aligned in reading
// order as a line diff aligns lines, tolerating insertions and removals: two entries are the
// same when they are of one kind and agree in every value the file carries (ForEachCarried of
// <vorn/Changes.h>), so a file and its write-back are the same drawing. Between two entries
// the alignment keeps, a removed and an added entry of one kind are paired in order as one
// changed entry, with the fields in which they differ.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Gaibu.h"
#include "Render.h"

namespace vorn {

enum class TDiffChange : int { Removed = 0, Added = 1, Changed = 2 };

// One field of a changed entry, named as vorn-cli dump names it, its value as the file holds
// it; none where the file carries the field for one of the two only (the sizes of a text whose
// size kind changed from 0, a solid's colour value when its pen colour changed from 10).
struct TFieldChange {
  std::string field;
  std::optional<std::string> before, after;
};

struct TDiffEntry {
  TDiffChange change = TDiffChange::Removed;
  int posA = -1;  // position in the reading order of the first drawing, from 0; -1 when added
  int posB = -1;  // position in the second drawing; -1 when removed
  int kind = 0;   // the kind code
  std::vector<TFieldChange> fields;  // a changed entry's differing fields, in dump's order
};

struct TDiff {
  // In the order of the alignment: by position in the first drawing, the added entries where
  // they stand between the others.
  std::vector<TDiffEntry> entries;
  int same = 0;  // entries the two drawings share

  bool Same() const { return entries.empty(); }
};

// The entries that changed from a to b.
TDiff Diff(const TJGdata& a, const TJGdata& b);

// A picture of the change (options as for RenderSvg, but highlighted): the entries b shares
// with a in grey (#a0a0a0), those removed from a, and the old form of the changed ones, in red
// (#ff0000), and those added in b, and the new form of the changed ones, in green (#00c000),
// over the extents of both.
std::string RenderDiffSvg(const TJGdata& a, const TJGdata& b, const TDiff& diff,
                          const TRenderOptions& options = {});

}  // namespace vorn
