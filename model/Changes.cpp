// What a write-back brings back other than it stands, found by the rules the writer itself
// applies to each value it writes.
#include <vorn/Changes.h>
#include <vorn/Entities.h>
#include <vorn/Losses.h>
#include <vorn/MyFunc.h>
#include <vorn/Utf8.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <type_traits>

#include "LeftOut.h"
#include "Rules.h"

namespace vorn {

namespace {

std::string Text(int v) {
  return std::to_string(v);
}
std::string Text(double v) {
  return ToUtf8(DblStr(v));
}
std::string Text(const std::u16string& v) {
  return ToUtf8(v);
}

// The changes of one entry, handed on as they are found.
class Entry {
 public:
  // A text's fields are named within its "txt", as vorn-cli dump nests them.
  Entry(const TJGdata& jg, int pos, int kind, const std::function<void(const TChangeAt&)>& each)
      : jg_(jg), pos_(pos), kind_(kind), own_(kind == kText ? "txt." : ""), each_(each) {}

  // The value of field comes back as after: a change by rule when it differs from before.
  // Numbers are compared as the file holds them: digits beyond the fifteen are no change.
  template <class V>
  void Check(TChange rule, std::string_view field, const V& before, const V& after) {
    if (before == after) return;
    const std::string b = Text(before), a = Text(after);
    if (b == a) return;
    each_(TChangeAt{pos_, kind_, rule, std::string(field), b, a});
  }

  // The attributes every kind writes: layer group, layer, flags; and the point number, which
  // no kind writes. prefix names the record ("" or "lin.").
  void Common(const TEntAttr& att, std::string_view prefix) {
    const std::string p = own_ + std::string(prefix);
    Check(TChange::PointNumber, p + "att.IPNo", att.IPNo, 0);
    Check(TChange::Flags, p + "att.Attr", att.Attr, rules::AttrBits(att.Attr));
  }
  void Layer(const TEntAttr& att) {
    Check(TChange::Layer, own_ + "att.LGrp", att.LGrp, rules::LayerReadBack(att.LGrp));
    Check(TChange::Layer, own_ + "att.Lay", att.Lay, rules::LayerReadBack(att.Lay));
  }
  // The width of the kinds that write one.
  void Width(const TEntAttr& att, std::string_view prefix) {
    const std::string field = std::string(prefix) + "att.Wid";
    if (!jg_.WidF) {
      Check(TChange::WidthUnwritten, field, att.Wid, 0);
    } else {
      Check(TChange::Width, field, att.Wid, rules::LineWidth(att.Wid, jg_.CurWid));
    }
  }
  // Size kind, sizes and text colour, base point and font of a text or a dimension's text.
  void TextSettings(const TEntText& t) {
    const rules::TextSize z = rules::TextSizeOr({t.cn, t.mw, t.mh, t.md, t.att.Col}, jg_);
    Check(TChange::SizeKind, "txt.cn", t.cn, z.kind);
    if (z.kind == 0 && t.cn != 0) {
      Check(TChange::SizeKind, "txt.mw", t.mw, z.w);
      Check(TChange::SizeKind, "txt.mh", t.mh, z.h);
      Check(TChange::SizeKind, "txt.md", t.md, z.d);
      Check(TChange::SizeKind, "txt.att.Col", t.att.Col, z.col);
    }
    Check(TChange::BasePoint, "txt.cc", t.cc, rules::BasePoint(t.cc));
    Check(TChange::Font, "txt.fo", t.fo, rules::FontOr(t.fo, jg_.CurFont));
  }
  void SolidColour(const TEntAttr& att, int color) {
    if (att.Col == 10) Check(TChange::SolidColour, "Color", color, rules::SolidColour(color));
  }

  // ---- One check per record type, after its layer. Lines, circles, arcs and points carry
  // nothing the writer changes beyond their attributes and width.
  template <class R>
  void Kind(EntKind, const R& r) {
    Common(r.att, "");
    Width(r.att, "");
  }
  void Kind(EntKind, const TEntText& r) {
    Common(r.att, "");
    Check(TChange::TextKind, "txt.no", r.no, rules::TextKindNo(r.no));
    TextSettings(r);
  }
  void Kind(EntKind, const TEntMark& r) {
    Common(r.att, "");
    Width(r.att, "");
    Check(TChange::MarkScale, "bai", r.bai, rules::RatioOrOne(r.bai));
    Check(TChange::MarkCode, "cod", r.cod, rules::MarkCode(r.cod));
  }
  void Kind(EntKind, const TEntDim& r) {
    Common(r.att, "");
    Common(r.lin.att, "lin.");
    Width(r.lin.att, "lin.");
    TextSettings(r.txt);
    const TEntLine& l = r.lin;
    Check(TChange::DimText, "txt.st", r.txt.st, rules::DimText(r.txt.st, l.x1, l.y1, l.x2, l.y2));
  }
  void Kind(EntKind, const TEntBlk&) {}
  void Kind(EntKind, const TEntSld2& r) {
    Common(r.att, "");
    SolidColour(r.att, r.Color);
    Width(r.att, "");
  }
  void Kind(EntKind, const TEntSld3& r) {
    Common(r.att, "");
    SolidColour(r.att, r.Color);
  }
  void Kind(EntKind, const TEntSld4& r) {
    Common(r.att, "");
    SolidColour(r.att, r.Color);
    const rules::SolidCorners kept =
        rules::Solid4Corners({{{r.x1, r.y1}, {r.x2, r.y2}, {r.x3, r.y3}, {r.x4, r.y4}}});
    if (kept.count == 3) Check(TChange::SolidCorners, "yn", int{kSolid4}, int{kSolid3});
  }
  void Kind(EntKind kind, const TEntSldC& r) {
    Common(r.att, "");
    SolidColour(r.att, r.Color);
    if (kind == kSolidE) Width(r.att, "");
  }
  void Kind(EntKind, const TEntSldD& r) {
    Common(r.att, "");
    SolidColour(r.att, r.Color);
  }

 private:
  const TJGdata& jg_;
  int pos_;
  int kind_;
  std::string own_;
  const std::function<void(const TChangeAt&)>& each_;
};

// The group number each entry comes back with, by position: the groups are numbered by the
// "pl" lines the write-back writes, in their order; 0 for an entry written alone.
std::vector<int> GroupsWritten(const TJGdata& jg, TPolylines polylines) {
  const int n = static_cast<int>(ReadingOrder(jg).size());
  std::vector<int> groups(static_cast<std::size_t>(n), 0);
  if (polylines == TPolylines::Apart) return groups;
  if (polylines == TPolylines::AtTheEnd) {
    // One group per curve number, in the order of the numbers.
    std::map<int, std::vector<int>> byCurve;
    for (int pos = 0; pos < n; ++pos) {
      if (const TEntLine* line = rules::GroupLine(jg, pos)) byCurve[line->CrvNo].push_back(pos);
    }
    int number = 0;
    for (const auto& [curve, positions] : byCurve) {
      ++number;
      for (const int pos : positions) groups[static_cast<std::size_t>(pos)] = number;
    }
    return groups;
  }
  int number = 0;
  for (int pos = 0; pos < n; ++pos) {
    if (rules::GroupLine(jg, pos) == nullptr) continue;
    if (!rules::ContinuesGroup(jg, pos, {-1, -1, -1, -1, -1})) ++number;
    groups[static_cast<std::size_t>(pos)] = number;
  }
  return groups;
}

}  // namespace

std::string_view ChangeName(TChange rule) {
  static constexpr std::string_view kNames[kChangeRules] = {
      "SizeKind", "Font",           "Flags",       "MarkScale",   "MarkCode",
      "Width",    "WidthUnwritten", "BasePoint",   "SolidColour", "TextKind",
      "DimText",  "Polyline",       "PointNumber", "Layer",       "SolidCorners"};
  const int i = static_cast<int>(rule);
  return i >= 0 && i < kChangeRules ? kNames[i] : std::string_view();
}

int TChangeReport::Count(TChange rule) const {
  const int i = static_cast<int>(rule);
  return i >= 0 && i < kChangeRules ? byRule[static_cast<std::size_t>(i)] : 0;
}

void ForEachChange(const TJGdata& jg, TPolylines polylines,
                   const std::function<void(const TChangeAt&)>& each) {
  // A polyline comes back as it stands when all its lines come back in one group, in place.
  const std::vector<int> written = GroupsWritten(jg, polylines);
  const auto groupOf = [&](int pos) { return written[static_cast<std::size_t>(pos)]; };
  std::map<int, std::set<int>> groupsOfCurve;
  const auto order = ReadingOrder(jg);
  const int n = static_cast<int>(order.size());
  for (int pos = 0; pos < n; ++pos) {
    if (const TEntLine* line = rules::GroupLine(jg, pos))
      groupsOfCurve[line->CrvNo].insert(groupOf(pos));
  }
  for (int pos = 0; pos < n; ++pos) {
    const TEntNo e = order[static_cast<std::size_t>(pos)];
    VisitEntry(jg, e, [&](EntKind kind, const TEntAttr& att, const auto& r) {
      if (leftout::Rule(kind, r)) return;
      Entry entry(jg, pos, kind, each);
      entry.Layer(att);
      entry.Kind(kind, r);
      if constexpr (std::is_same_v<std::decay_t<decltype(r)>, TEntLine>) {
        if (r.CrvNo <= 0) return;
        const std::set<int>& groups = groupsOfCurve.at(r.CrvNo);
        if (polylines == TPolylines::AtTheEnd || groups.size() != 1 || *groups.begin() == 0)
          entry.Check(TChange::Polyline, "CrvNo", r.CrvNo, groupOf(pos));
      }
    });
  }
}

TChangeReport FindChanges(const TJGdata& jg, TPolylines polylines) {
  TChangeReport report;
  int last = -1;
  ForEachChange(jg, polylines, [&](const TChangeAt& c) {
    ++report.byRule[static_cast<std::size_t>(c.rule)];
    if (c.pos != last) ++report.changed;
    last = c.pos;
    if (report.first.size() < TChangeReport::kListed) report.first.push_back(c);
  });
  return report;
}

}  // namespace vorn
