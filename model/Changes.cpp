// What a write-back brings back other than it stands, found by the rules the writer itself
// applies to each value it writes.
#include <vorn/Changes.h>
#include <vorn/Entities.h>
#include <vorn/Losses.h>
#include <vorn/MyFunc.h>
#include <vorn/Utf8.h>

#include <algorithm>
#include <string>
#include <type_traits>

#include "ModelInternals.h"
#include "Pieces.h"
#include "PlannedChanges.h"
#include "Rules.h"
#include "WritePlan.h"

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

// A field's name as vorn-cli dump names it, from its parts; put together only for a change.
struct Field {
  std::string_view record;  // "txt." for a text's own fields, else ""
  std::string_view prefix;  // "lin." for a dimension's line, else ""
  std::string_view name;
  std::string Name() const { return std::string(record).append(prefix).append(name); }
};

// The changes of one entry, handed on as they are found.
class Entry {
 public:
  // A text's fields are named within its "txt", as vorn-cli dump nests them.
  Entry(const TJGdata& jg, int pos, int kind, const std::function<void(const TChangeAt&)>& each)
      : jg_(jg), pos_(pos), kind_(kind), own_(kind == kText ? "txt." : ""), each_(each) {}

  // The value of field comes back as after: a change by rule when it differs from before.
  // Numbers are compared as the file holds them: digits beyond the fifteen are no change.
  template <class V>
  void Check(TChange rule, const Field& field, const V& before, const V& after) {
    if (before == after) return;
    const std::string b = Text(before), a = Text(after);
    if (b == a) return;
    each_(TChangeAt{pos_, kind_, rule, field.Name(), b, a});
  }
  template <class V>
  void Check(TChange rule, std::string_view field, const V& before, const V& after) {
    Check(rule, Field{{}, {}, field}, before, after);
  }

  // The attributes every kind writes: layer group, layer, flags; and the point number, which
  // no kind writes. prefix names the record ("" or "lin.").
  void Common(const TEntAttr& att, std::string_view prefix) {
    Check(TChange::PointNumber, Field{own_, prefix, "att.IPNo"}, att.IPNo, 0);
    Check(TChange::Flags, Field{own_, prefix, "att.Attr"}, att.Attr, rules::AttrBits(att.Attr));
  }
  void Layer(const TEntAttr& att) {
    Check(TChange::Layer, Field{own_, {}, "att.LGrp"}, att.LGrp, rules::LayerReadBack(att.LGrp));
    Check(TChange::Layer, Field{own_, {}, "att.Lay"}, att.Lay, rules::LayerReadBack(att.Lay));
  }
  // The width of the kinds that write one.
  void Width(const TEntAttr& att, std::string_view prefix) {
    const Field field{{}, prefix, "att.Wid"};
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
    // Only a blank text is filled in; the others come back as they stand.
    if (IsBlank(r.txt.st))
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
  std::string_view own_;
  const std::function<void(const TChangeAt&)>& each_;
};

// The curve numbers whose lines do not all come back in one group, in place, in order: each
// line of a curve after the rest, every line apart, or the lines of one curve in several
// groups.
std::vector<int> CurvesSplit(const TJGdata& jg, TPolylines polylines,
                             const std::vector<std::uint8_t>& plan) {
  std::vector<int> curves;
  const auto order = ReadingOrder(jg);
  // In place, a curve is split when more than one group opens on it.
  const std::uint8_t counted = polylines == TPolylines::InPlace ? kOpens : 0;
  for (std::size_t pos = 0; pos < plan.size(); ++pos) {
    if (counted != 0 && (plan[pos] & counted) != 0) {
      curves.push_back(RecordAt<kLine>(jg, order[pos].no)->CrvNo);
    } else if (counted == 0) {
      if (const TEntLine* line = rules::GroupLine(jg, static_cast<int>(pos)))
        curves.push_back(line->CrvNo);
    }
  }
  std::sort(curves.begin(), curves.end());
  if (counted == 0) {
    curves.erase(std::unique(curves.begin(), curves.end()), curves.end());
    return curves;
  }
  std::vector<int> split;
  for (std::size_t k = 1; k < curves.size(); ++k) {
    if (curves[k] == curves[k - 1] && (split.empty() || split.back() != curves[k]))
      split.push_back(curves[k]);
  }
  return split;
}

// The changes of the positions of the reading order, in order.
class Walk {
 public:
  Walk(const TJGdata& jg, TPolylines polylines, const std::vector<std::uint8_t>& plan)
      : jg_(jg), polylines_(polylines), plan_(plan), split_(CurvesSplit(jg, polylines, plan)) {}

  // The positions [from, to); opened is the number of groups opened before from.
  void Over(std::size_t from, std::size_t to, int opened,
            const std::function<void(const TChangeAt&)>& each) const {
    const auto order = ReadingOrder(jg_);
    for (std::size_t pos = from; pos < to; ++pos) {
      const std::uint8_t planned = plan_[pos];
      if ((planned & kOpens) != 0) ++opened;
      if ((planned & kLeftOut) != 0) continue;
      VisitEntry(jg_, order[pos], [&](EntKind kind, const TEntAttr& att, const auto& r) {
        Entry entry(jg_, static_cast<int>(pos), kind, each);
        entry.Layer(att);
        entry.Kind(kind, r);
        if constexpr (std::is_same_v<std::decay_t<decltype(r)>, TEntLine>) {
          // A polyline comes back as it stands when all its lines come back in one group;
          // else each line comes back with the number of the group it is written in (0 for
          // none), the groups numbered by the "pl" lines of the write-back in their order.
          if (r.CrvNo > 0 && std::binary_search(split_.begin(), split_.end(), r.CrvNo))
            entry.Check(TChange::Polyline, "CrvNo", r.CrvNo, GroupWritten(planned, r, opened));
        }
      });
    }
  }

  // The groups opened before each of the positions cut.
  std::vector<int> OpenedBefore(const std::vector<std::size_t>& cuts) const {
    std::vector<int> opened(cuts.size(), 0);
    int count = 0;
    std::size_t pos = 0;
    for (std::size_t j = 1; j < cuts.size(); ++j) {
      for (; pos < cuts[j - 1]; ++pos) count += (plan_[pos] & kOpens) != 0 ? 1 : 0;
      opened[j] = count;
    }
    return opened;
  }

 private:
  int GroupWritten(std::uint8_t planned, const TEntLine& r, int opened) const {
    switch (polylines_) {
      case TPolylines::InPlace:
        return (planned & kInGroup) != 0 ? opened : 0;
      case TPolylines::AtTheEnd:
        // After the rest, the groups go in the order of their curve numbers.
        return static_cast<int>(std::lower_bound(split_.begin(), split_.end(), r.CrvNo) -
                                split_.begin()) +
               1;
      case TPolylines::Apart:
        break;
    }
    return 0;
  }

  const TJGdata& jg_;
  TPolylines polylines_;
  const std::vector<std::uint8_t>& plan_;
  std::vector<int> split_;  // in order
};

// Counts a change into report.
void Count(TChangeReport& report, int& last, const TChangeAt& c) {
  ++report.byRule[static_cast<std::size_t>(c.rule)];
  if (c.pos != last) ++report.changed;
  last = c.pos;
  if (report.first.size() < TChangeReport::kListed) report.first.push_back(c);
}

// Reports of fewer positions are found whole.
constexpr std::size_t kReportThreshold = 50000;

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

void ForEachChange(const TJGdata& jg, TPolylines polylines, const std::vector<std::uint8_t>& plan,
                   const std::function<void(const TChangeAt&)>& each) {
  Walk(jg, polylines, plan).Over(0, plan.size(), 0, each);
}

void ForEachChange(const TJGdata& jg, TPolylines polylines,
                   const std::function<void(const TChangeAt&)>& each) {
  ForEachChange(jg, polylines, PlanOf(jg, FindFates(jg), polylines), each);
}

TChangeReport FindChanges(const TJGdata& jg, TPolylines polylines,
                          const std::vector<std::uint8_t>& plan) {
  const Walk walk(jg, polylines, plan);
  const auto cuts = pieces::Ends(plan.size(), TModelInternals::PieceEntities(jg), kReportThreshold,
                                 0, jg.MaxThreads);
  const std::vector<int> opened = walk.OpenedBefore(cuts);
  std::vector<TChangeReport> parts(cuts.size());
  pieces::Run(cuts.size(), jg.MaxThreads, [&](std::size_t j) {
    int last = -1;
    walk.Over(j == 0 ? 0 : cuts[j - 1], cuts[j], opened[j],
              [&](const TChangeAt& c) { Count(parts[j], last, c); });
  });
  // Positions of different pieces differ, so the entries changed add up.
  TChangeReport report;
  for (TChangeReport& part : parts) {
    report.changed += part.changed;
    for (int r = 0; r < kChangeRules; ++r)
      report.byRule[static_cast<std::size_t>(r)] += part.byRule[static_cast<std::size_t>(r)];
    for (TChangeAt& c : part.first) {
      if (report.first.size() < TChangeReport::kListed) report.first.push_back(std::move(c));
    }
  }
  return report;
}

TChangeReport FindChanges(const TJGdata& jg, TPolylines polylines) {
  return FindChanges(jg, polylines, PlanOf(jg, FindFates(jg), polylines));
}

std::vector<std::uint8_t> PlanOf(const TJGdata& jg, const TFates& fates, TPolylines polylines) {
  return WritePlan(jg, fates, polylines == TPolylines::InPlace, {-1, -1, -1, -1, -1});
}

}  // namespace vorn
