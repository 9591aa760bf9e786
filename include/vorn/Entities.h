// Walking the stored entities without a switch over their kinds: the record type, array,
// count and name of each kind, views of the arrays sized by their counts, and visitors that
// hand over the record an entry of the reading order names. Every access is bounds-checked:
// an entry whose kind is unknown or whose index names no stored record is skipped.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Gaibu.h"

namespace vorn {

// The record type of a kind, the member pointers of its array and count, and its name.
template <EntKind K>
struct KindTraits;

template <class T, std::vector<T> TJGdata::*A, int TJGdata::*N>
struct KindArray {
  using Record = T;
  static constexpr std::vector<T> TJGdata::*kArray = A;
  static constexpr int TJGdata::*kCount = N;
};

// clang-format off
template <> struct KindTraits<kLine> : KindArray<TEntLine, &TJGdata::EntLine, &TJGdata::EntLineN> {
  static constexpr std::string_view kName = "Line"; };
template <> struct KindTraits<kCircle> : KindArray<TEntCircle, &TJGdata::EntCirc, &TJGdata::EntCircN> {
  static constexpr std::string_view kName = "Circle"; };
template <> struct KindTraits<kArc> : KindArray<TEntArc, &TJGdata::EntArc, &TJGdata::EntArcN> {
  static constexpr std::string_view kName = "Arc"; };
template <> struct KindTraits<kText> : KindArray<TEntText, &TJGdata::EntText, &TJGdata::EntTextN> {
  static constexpr std::string_view kName = "Text"; };
template <> struct KindTraits<kPoint> : KindArray<TEntPnt, &TJGdata::EntPnt, &TJGdata::EntPntN> {
  static constexpr std::string_view kName = "Point"; };
template <> struct KindTraits<kMark> : KindArray<TEntMark, &TJGdata::EntMark, &TJGdata::EntMarkN> {
  static constexpr std::string_view kName = "Mark"; };
template <> struct KindTraits<kDim> : KindArray<TEntDim, &TJGdata::EntDim, &TJGdata::EntDimN> {
  static constexpr std::string_view kName = "Dim"; };
template <> struct KindTraits<kBlock> : KindArray<TEntBlk, &TJGdata::EntBlk, &TJGdata::EntBlkN> {
  static constexpr std::string_view kName = "Block"; };
template <> struct KindTraits<kSolid2> : KindArray<TEntSld2, &TJGdata::EntSld2, &TJGdata::EntSld2N> {
  static constexpr std::string_view kName = "Solid2"; };
template <> struct KindTraits<kSolid3> : KindArray<TEntSld3, &TJGdata::EntSld3, &TJGdata::EntSld3N> {
  static constexpr std::string_view kName = "Solid3"; };
template <> struct KindTraits<kSolid4> : KindArray<TEntSld4, &TJGdata::EntSld4, &TJGdata::EntSld4N> {
  static constexpr std::string_view kName = "Solid4"; };
template <> struct KindTraits<kSolidC> : KindArray<TEntSldC, &TJGdata::EntSldC, &TJGdata::EntSldCN> {
  static constexpr std::string_view kName = "SolidC"; };
template <> struct KindTraits<kSolidE> : KindArray<TEntSldC, &TJGdata::EntSldE, &TJGdata::EntSldEN> {
  static constexpr std::string_view kName = "SolidE"; };
template <> struct KindTraits<kSolidO> : KindArray<TEntSldD, &TJGdata::EntSldO, &TJGdata::EntSldON> {
  static constexpr std::string_view kName = "SolidO"; };
template <> struct KindTraits<kSolidG> : KindArray<TEntSldD, &TJGdata::EntSldG, &TJGdata::EntSldGN> {
  static constexpr std::string_view kName = "SolidG"; };
// clang-format on

namespace entities_detail {

inline constexpr int kFirstKind = kLine;
inline constexpr int kKindCount = kSolidG;

// Calls f(std::integral_constant<EntKind, K>) for every kind in code order, stopping at the
// first call that returns true; true when one did.
template <class F, int... I>
constexpr bool AnyKind(F&& f, std::integer_sequence<int, I...>) {
  return (f(std::integral_constant<EntKind, static_cast<EntKind>(kFirstKind + I)>{}) || ...);
}
template <class F>
constexpr bool AnyKind(F&& f) {
  return AnyKind(f, std::make_integer_sequence<int, kKindCount>{});
}

// The first n elements of a, with n clamped to 0..a.size().
template <class V>
auto FirstN(V& a, int n) {
  const std::size_t size = a.size();
  const std::size_t used = n <= 0 ? 0 : static_cast<std::size_t>(n) < size ? std::size_t(n) : size;
  return std::span(a.data(), used);
}

}  // namespace entities_detail

// The name of a kind code: "Line", "Circle" ... "SolidG", the EntKind name without its "k";
// empty for a code that names no kind.
constexpr std::string_view KindName(int yn) {
  std::string_view name;
  entities_detail::AnyKind([&](auto k) {
    if (yn != decltype(k)::value) return false;
    name = KindTraits<decltype(k)::value>::kName;
    return true;
  });
  return name;
}

// The stored records of kind K: the first count elements of the array, which itself grows in
// blocks of 1000. Mutable for a mutable model.
template <EntKind K>
std::span<const typename KindTraits<K>::Record> Records(const TJGdata& jg) {
  return entities_detail::FirstN(jg.*KindTraits<K>::kArray, jg.*KindTraits<K>::kCount);
}
template <EntKind K>
std::span<typename KindTraits<K>::Record> Records(TJGdata& jg) {
  return entities_detail::FirstN(jg.*KindTraits<K>::kArray, jg.*KindTraits<K>::kCount);
}

// The reading order: the first EntN entries of EntNo.
inline std::span<const TEntNo> ReadingOrder(const TJGdata& jg) {
  return entities_detail::FirstN(jg.EntNo, jg.EntN);
}

// The stored record of kind K at index no, or null when no names no stored record.
template <EntKind K, class Model>
auto* RecordAt(Model& jg, int no) {
  const auto records = Records<K>(jg);
  return no >= 0 && static_cast<std::size_t>(no) < records.size()
             ? &records[static_cast<std::size_t>(no)]
             : nullptr;
}

// Calls f(kind, att, record) for the record the entry e names, where att is the record's own
// TEntAttr (for a dimension the record's, not its line's or text's) and record is typed by
// its kind (TEntLine&, TEntCircle& ...; const for a const model). False, without a call,
// when the entry names no stored record.
template <class Model, class F>
bool VisitEntry(Model& jg, TEntNo e, F&& f) {
  return entities_detail::AnyKind([&](auto k) {
    if (e.yn != decltype(k)::value) return false;
    auto* r = RecordAt<decltype(k)::value>(jg, e.no);
    if (r == nullptr) return false;
    f(decltype(k)::value, r->att, *r);
    return true;
  });
}

// The same for the entry at position pos of the reading order (from 0). False, without a call,
// when pos names no entry or the entry no stored record.
template <class Model, class F>
bool VisitPosition(Model& jg, int pos, F&& f) {
  const auto order = ReadingOrder(jg);
  return pos >= 0 && static_cast<std::size_t>(pos) < order.size() &&
         VisitEntry(jg, order[static_cast<std::size_t>(pos)], f);
}

// Calls f(kind, att, record) as VisitEntry does for every entry of the reading order, in
// that order; entries that name no stored record are skipped.
template <class Model, class F>
void ForEachEntity(Model& jg, F&& f) {
  for (const TEntNo e : ReadingOrder(jg)) VisitEntry(jg, e, f);
}

// The TEntAttr of the record the entry e names, or null when it names none.
template <class Model>
auto* EntryAttr(Model& jg, TEntNo e) {
  decltype(&jg.EntSunLine.att) att = nullptr;
  VisitEntry(jg, e, [&](EntKind, auto& a, auto&) { att = &a; });
  return att;
}

// Calls f(kind, array, count) for the whole array and the count of every kind, in code
// order: for code that must see the arrays as they are, growth blocks included.
template <class Model, class F>
void ForEachArray(Model& jg, F&& f) {
  entities_detail::AnyKind([&](auto k) {
    f(decltype(k)::value, jg.*KindTraits<decltype(k)::value>::kArray,
      jg.*KindTraits<decltype(k)::value>::kCount);
    return false;
  });
}

}  // namespace vorn
