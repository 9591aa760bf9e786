// The change report over the plan of a write-back (WritePlan), so that the writer and the
// report share one pass over the reading order. Internal to the library.
#pragma once

#include <vorn/Changes.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Fates.h"
#include "WritePlan.h"

namespace vorn {

// The plan of the library's write-back with the polylines as given and nothing forced: the
// groups in place for TPolylines::InPlace, none otherwise. fates are those of jg's records.
TPlan PlanOf(const TJGdata& jg, const TFates& fates, TPolylines polylines);

// The positions of the entries a write-back with the polylines as given writes, in the order it
// writes them: those the plan (PlanOf) keeps, with the lines of curves after the rest for
// TPolylines::AtTheEnd.
std::vector<std::size_t> WrittenOrder(const TJGdata& jg, TPolylines polylines,
                                      const std::vector<std::uint8_t>& plan);

// FindChanges over plan, which is PlanOf(jg, fates, polylines).
TChangeReport FindChanges(const TJGdata& jg, TPolylines polylines, const TPlan& plan);

}  // namespace vorn
