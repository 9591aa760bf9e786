#include "Fates.h"

#include <vorn/Entities.h>

#include <algorithm>
#include <optional>

#include "ChangeRules.h"
#include "LeftOut.h"
#include "ModelInternals.h"
#include "Pieces.h"
#include "TextsHeld.h"

namespace vorn {

namespace {

// Fates of fewer records are found on one thread.
constexpr std::size_t kFatesThreshold = 50000;

// The fate of record r of kind.
template <class R>
std::uint8_t FateOf(const TJGdata& jg, EntKind kind, const R& r, TextsHeld& held) {
  if (const std::optional<TLeftOut> rule = leftout::Rule(kind, r))
    return static_cast<std::uint8_t>(1 + static_cast<int>(*rule));
  std::uint8_t fate = held(r) ? TFates::kComesBack : TFates::kNotHeld;
  bool differs = false;
  const auto changed = [&](const TChangeAt&) { differs = true; };
  changes::Entry(jg, 0, kind, changed).Record(kind, r);
  return differs ? fate | TFates::kChanges : fate;
}

}  // namespace

TFates FindFates(const TJGdata& jg) {
  // The arrays one after the other are cut into pieces, each found in tight loops of its
  // kinds.
  TFates fates;
  std::size_t total = 0;
  ForEachArray(jg, [&](EntKind kind, const auto& array, int count) {
    const std::size_t n = entities_detail::FirstN(array, count).size();
    fates.byKind_[static_cast<std::size_t>(kind)].resize(n);
    total += n;
  });
  const auto cuts =
      pieces::Ends(total, TModelInternals::PieceEntities(jg), kFatesThreshold, 0, jg.MaxThreads);
  pieces::Run(cuts.size(), jg.MaxThreads, [&](std::size_t j) {
    const std::size_t from = j == 0 ? 0 : cuts[j - 1], to = cuts[j];
    TextsHeld held(jg.OutputEncoding() == TFileEncoding::Utf8);
    std::size_t start = 0;  // of the array in the arrays one after the other
    ForEachArray(jg, [&](EntKind kind, const auto& array, int count) {
      const auto records = entities_detail::FirstN(array, count);
      auto& f = fates.byKind_[static_cast<std::size_t>(kind)];
      const std::size_t lo = std::max(from, start), hi = std::min(to, start + records.size());
      for (std::size_t i = lo; i < hi; ++i)
        f[i - start] = FateOf(jg, kind, records[i - start], held);
      start += records.size();
    });
  });
  return fates;
}

}  // namespace vorn
