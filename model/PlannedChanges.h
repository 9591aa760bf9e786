// The change report over the plan of a write-back (WritePlan), so that the writer and the
// report share one pass over the reading order. Internal to the library.
#pragma once

#include <vorn/Changes.h>

#include <cstdint>
#include <vector>

#include "Fates.h"

namespace vorn {

// The plan of the library's write-back with the polylines as given and nothing forced: the
// groups in place for TPolylines::InPlace, none otherwise. fates are those of jg's records.
std::vector<std::uint8_t> PlanOf(const TJGdata& jg, const TFates& fates, TPolylines polylines);

// ForEachChange and FindChanges over plan, which is PlanOf(jg, polylines). FindChanges runs
// in pieces on the machine's cores when the model is large.
void ForEachChange(const TJGdata& jg, TPolylines polylines, const std::vector<std::uint8_t>& plan,
                   const std::function<void(const TChangeAt&)>& each);
TChangeReport FindChanges(const TJGdata& jg, TPolylines polylines,
                          const std::vector<std::uint8_t>& plan);

}  // namespace vorn
