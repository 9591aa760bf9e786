// What a write-back brings back other than it stands, found by the rules the writer itself
// applies to each value it writes.
#include <vorn/Changes.h>
#include <vorn/Entities.h>

#include <algorithm>
#include <string>

#include "ChangeRules.h"
#include "PlannedChanges.h"
#include "Rules.h"
#include "WritePlan.h"

namespace vorn {

namespace {

class Walk {
 public:
  Walk(const TJGdata& jg, TPolylines polylines, const TPlan& plan)
      : jg_(jg), polylines_(polylines), plan_(plan.at), split_(plan.split) {}

  // Every position in order. Only the entries whose records have a value that changes are
  // looked at closely, and the lines of the curves split.
  template <class Each>
  void Over(Each& each) const {
    const auto order = ReadingOrder(jg_);
    // The lines of split curves are those of groups in place, or any when the groups do not
    // stay in place.
    const std::uint8_t looked = split_.empty() ? kChanged : kChanged | kInGroup;
    const bool everyLine = !split_.empty() && polylines_ != TPolylines::InPlace;
    int opened = 0;  // groups opened so far
    for (std::size_t pos = 0; pos < order.size(); ++pos) {
      const std::uint8_t planned = plan_[pos];
      if ((planned & kOpens) != 0) ++opened;
      if ((planned & kLeftOut) != 0 || ((planned & looked) == 0 && !everyLine)) continue;
      const TEntNo e = order[pos];
      const int at = static_cast<int>(pos);
      if ((planned & kChanged) != 0) {
        VisitEntry(jg_, e, [&](EntKind kind, const TEntAttr&, const auto& r) {
          changes::Entry(jg_, at, kind, each).Record(kind, r);
        });
      }
      // A polyline comes back as it stands when all its lines come back in one group; else
      // each line comes back with the number of the group it is written in (0 for none), the
      // groups numbered by the "pl" lines of the write-back in their order.
      const TEntLine* line =
          !split_.empty() && e.yn == kLine ? RecordAt<kLine>(jg_, e.no) : nullptr;
      if (line != nullptr && line->CrvNo > 0 &&
          std::binary_search(split_.begin(), split_.end(), line->CrvNo))
        changes::Entry(jg_, at, kLine, each)
            .Check(TChange::Polyline, "CrvNo", line->CrvNo, GroupWritten(planned, *line, opened));
    }
  }

 private:
  int GroupWritten(std::uint8_t planned, const TEntLine& r, int opened) const {
    switch (polylines_) {
      case TPolylines::InPlace:
        return (planned & kInGroup) != 0 ? opened : 0;
      case TPolylines::AtTheEnd:
        // After the rest, the groups go in the order of their curve numbers.
        return static_cast<int>(std::lower_bound(split_.begin(), split_.end(), r.CrvNo) -
                                split_.begin()) +
               1;
      case TPolylines::Apart:
        break;
    }
    return 0;
  }

  const TJGdata& jg_;
  TPolylines polylines_;
  const std::vector<std::uint8_t>& plan_;
  const std::vector<int>& split_;
};

}  // namespace

std::string_view ChangeName(TChange rule) {
  static constexpr std::string_view kNames[kChangeRules] = {
      "SizeKind", "Font",           "Flags",       "MarkScale",   "MarkCode",
      "Width",    "WidthUnwritten", "BasePoint",   "SolidColour", "TextKind",
      "DimText",  "Polyline",       "PointNumber", "Layer",       "SolidCorners"};
  const int i = static_cast<int>(rule);
  return i >= 0 && i < kChangeRules ? kNames[i] : std::string_view();
}

int TChangeReport::Count(TChange rule) const {
  const int i = static_cast<int>(rule);
  return i >= 0 && i < kChangeRules ? byRule[static_cast<std::size_t>(i)] : 0;
}

void ForEachChange(const TJGdata& jg, TPolylines polylines,
                   const std::function<void(const TChangeAt&)>& each) {
  const TPlan plan = PlanOf(jg, FindFates(jg), polylines);
  Walk(jg, polylines, plan).Over(each);
}

TChangeReport FindChanges(const TJGdata& jg, TPolylines polylines, const TPlan& plan) {
  TChangeReport report;
  int last = -1;
  const auto count = [&](const TChangeAt& c) {
    ++report.byRule[static_cast<std::size_t>(c.rule)];
    if (c.pos != last) ++report.changed;
    last = c.pos;
    if (report.first.size() < TChangeReport::kListed) report.first.push_back(c);
  };
  Walk(jg, polylines, plan).Over(count);
  return report;
}

TChangeReport FindChanges(const TJGdata& jg, TPolylines polylines) {
  return FindChanges(jg, polylines, PlanOf(jg, FindFates(jg), polylines));
}

TPlan PlanOf(const TJGdata& jg, const TFates& fates, TPolylines polylines) {
  return WritePlan(jg, fates, polylines == TPolylines::InPlace, {-1, -1, -1, -1, -1});
}

}  // namespace vorn
