#include <vorn/Changes.h>
#include <vorn/Diff.h>
#include <vorn/Entities.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "Align.h"

namespace vorn {

namespace {

using Values = std::vector<std::pair<std::string, std::string>>;

Values CarriedValues(const TJGdata& jg, TEntNo e) {
  Values values;
  ForEachCarried(jg, e, [&](std::string_view field, const std::string& value) {
    values.emplace_back(std::string(field), value);
  });
  return values;
}

// The kind and every carried value, each ended by a character no value holds.
diff::TIdentity IdentityOf(const TJGdata& jg, TEntNo e, std::string& key) {
  key.assign(std::to_string(e.yn)).push_back('\x1f');
  ForEachCarried(jg, e, [&](std::string_view field, const std::string& value) {
    key.append(field).push_back('\x1f');
    key.append(value).push_back('\x1e');
  });
  std::uint64_t fnv = 14695981039346656037ull;
  for (const char c : key) fnv = (fnv ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return {fnv, std::hash<std::string_view>{}(key)};
}

std::vector<diff::TIdentity> Identities(const TJGdata& jg) {
  std::vector<diff::TIdentity> ids;
  std::string key;
  for (const TEntNo e : ReadingOrder(jg)) ids.push_back(IdentityOf(jg, e, key));
  return ids;
}

// The fields in which a and b differ: a's in their order, then those only b carries.
std::vector<TFieldChange> FieldChanges(const Values& a, const Values& b) {
  std::map<std::string_view, const std::string*> inB;
  for (const auto& [field, value] : b) inB.emplace(field, &value);
  std::vector<TFieldChange> changes;
  for (const auto& [field, value] : a) {
    const auto other = inB.find(field);
    if (other == inB.end()) {
      changes.push_back({field, value, std::nullopt});
    } else {
      if (*other->second != value) changes.push_back({field, value, *other->second});
      inB.erase(other);
    }
  }
  for (const auto& [field, value] : b)
    if (inB.contains(field)) changes.push_back({field, std::nullopt, value});
  return changes;
}

class Builder {
 public:
  Builder(const TJGdata& a, const TJGdata& b)
      : a_(a), b_(b), orderA_(ReadingOrder(a)), orderB_(ReadingOrder(b)) {}

  // The entries of a from i0 to i1 and of b from j0 to j1, between two that the alignment
  // keeps: a removed and an added entry of one kind pair in order as a changed one.
  void Run(int i0, int i1, int j0, int j1, TDiff& diff) {
    std::map<int, std::vector<int>> addedByKind;
    for (int j = j0; j < j1; ++j) addedByKind[orderB_[static_cast<std::size_t>(j)].yn].push_back(j);
    std::map<int, std::size_t> taken;
    std::vector<bool> paired(static_cast<std::size_t>(j1 - j0), false);
    for (int i = i0; i < i1; ++i) {
      const TEntNo e = orderA_[static_cast<std::size_t>(i)];
      const auto& candidates = addedByKind[e.yn];
      std::size_t& next = taken[e.yn];
      if (next == candidates.size()) {
        diff.entries.push_back({TDiffChange::Removed, i, -1, e.yn, {}});
        continue;
      }
      const int j = candidates[next++];
      paired[static_cast<std::size_t>(j - j0)] = true;
      std::vector<TFieldChange> fields = FieldChanges(
          CarriedValues(a_, e), CarriedValues(b_, orderB_[static_cast<std::size_t>(j)]));
      // Equal entries the alignment left apart (past its anchors) are the same after all.
      if (fields.empty()) {
        ++diff.same;
      } else {
        diff.entries.push_back({TDiffChange::Changed, i, j, e.yn, std::move(fields)});
      }
    }
    for (int j = j0; j < j1; ++j)
      if (!paired[static_cast<std::size_t>(j - j0)])
        diff.entries.push_back(
            {TDiffChange::Added, -1, j, orderB_[static_cast<std::size_t>(j)].yn, {}});
  }

  int SizeA() const { return static_cast<int>(orderA_.size()); }
  int SizeB() const { return static_cast<int>(orderB_.size()); }

 private:
  const TJGdata& a_;
  const TJGdata& b_;
  std::span<const TEntNo> orderA_, orderB_;
};

}  // namespace

TDiff Diff(const TJGdata& a, const TJGdata& b) {
  const std::vector<diff::TIdentity> idsA = Identities(a), idsB = Identities(b);
  Builder builder(a, b);
  TDiff result;
  int i0 = 0, j0 = 0;
  for (const auto& [i, j] : diff::Align(idsA, idsB)) {
    builder.Run(i0, i, j0, j, result);
    ++result.same;
    i0 = i + 1;
    j0 = j + 1;
  }
  builder.Run(i0, builder.SizeA(), j0, builder.SizeB(), result);
  return result;
}

}  // namespace vorn
