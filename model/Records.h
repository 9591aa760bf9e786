// Records leaving their arrays, for the operations that remove entries or change an entry's
// kind. Internal to the library.
#pragma once

#include <vorn/Gaibu.h>

#include <array>
#include <vector>

namespace vorn {

// Which records of each kind leave: drop[kind][no]; a kind with a shorter list keeps the rest.
using TRecordDrops = std::array<std::vector<bool>, 16>;

// Removes the dropped records from their arrays, which keep their order and the growth rule
// (whole blocks, zero past the count), and renumbers the entries that name the records that
// stay. An entry that names a dropped record is left as it is: the caller removes it.
void DropRecords(TJGdata& jg, const TRecordDrops& drop);

// Shrinks a to its first n elements by the growth rule: whole blocks, zero past the count.
template <class T>
void KeepFirst(std::vector<T>& a, int n) {
  const std::size_t used = static_cast<std::size_t>(n);
  for (std::size_t i = used; i < a.size(); ++i) a[i] = T{};
  a.resize(GrownSize(n));
}

}  // namespace vorn
