// Removing, inserting and replacing entries: the reading order and the arrays stay as the
// reader leaves them, each array its records in order, grown by the block rule and zero past
// its count.
#include <vorn/Edit.h>
#include <vorn/Entities.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace vorn {

namespace {

// Shrinks a to its first n elements by the growth rule: whole blocks, zero past the count.
template <class T>
void KeepFirst(std::vector<T>& a, int n) {
  const std::size_t used = static_cast<std::size_t>(n);
  std::fill(a.begin() + static_cast<std::ptrdiff_t>(std::min(used, a.size())), a.end(), T{});
  a.resize(GrownSize(n));
}

// What becomes of each stored record.
enum Fate : unsigned char { kUnnamed, kKept, kRemoved };

}  // namespace

bool RemoveEntries(TJGdata& jg, std::span<const int> positions) {
  const auto order = ReadingOrder(jg);
  const int n = static_cast<int>(order.size());
  if (std::any_of(positions.begin(), positions.end(), [n](int p) { return p < 0 || p >= n; }))
    return false;
  std::vector<bool> removed(order.size());
  for (const int p : positions) removed[static_cast<std::size_t>(p)] = true;

  // Each record goes with its entry, unless a kept entry names it too.
  std::array<std::vector<Fate>, 16> fate;
  ForEachArray(jg, [&](EntKind kind, auto& array, int& count) {
    fate[static_cast<std::size_t>(kind)].assign(entities_detail::FirstN(array, count).size(),
                                                kUnnamed);
  });
  const auto fateOf = [&](TEntNo e) -> Fate* {
    if (e.yn < 0 || e.yn >= 16) return nullptr;
    auto& f = fate[static_cast<std::size_t>(e.yn)];
    return e.no >= 0 && static_cast<std::size_t>(e.no) < f.size()
               ? &f[static_cast<std::size_t>(e.no)]
               : nullptr;
  };
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (Fate* f = fateOf(order[i])) *f = removed[i] ? (*f == kKept ? kKept : kRemoved) : kKept;
  }

  // The records that stay move up; newIndex[kind][old] is where each one went.
  std::array<std::vector<int>, 16> newIndex;
  ForEachArray(jg, [&](EntKind kind, auto& array, int& count) {
    const auto& f = fate[static_cast<std::size_t>(kind)];
    auto& to = newIndex[static_cast<std::size_t>(kind)];
    to.assign(f.size(), -1);
    int kept = 0;
    for (std::size_t r = 0; r < f.size(); ++r) {
      if (f[r] == kRemoved) continue;
      if (static_cast<std::size_t>(kept) != r)
        array[static_cast<std::size_t>(kept)] = std::move(array[r]);
      to[r] = kept++;
    }
    if (kept != count) {
      count = kept;
      KeepFirst(array, kept);
    }
  });

  int kept = 0;
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (removed[i]) continue;
    TEntNo e = order[i];
    if (fateOf(e) != nullptr)
      e.no = newIndex[static_cast<std::size_t>(e.yn)][static_cast<std::size_t>(e.no)];
    jg.EntNo[static_cast<std::size_t>(kept++)] = e;
  }
  if (kept != jg.EntN) {
    jg.EntN = kept;
    KeepFirst(jg.EntNo, kept);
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
