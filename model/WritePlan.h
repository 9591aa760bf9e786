// What the library's write-back does at each position of the reading order, found before it
// writes: which entries it leaves out, and how the lines of polylines form groups in their
// place. The writer and the change report both follow it. Internal to the library.
#pragma once

#include <vorn/Gaibu.h>

#include <array>
#include <cstdint>
#include <vector>

#include "Fates.h"

namespace vorn {

enum TPlanBit : std::uint8_t {
  kLeftOut = 1,  // the entry writes no line at all (a rule of the loss report leaves it out)
  kInGroup = 2,  // a line of a polyline group
  kOpens = 4,    // "pl" is written before it
  kCloses = 8,   // "#" is written after it
};

// One byte of TPlanBit for each position of jg's reading order. With groups, a line that
// rules::GroupLine names goes on the group of the entry written before it when both are lines
// of one curve number written with the same layer group, layer, pen colour, line type and
// width under the forcing values a1..a5 (-1 for none), so that no attribute line (which ends
// a group) stands between them; entries left out stand between nothing. Without groups no
// position is in one. Large models are planned in pieces on the machine's cores.
// fates are those of jg's records.
std::vector<std::uint8_t> WritePlan(const TJGdata& jg, const TFates& fates, bool groups,
                                    const std::array<int, 5>& a);

}  // namespace vorn
