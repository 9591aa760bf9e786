// The values the file carries for each record kind: what the writer writes for it and the
// reader gives back. Not carried are a point number (never written), a curve number (the file
// carries the groups, not their numbers), a block reference (never written), the line type and
// width of a text or a point's line type, the sizes and colour of a text with a size kind of
// the table, and a width where the file has no width lines.
#include <vorn/Changes.h>
#include <vorn/Entities.h>
#include <vorn/Fields.h>
#include <vorn/Losses.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "ChangeRules.h"
#include "PlannedChanges.h"

namespace vorn {

namespace {

using Each = std::function<void(std::string_view, const std::string&)>;

// Hands on the carried values of a record: its attributes by the rules of its kind, then its
// numbers and texts as the record's description (<vorn/Fields.h>) names them, but those the
// file does not carry.
class Carry {
 public:
  Carry(const TJGdata& jg, const Each& each) : jg_(jg), each_(each) {}

  // Layer group, layer and flags of the record itself.
  void Own(const TEntAttr& att, std::string_view prefix) const {
    Named(prefix, "att.LGrp", att.LGrp);
    Named(prefix, "att.Lay", att.Lay);
    Named(prefix, "att.Attr", att.Attr);
  }
  // Pen colour, line type and width of what draws with a pen; the width only with width lines.
  void Pen(const TEntAttr& att, std::string_view prefix, bool lineType) const {
    Named(prefix, "att.Col", att.Col);
    if (lineType) Named(prefix, "att.Ltp", att.Ltp);
    Width(att, prefix);
  }
  void Width(const TEntAttr& att, std::string_view prefix) const {
    if (jg_.WidF) Named(prefix, "att.Wid", att.Wid);
  }
  template <class V>
  void Named(std::string_view prefix, std::string_view name, const V& v) const {
    each_(std::string(prefix).append(name), changes::Text(v));
  }
  // A text's colour, carried only with size kind 0, the free size.
  void TextColour(const TEntText& t, std::string_view prefix) const {
    if (t.cn == 0) Named(prefix, "att.Col", t.att.Col);
  }

  // The numbers and texts of the record r, owned by the record whose attributes are att; a
  // part's named after the part. Not carried: a curve number (the file carries the groups),
  // a dimension text's kind (always "cs"), a solid's colour value under another pen colour
  // than 10, and a text's sizes with a size kind of the table.
  template <class R>
  void Values(const R& r, const TEntAttr& att, std::string_view prefix, bool textKind) const {
    using D = RecordFields<R>;
    if constexpr (CompositeRecord<R>) {
      std::apply(
          [&](const auto&... part) {
            (Values(r.*part.member, att, std::string(prefix).append(part.name).append("."), false),
             ...);
          },
          D::kParts);
    } else {
      const auto value = [&](const auto& field) {
        const std::string_view name = field.name;
        if constexpr (std::is_same_v<R, TEntText>) {
          if (field.role == TFieldRole::TextSize && r.cn != 0) return;
          if (name == "no" && !textKind) return;
        }
        if (name == "CrvNo" || (name == "Color" && att.Col != 10)) return;
        Named(prefix, name, r.*field.member);
        // The free size's colour is written with it, after its spacing.
        if constexpr (std::is_same_v<R, TEntText>) {
          if (name == "md") TextColour(r, prefix);
        }
      };
      std::apply([&](const auto&... field) { (value(field), ...); }, D::kGeometry);
      std::apply([&](const auto&... field) { (Named(prefix, field.name, r.*field.member), ...); },
                 D::kTexts);
    }
  }

 private:
  const TJGdata& jg_;
  const Each& each_;
};

// ---- The attributes each kind carries, then its values.
template <class R>
void Record(const Carry& c, EntKind kind, const R& r) {
  c.Own(r.att, "");
  if constexpr (std::is_same_v<R, TEntLine> || std::is_same_v<R, TEntCircle> ||
                std::is_same_v<R, TEntArc>) {
    c.Pen(r.att, "", true);
  } else if constexpr (std::is_same_v<R, TEntPnt> || std::is_same_v<R, TEntMark>) {
    c.Pen(r.att, "", false);
  } else {
    // Solids: a pen colour (10: their own colour value, among the values), and a width for
    // "sl" with two corners and for "se".
    c.Named("", "att.Col", r.att.Col);
    if (kind == kSolid2 || kind == kSolidE) c.Width(r.att, "");
  }
  c.Values(r, r.att, "", true);
}
void Record(const Carry& c, EntKind, const TEntText& r) {
  c.Own(r.att, "txt.");
  c.Values(r, r.att, "txt.", true);
}
// A dimension's colour, line type and width are its line's; its text colour is its text's.
void Record(const Carry& c, EntKind, const TEntDim& r) {
  c.Own(r.att, "");
  c.Named("lin.", "att.Attr", r.lin.att.Attr);
  c.Pen(r.lin.att, "lin.", true);
  c.Values(r, r.att, "", false);
}
// The file cannot carry a block reference back.
void Record(const Carry&, EntKind, const TEntBlk&) {}

// The carried values of an entry by field.
std::map<std::string, std::string, std::less<>> CarriedOf(const TJGdata& jg, const TEntNo& e) {
  std::map<std::string, std::string, std::less<>> values;
  ForEachCarried(jg, e, [&](std::string_view field, const std::string& value) {
    values.emplace(std::string(field), value);
  });
  return values;
}

}  // namespace

std::string WrittenBackDifference(const TJGdata& jg, const TJGdata& back, TPolylines polylines) {
  std::set<std::pair<int, std::string>> changed;
  std::set<int> reshaped;
  ForEachChange(jg, polylines, [&](const TChangeAt& c) {
    changed.emplace(c.pos, c.field);
    if (c.rule == TChange::SolidCorners) reshaped.insert(c.pos);
  });
  const std::vector<std::size_t> order =
      WrittenOrder(jg, polylines, PlanOf(jg, FindFates(jg), polylines).at);
  const auto entries = ReadingOrder(jg);
  const auto again = ReadingOrder(back);
  if (again.size() != order.size())
    return std::to_string(again.size()) + (again.size() == 1 ? " entry comes" : " entries come") +
           " back, not " + std::to_string(order.size());
  for (std::size_t k = 0; k < order.size(); ++k) {
    const int pos = static_cast<int>(order[k]);
    const TEntNo e = entries[order[k]];
    const std::string at =
        "entry " + std::to_string(pos) + " (" + std::string(KindName(e.yn)) + ")";
    if (reshaped.contains(pos)) continue;
    if (again[k].yn != e.yn) return at + " comes back as " + std::string(KindName(again[k].yn));
    // Texts the encoding cannot hold come back with other characters, as the loss report says.
    const bool held = TextsHeldBy(jg, e);
    const auto theirs = CarriedOf(back, again[k]);
    for (const auto& [field, value] : CarriedOf(jg, e)) {
      if (changed.contains({pos, field})) continue;
      if (!held && (field.ends_with("txt.st") || field.ends_with("txt.fo"))) continue;
      const auto it = theirs.find(field);
      const std::string got = it == theirs.end() ? "nothing" : it->second;
      if (got != value) return at + ": " + field + " " + value + " -> " + got;
    }
  }
  return {};
}

void ForEachCarried(const TJGdata& jg, const TEntNo& e, const Each& each) {
  const Carry carry(jg, each);
  VisitEntry(jg, e, [&](EntKind kind, const TEntAttr&, const auto& r) { Record(carry, kind, r); });
}

}  // namespace vorn
