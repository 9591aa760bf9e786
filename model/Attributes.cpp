// The attributes of each kind by name: the attribute sets of each record type (its own, its
// parts'), the fields of TEntAttr in each, and which of them the writer writes
// (writer/StoredOutput.cpp, held to it by writer/AttributesWrittenTest.cpp).
#include <vorn/Attributes.h>
#include <vorn/Entities.h>
#include <vorn/Fields.h>

#include <array>
#include <cstddef>
#include <deque>
#include <string>
#include <type_traits>
#include <vector>

namespace vorn {

namespace {

// Whether the writer writes field m of attribute set `part` of a record of the kind. A point
// number and a block reference are never written. A dimension writes its own group, layer and
// flags, its line's pen and flags and its text's colour (the text colour of its size); every
// other record its group, layer, flags and colour (a text's text colour, a point's "pn"), the
// line type of what is drawn with a line, and a width for lines, circles, arcs, points, marks
// and the solids "sl" of two corners and "se".
bool Writes(EntKind kind, int part, int TEntAttr::*m) {
  const auto is = [m](auto... members) { return ((m == members) || ...); };
  if (kind == kBlock || is(&TEntAttr::IPNo)) return false;
  if (kind == kDim) {
    if (part == 0) return is(&TEntAttr::LGrp, &TEntAttr::Lay, &TEntAttr::Attr);
    if (part == 1) return is(&TEntAttr::Col, &TEntAttr::Ltp, &TEntAttr::Wid, &TEntAttr::Attr);
    return is(&TEntAttr::Col);
  }
  if (is(&TEntAttr::LGrp, &TEntAttr::Lay, &TEntAttr::Col, &TEntAttr::Attr)) return true;
  const bool drawnWithALine = kind == kLine || kind == kCircle || kind == kArc;
  if (is(&TEntAttr::Ltp)) return drawnWithALine;
  return drawnWithALine || kind == kPoint || kind == kMark || kind == kSolid2 || kind == kSolidE;
}

// The names of the attribute sets of a record type: its own "att", then each part's; a text's
// own record is named as the JSON form nests it, as a dimension's text part.
template <class R>
std::vector<std::string> SetNames(EntKind kind) {
  std::vector<std::string> names{kind == kText ? std::string(kTextRecord) + ".att" : "att"};
  if constexpr (CompositeRecord<R>) {
    std::apply(
        [&](const auto&... part) { (names.push_back(std::string(part.name) + ".att"), ...); },
        RecordFields<R>::kParts);
  }
  return names;
}

// The attributes of every kind. The names stand in a deque, which keeps each string where it
// is as more are added, so that the views stay valid.
class TTables {
 public:
  TTables() {
    entities_detail::AnyKind([&](auto k) {
      constexpr EntKind kKind = decltype(k)::value;
      std::vector<TAttributeInfo>& kind = kinds_[kKind];
      const std::vector<std::string> sets = SetNames<typename KindTraits<kKind>::Record>(kKind);
      for (std::size_t part = 0; part < sets.size(); ++part) {
        std::apply(
            [&](const auto&... field) {
              (kind.push_back({names_.emplace_back(sets[part] + "." + std::string(field.name)),
                               static_cast<int>(part), field.member,
                               Writes(kKind, static_cast<int>(part), field.member)}),
               ...);
            },
            kAttrFields);
      }
      return false;
    });
  }
  TTables(const TTables&) = delete;
  TTables& operator=(const TTables&) = delete;

  std::span<const TAttributeInfo> Of(int kind) const {
    return kind >= kLine && kind <= kSolidG ? std::span(kinds_[static_cast<std::size_t>(kind)])
                                            : std::span<const TAttributeInfo>();
  }

 private:
  std::deque<std::string> names_;
  std::array<std::vector<TAttributeInfo>, kSolidG + 1> kinds_;
};

// Attribute set `part` of a record: its own, or a part's.
template <class R>
auto* AttrSet(R& r, int part) {
  using A = std::conditional_t<std::is_const_v<R>, const TEntAttr, TEntAttr>;
  A* set = part == 0 ? &r.att : nullptr;
  if constexpr (CompositeRecord<R>) {
    int k = 0;
    std::apply([&](const auto&... p) { ((++k == part ? set = &(r.*p.member).att : set), ...); },
               RecordFields<std::remove_const_t<R>>::kParts);
  }
  return set;
}

// Whether the attribute may take value where it holds now: a layer group or layer the file
// can carry, and a value the writer writes or the one it has.
TAttributeSet Check(const TAttributeInfo& a, int now, int value) {
  if ((a.member == &TEntAttr::LGrp || a.member == &TEntAttr::Lay) && !LayerNumber(value))
    return TAttributeSet::Layer;
  if (!a.written && value != now) return TAttributeSet::NotWritten;
  return TAttributeSet::Set;
}

}  // namespace

std::span<const TAttributeInfo> KindAttributes(int kind) {
  static const TTables tables;
  return tables.Of(kind);
}

const TAttributeInfo* FindAttribute(int kind, std::string_view name) {
  for (const TAttributeInfo& a : KindAttributes(kind))
    if (a.name == name) return &a;
  return nullptr;
}

std::optional<int> EntryAttribute(const TJGdata& jg, int pos, std::string_view name) {
  std::optional<int> value;
  VisitPosition(jg, pos, [&](EntKind kind, const TEntAttr&, const auto& r) {
    if (const TAttributeInfo* a = FindAttribute(kind, name))
      value = AttrSet(r, a->part)->*a->member;
  });
  return value;
}

TAttributeSetting SetEntryAttribute(TJGdata& jg, int pos, std::string_view name, int value) {
  TAttributeSetting setting{TAttributeSet::NoEntry};
  VisitPosition(jg, pos, [&](EntKind kind, TEntAttr&, auto& r) {
    const TAttributeInfo* a = FindAttribute(kind, name);
    if (a == nullptr) {
      setting.status = TAttributeSet::NoAttribute;
      return;
    }
    int& field = AttrSet(r, a->part)->*a->member;
    setting = {Check(*a, field, value), a};
    if (setting.status == TAttributeSet::Set) field = value;
  });
  return setting;
}

TAttributeSetting SetEntryAttributes(TJGdata& jg, int pos, const TEntAttr& att) {
  TAttributeSetting setting{TAttributeSet::NoEntry};
  VisitPosition(jg, pos, [&](EntKind kind, TEntAttr&, auto& r) {
    setting.status = TAttributeSet::Set;
    for (const TAttributeInfo& a : KindAttributes(kind)) {
      if (a.part != 0 || setting.status != TAttributeSet::Set) continue;
      setting = {Check(a, r.att.*a.member, att.*a.member), &a};
    }
    if (setting.status == TAttributeSet::Set) r.att = att;
  });
  return setting;
}

}  // namespace vorn
