// Removing, inserting and replacing entries: the reading order and the arrays stay as the
// reader leaves them, each array its records in order, grown by the block rule and zero past
// its count.
#include <vorn/Edit.h>
#include <vorn/Entities.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "Records.h"

namespace vorn {

namespace {

// The entry names a stored record: one of the counts[kind] records of its kind.
bool Named(const TEntNo& e, const std::array<int, 16>& counts) {
  return e.yn >= kLine && e.yn <= kSolidG && e.no >= 0 &&
         e.no < counts[static_cast<std::size_t>(e.yn)];
}

}  // namespace

void DropRecords(TJGdata& jg, const TRecordDrops& drop) {
  // The records that stay move up; newIndex[kind][old] is where each one went.
  std::array<std::vector<int>, 16> newIndex;
  std::array<int, 16> counts{};
  ForEachArray(jg, [&](EntKind kind, auto& array, int& count) {
    const std::size_t n = entities_detail::FirstN(array, count).size();
    const auto& gone = drop[static_cast<std::size_t>(kind)];
    auto& to = newIndex[static_cast<std::size_t>(kind)];
    counts[static_cast<std::size_t>(kind)] = static_cast<int>(n);
    to.assign(n, -1);
    int kept = 0;
    for (std::size_t r = 0; r < n; ++r) {
      if (r < gone.size() && gone[r]) continue;
      if (static_cast<std::size_t>(kept) != r)
        array[static_cast<std::size_t>(kept)] = std::move(array[r]);
      to[r] = kept++;
    }
    if (kept != static_cast<int>(n)) {
      count = kept;
      KeepFirst(array, kept);
    }
  });
  for (TEntNo& e : std::span(jg.EntNo.data(), ReadingOrder(jg).size())) {
    if (!Named(e, counts)) continue;
    const int moved = newIndex[static_cast<std::size_t>(e.yn)][static_cast<std::size_t>(e.no)];
    if (moved >= 0) e.no = moved;
  }
}

bool RemoveEntries(TJGdata& jg, std::span<const int> positions) {
  const auto order = ReadingOrder(jg);
  const int n = static_cast<int>(order.size());
  if (std::any_of(positions.begin(), positions.end(), [n](int p) { return p < 0 || p >= n; }))
    return false;
  std::vector<bool> removed(order.size());
  for (const int p : positions) removed[static_cast<std::size_t>(p)] = true;

  // Each record goes with its entry, unless a kept entry names it too.
  std::array<int, 16> counts{};
  TRecordDrops drop;
  TRecordDrops kept;
  ForEachArray(jg, [&](EntKind kind, auto& array, int& count) {
    const std::size_t size = entities_detail::FirstN(array, count).size();
    counts[static_cast<std::size_t>(kind)] = static_cast<int>(size);
    drop[static_cast<std::size_t>(kind)].assign(size, false);
    kept[static_cast<std::size_t>(kind)].assign(size, false);
  });
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (!Named(order[i], counts)) continue;
    (removed[i]
         ? drop
         : kept)[static_cast<std::size_t>(order[i].yn)][static_cast<std::size_t>(order[i].no)] =
        true;
  }
  for (std::size_t k = 0; k < drop.size(); ++k) {
    for (std::size_t r = 0; r < drop[k].size(); ++r) drop[k][r] = drop[k][r] && !kept[k][r];
  }
  DropRecords(jg, drop);

  int left = 0;
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (!removed[i]) jg.EntNo[static_cast<std::size_t>(left++)] = order[i];
  }
  if (left != jg.EntN) {
    jg.EntN = left;
    KeepFirst(jg.EntNo, left);
  }
  return true;
}

bool InsertAppended(TJGdata& jg, int position, int count) {
  const int n = static_cast<int>(ReadingOrder(jg).size());
  if (count < 0 || count > n || position < 0 || position > n - count) return false;
  const auto begin = jg.EntNo.begin();
  std::rotate(begin + position, begin + (n - count), begin + n);
  return true;
}

bool ReplaceEntry(TJGdata& jg, int position, int count) {
  const int n = static_cast<int>(ReadingOrder(jg).size());
  if (count < 0 || position < 0 || position >= n - count) return false;
  InsertAppended(jg, position + 1, count);
  const int at[] = {position};
  return RemoveEntries(jg, at);
}

}  // namespace vorn
