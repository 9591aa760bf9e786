#include "Align.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace vorn::diff {

namespace {

using Pairs = std::vector<std::pair<int, int>>;

// The greatest number of differences the shortest edit script looks for: its work grows with
// their number times the length, its memory with their square.
int MaxDifferences(std::size_t length) {
  constexpr std::size_t kWork = 50'000'000;
  return static_cast<int>(
      std::clamp<std::size_t>(kWork / std::max<std::size_t>(length, 1), 64, 1000));
}

// Myers' shortest edit script of a and b, the matched pairs appended to out offset by (oa, ob);
// false, with nothing appended, when it needs more than maxD differences.
bool Myers(std::span<const TIdentity> a, std::span<const TIdentity> b, int oa, int ob, int maxD,
           Pairs& out) {
  const int n = static_cast<int>(a.size()), m = static_cast<int>(b.size());
  const int limit = std::min(maxD, n + m);
  const int off = limit + 1;
  std::vector<int> v(static_cast<std::size_t>(2 * limit + 3), 0);
  std::vector<std::vector<int>> trace;
  const auto at = [&](std::vector<int>& w, int k) -> int& {
    return w[static_cast<std::size_t>(k + off)];
  };
  for (int d = 0; d <= limit; ++d) {
    trace.push_back(v);
    for (int k = -d; k <= d; k += 2) {
      int x =
          (k == -d || (k != d && at(v, k - 1) < at(v, k + 1))) ? at(v, k + 1) : at(v, k - 1) + 1;
      int y = x - k;
      while (x < n && y < m && a[static_cast<std::size_t>(x)] == b[static_cast<std::size_t>(y)])
        ++x, ++y;
      at(v, k) = x;
      if (x < n || y < m) continue;
      // Back from the end: each step of d is a snake after one edit.
      Pairs matched;
      for (int e = d; e >= 0; --e) {
        std::vector<int>& w = trace[static_cast<std::size_t>(e)];
        const int kk = x - y;
        const int prevK =
            (kk == -e || (kk != e && at(w, kk - 1) < at(w, kk + 1))) ? kk + 1 : kk - 1;
        const int prevX = e == 0 ? 0 : at(w, prevK);
        const int prevY = e == 0 ? 0 : prevX - prevK;
        while (x > prevX && y > prevY) matched.emplace_back(oa + --x, ob + --y);
        x = prevX;
        y = prevY;
      }
      out.insert(out.end(), matched.rbegin(), matched.rend());
      return true;
    }
  }
  return false;
}

struct IdentityHash {
  std::size_t operator()(const TIdentity& id) const { return id.h1 ^ (id.h2 * 31); }
};

// The entries found exactly once in a and once in b, as pairs rising in both: the longest
// rising run of them by their position in b.
Pairs Anchors(std::span<const TIdentity> a, std::span<const TIdentity> b) {
  std::unordered_map<TIdentity, std::pair<int, int>, IdentityHash> seen;  // count, position
  std::unordered_map<TIdentity, std::pair<int, int>, IdentityHash> seenB;
  for (int i = 0; i < static_cast<int>(a.size()); ++i) {
    auto& s = seen[a[static_cast<std::size_t>(i)]];
    s = {s.first + 1, i};
  }
  for (int j = 0; j < static_cast<int>(b.size()); ++j) {
    auto& s = seenB[b[static_cast<std::size_t>(j)]];
    s = {s.first + 1, j};
  }
  Pairs unique;
  for (int i = 0; i < static_cast<int>(a.size()); ++i) {
    const TIdentity& id = a[static_cast<std::size_t>(i)];
    const auto inB = seenB.find(id);
    if (seen[id].first == 1 && inB != seenB.end() && inB->second.first == 1)
      unique.emplace_back(i, inB->second.second);
  }
  // Patience: the longest run rising in b, with the predecessor of each.
  std::vector<int> tails, prev(unique.size(), -1);
  for (int k = 0; k < static_cast<int>(unique.size()); ++k) {
    const auto pos = std::lower_bound(tails.begin(), tails.end(), k, [&](int t, int key) {
      return unique[static_cast<std::size_t>(t)].second <
             unique[static_cast<std::size_t>(key)].second;
    });
    if (pos != tails.begin()) prev[static_cast<std::size_t>(k)] = *(pos - 1);
    if (pos == tails.end()) {
      tails.push_back(k);
    } else {
      *pos = k;
    }
  }
  Pairs run;
  for (int k = tails.empty() ? -1 : tails.back(); k >= 0; k = prev[static_cast<std::size_t>(k)])
    run.push_back(unique[static_cast<std::size_t>(k)]);
  std::reverse(run.begin(), run.end());
  return run;
}

void AlignInto(std::span<const TIdentity> a, std::span<const TIdentity> b, int oa, int ob,
               Pairs& out) {
  // The common start and end cost nothing to find.
  std::size_t head = 0;
  while (head < a.size() && head < b.size() && a[head] == b[head]) {
    out.emplace_back(oa + static_cast<int>(head), ob + static_cast<int>(head));
    ++head;
  }
  std::size_t tail = 0;
  while (tail < a.size() - head && tail < b.size() - head &&
         a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
    ++tail;
  const auto midA = a.subspan(head, a.size() - head - tail);
  const auto midB = b.subspan(head, b.size() - head - tail);
  const int ma = oa + static_cast<int>(head), mb = ob + static_cast<int>(head);
  if (!midA.empty() && !midB.empty() &&
      !Myers(midA, midB, ma, mb, MaxDifferences(midA.size() + midB.size()), out)) {
    int i0 = 0, j0 = 0;
    for (const auto& [i, j] : Anchors(midA, midB)) {
      AlignInto(midA.subspan(static_cast<std::size_t>(i0), static_cast<std::size_t>(i - i0)),
                midB.subspan(static_cast<std::size_t>(j0), static_cast<std::size_t>(j - j0)),
                ma + i0, mb + j0, out);
      out.emplace_back(ma + i, mb + j);
      i0 = i + 1;
      j0 = j + 1;
    }
    // Without an anchor nothing more is kept: the pairing of kinds takes what is left.
    if (i0 > 0 || j0 > 0)
      AlignInto(midA.subspan(static_cast<std::size_t>(i0)),
                midB.subspan(static_cast<std::size_t>(j0)), ma + i0, mb + j0, out);
  }
  for (std::size_t k = tail; k > 0; --k)
    out.emplace_back(oa + static_cast<int>(a.size() - k), ob + static_cast<int>(b.size() - k));
}

}  // namespace

std::vector<std::pair<int, int>> Align(std::span<const TIdentity> a, std::span<const TIdentity> b) {
  Pairs out;
  AlignInto(a, b, 0, 0, out);
  return out;
}

}  // namespace vorn::diff
