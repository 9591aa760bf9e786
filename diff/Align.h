// The alignment of two sequences of identities, as a line diff aligns lines: the pairs of
// positions it keeps as equal, rising in both.
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace vorn::diff {

// An entry's identity: two independent 64-bit hashes of its kind and carried values.
struct TIdentity {
  std::uint64_t h1 = 0, h2 = 0;
  bool operator==(const TIdentity&) const = default;
};

// The positions (i in a, j in b) kept as equal, rising in both. The shortest edit script
// (Myers) where the sequences differ in a few thousand entries at most; beyond that, entries
// found once in each are anchors (the longest rising run of them) and the parts between them
// are aligned again the same way, so a long drawing with many scattered changes costs time in
// proportion to its length, not to its length times its changes.
std::vector<std::pair<int, int>> Align(std::span<const TIdentity> a, std::span<const TIdentity> b);

}  // namespace vorn::diff
