// What the library's write-back does at each position of the reading order, found before it
// writes: which entries it leaves out, which come back with a value changed, and how the
// lines of polylines form groups in their place. The writer and the change report both follow
// it. Internal to the library.
#pragma once

#include <vorn/Gaibu.h>

#include <array>
#include <cstdint>
#include <vector>

#include "Fates.h"

namespace vorn {

enum TPlanBit : std::uint8_t {
  kLeftOut = 1,   // the entry writes no line at all (a rule of the loss report leaves it out)
  kInGroup = 2,   // a line of a polyline group
  kOpens = 4,     // "pl" is written before it
  kCloses = 8,    // "#" is written after it
  kChanged = 16,  // a value of the entry comes back different (TFates::kChanges)
};

struct TPlan {
  std::vector<std::uint8_t> at;  // TPlanBit, for each position of the reading order
  // The curve numbers, in order, whose lines written do not all come back in one group in
  // place: with groups, those on which more than one group opens; without, all of them.
  std::vector<int> split;
};

// The plan of jg's write-back, from the fates of its records. With groups, a line of a curve
// number above 0 that comes back goes on the group of the entry written before it when both
// are lines of one curve number written with the same layer group, layer, pen colour, line
// type and width under the forcing values a1..a5 (-1 for none), so that no attribute line
// (which ends a group) stands between them; entries left out stand between nothing. Without
// groups no position is in one. Large models are planned in pieces on the cores.
TPlan WritePlan(const TJGdata& jg, const TFates& fates, bool groups, const std::array<int, 5>& a);

}  // namespace vorn
