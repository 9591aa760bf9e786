// Copies of entries: new records with every field of the originals, appended to the reading
// order in the order asked, and moved by a map when one is given.
#include <vorn/Edit.h>
#include <vorn/Entities.h>

#include <algorithm>
#include <map>
#include <type_traits>

namespace vorn {

namespace {

// The curve number above every curve number of the drawing: copies of the lines of a polyline
// form a polyline of their own.
int NextCurve(const TJGdata& jg) {
  int most = 0;
  for (const TEntLine& l : Records<kLine>(jg)) most = std::max(most, l.CrvNo);
  return most + 1;
}

// Appends a copy of every entry at positions; false, with nothing appended, when a position
// names no stored record.
bool AppendCopies(TJGdata& jg, std::span<const int> positions) {
  for (const int pos : positions)
    if (!VisitPosition(jg, pos, [](EntKind, auto&, auto&) {})) return false;
  const auto order = ReadingOrder(jg);
  // The entries are copied by value first: appending may move the arrays.
  const std::vector<TEntNo> chosen = [&] {
    std::vector<TEntNo> entries;
    for (const int pos : positions) entries.push_back(order[static_cast<std::size_t>(pos)]);
    return entries;
  }();
  std::map<int, int> curves;  // a curve number copied, and the copies' own
  int next = NextCurve(jg);
  for (const TEntNo e : chosen) {
    entities_detail::AnyKind([&](auto k) {
      constexpr EntKind kKind = decltype(k)::value;
      if (e.yn != kKind) return false;
      auto record = Records<kKind>(jg)[static_cast<std::size_t>(e.no)];
      if constexpr (std::is_same_v<decltype(record), TEntLine>) {
        if (record.CrvNo > 0) {
          const auto [at, fresh] = curves.try_emplace(record.CrvNo, next);
          if (fresh) ++next;
          record.CrvNo = at->second;
        }
      }
      jg.SetEntNo(kKind, jg.*KindTraits<kKind>::kCount);
      GrowAppend(jg.*KindTraits<kKind>::kArray, jg.*KindTraits<kKind>::kCount) = record;
      return true;
    });
  }
  return true;
}

// The positions of the last count entries, in order.
std::vector<int> LastPositions(const TJGdata& jg, std::size_t count) {
  std::vector<int> last(count);
  for (std::size_t k = 0; k < count; ++k) last[k] = jg.EntN - static_cast<int>(count - k);
  return last;
}

// Takes back the copies appended after the counts were kept.
struct Counts {
  int entries;
  std::array<int, 16> kinds{};

  explicit Counts(const TJGdata& jg) : entries(jg.EntN) {
    ForEachArray(jg, [&](EntKind kind, const auto&, int n) { kinds[kind] = n; });
  }
  void Restore(TJGdata& jg) const {
    jg.EntN = entries;
    ForEachArray(jg, [&](EntKind kind, auto&, int& n) { n = kinds[kind]; });
  }
};

}  // namespace

TCopyReport CopyEntries(TJGdata& jg, std::span<const int> positions) {
  TCopyReport report;
  report.copied = AppendCopies(jg, positions);
  if (report.copied) report.positions = LastPositions(jg, positions.size());
  return report;
}

TCopyReport CopyEntries(TJGdata& jg, std::span<const int> positions, const TMatrix& map,
                        const TransformOptions& options) {
  const Counts before(jg);
  TCopyReport report = CopyEntries(jg, positions);
  if (!report.copied) return report;
  report.transform = Transform(jg, map, report.positions, options);
  if (report.transform.invalid || report.transform.refused) {
    before.Restore(jg);
    report.copied = false;
    report.positions.clear();
  }
  return report;
}

}  // namespace vorn
