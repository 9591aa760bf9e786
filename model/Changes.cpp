// What a write-back brings back other than it stands, found by the rules the writer itself
// applies to each value it writes.
#include <vorn/Changes.h>
#include <vorn/Entities.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "ChangeRules.h"
#include "PlannedChanges.h"
#include "Rules.h"
#include "WritePlan.h"

namespace vorn {

namespace {

class Walk {
 public:
  Walk(const TJGdata& jg, TPolylines polylines, const TPlan& plan)
      : jg_(jg), polylines_(polylines), plan_(plan.at), split_(plan.split) {
    if (polylines == TPolylines::AtTheEnd) movedTo_ = MovedToTheEnd();
  }

  // Every position in order. Only the entries whose records have a value that changes are
  // looked at closely, and the lines of the curves split.
  template <class Each>
  void Over(Each& each) const {
    const auto order = ReadingOrder(jg_);
    // The lines of split curves are those of groups in place, or any when the groups do not
    // stay in place.
    const std::uint8_t looked = split_.empty() ? kChanged : kChanged | kInGroup;
    const bool everyLine = !split_.empty() && polylines_ != TPolylines::InPlace;
    int opened = 0;    // groups opened so far
    int written = -1;  // the position of the entry among those written, in reading order
    for (std::size_t pos = 0; pos < order.size(); ++pos) {
      const std::uint8_t planned = plan_[pos];
      if ((planned & kOpens) != 0) ++opened;
      if ((planned & kLeftOut) != 0) continue;
      ++written;
      if ((planned & looked) == 0 && !everyLine) continue;
      const TEntNo e = order[pos];
      const int at = static_cast<int>(pos);
      if ((planned & kChanged) != 0) {
        VisitEntry(jg_, e, [&](EntKind kind, const TEntAttr&, const auto& r) {
          changes::Entry(jg_, at, kind, each).Record(kind, r);
        });
      }
      // A polyline comes back as it stands when all its lines come back in one group in
      // their place. Else, in place or apart, each line comes back with the number of the
      // group it is written in (0 for none), the groups numbered by the "pl" lines of the
      // write-back in their order; after the rest, each line comes back at another position
      // among the entries written.
      const TEntLine* line =
          !split_.empty() && e.yn == kLine ? RecordAt<kLine>(jg_, e.no) : nullptr;
      if (line == nullptr || line->CrvNo <= 0 ||
          !std::binary_search(split_.begin(), split_.end(), line->CrvNo))
        continue;
      changes::Entry entry(jg_, at, kLine, each);
      if (polylines_ == TPolylines::AtTheEnd) {
        entry.Check(TChange::Polyline, "position", written, movedTo_[pos]);
      } else {
        const int group = (planned & kInGroup) != 0 ? opened : 0;
        entry.Check(TChange::Polyline, "CrvNo", line->CrvNo, group);
      }
    }
  }

 private:
  // Where each line of a curve is written after the rest, among the entries written.
  std::vector<int> MovedToTheEnd() const {
    std::vector<int> moved(plan_.size(), -1);
    const std::vector<std::size_t> written = WrittenOrder(jg_, polylines_, plan_);
    for (std::size_t k = 0; k < written.size(); ++k) moved[written[k]] = static_cast<int>(k);
    return moved;
  }

  const TJGdata& jg_;
  TPolylines polylines_;
  const std::vector<std::uint8_t>& plan_;
  const std::vector<int>& split_;
  std::vector<int> movedTo_;  // after the rest: where each line of a curve is written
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

std::vector<std::size_t> WrittenOrder(const TJGdata& jg, TPolylines polylines,
                                      const std::vector<std::uint8_t>& plan) {
  const auto entries = ReadingOrder(jg);
  std::vector<std::size_t> order;
  std::vector<std::pair<int, std::size_t>> atTheEnd;  // curve number, position
  for (std::size_t pos = 0; pos < plan.size(); ++pos) {
    if ((plan[pos] & kLeftOut) != 0) continue;
    const TEntNo e = entries[pos];
    const TEntLine* line = e.yn == kLine ? RecordAt<kLine>(jg, e.no) : nullptr;
    if (polylines == TPolylines::AtTheEnd && line != nullptr && line->CrvNo > 0) {
      atTheEnd.emplace_back(line->CrvNo, pos);
    } else {
      order.push_back(pos);
    }
  }
  // The groups in the order of their curve numbers, each in reading order.
  std::stable_sort(atTheEnd.begin(), atTheEnd.end(),
                   [](const auto& x, const auto& y) { return x.first < y.first; });
  for (const auto& [curve, pos] : atTheEnd) order.push_back(pos);
  return order;
}

TPlan PlanOf(const TJGdata& jg, const TFates& fates, TPolylines polylines) {
  return WritePlan(jg, fates, polylines == TPolylines::InPlace, {-1, -1, -1, -1, -1});
}

}  // namespace vorn
