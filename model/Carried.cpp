// The values the file carries for each record kind: what the writer writes for it and the
// reader gives back. Not carried are a point number (never written), a curve number (the file
// carries the groups, not their numbers), a block reference (never written), the line type and
// width of a text or a point's line type, the sizes and colour of a text with a size kind of
// the table, and a width where the file has no width lines.
#include <vorn/Changes.h>
#include <vorn/Entities.h>
#include <vorn/Losses.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ChangeRules.h"

namespace vorn {

namespace {

using Each = std::function<void(std::string_view, const std::string&)>;

class Carry {
 public:
  Carry(const TJGdata& jg, const Each& each) : jg_(jg), each_(each) {}

  template <class V>
  void operator()(std::string_view field, const V& v) const {
    each_(field, changes::Text(v));
  }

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
  // A solid's pen colour, and its own colour value with pen colour 10.
  void SolidColour(const TEntAttr& att, int color) const {
    (*this)("att.Col", att.Col);
    if (att.Col == 10) (*this)("Color", color);
  }
  // A text's kind and settings: its sizes and colour only with size kind 0, the free size.
  void TextSettings(const TEntText& t, bool kind) const {
    if (kind) (*this)("txt.no", t.no);
    (*this)("txt.cn", t.cn);
    if (t.cn == 0) {
      (*this)("txt.mw", t.mw);
      (*this)("txt.mh", t.mh);
      (*this)("txt.md", t.md);
      (*this)("txt.att.Col", t.att.Col);
    }
    (*this)("txt.cc", t.cc);
    (*this)("txt.fo", t.fo);
    (*this)("txt.x1", t.x1);
    (*this)("txt.y1", t.y1);
    (*this)("txt.x2", t.x2);
    (*this)("txt.y2", t.y2);
    (*this)("txt.st", t.st);
  }

 private:
  template <class V>
  void Named(std::string_view prefix, std::string_view name, const V& v) const {
    each_(std::string(prefix).append(name), changes::Text(v));
  }

  const TJGdata& jg_;
  const Each& each_;
};

void Record(const Carry& c, EntKind, const TEntLine& r) {
  c.Own(r.att, "");
  c.Pen(r.att, "", true);
  c("x1", r.x1), c("y1", r.y1), c("x2", r.x2), c("y2", r.y2);
}
void Record(const Carry& c, EntKind, const TEntCircle& r) {
  c.Own(r.att, "");
  c.Pen(r.att, "", true);
  c("cx", r.cx), c("cy", r.cy), c("cr", r.cr);
}
void Record(const Carry& c, EntKind, const TEntArc& r) {
  c.Own(r.att, "");
  c.Pen(r.att, "", true);
  c("cx", r.cx), c("cy", r.cy), c("cr", r.cr), c("sa", r.sa), c("ea", r.ea), c("he", r.he),
      c("ka", r.ka);
}
void Record(const Carry& c, EntKind, const TEntText& r) {
  c.Own(r.att, "txt.");
  c.TextSettings(r, true);
}
void Record(const Carry& c, EntKind, const TEntPnt& r) {
  c.Own(r.att, "");
  c.Pen(r.att, "", false);
  c("px", r.px), c("py", r.py);
}
void Record(const Carry& c, EntKind, const TEntMark& r) {
  c.Own(r.att, "");
  c.Pen(r.att, "", false);
  c("px", r.px), c("py", r.py), c("bai", r.bai), c("ang", r.ang), c("cod", r.cod);
}
// A dimension's colour, line type and width are its line's; its text colour is its text's.
void Record(const Carry& c, EntKind, const TEntDim& r) {
  c.Own(r.att, "");
  c("lin.att.Attr", r.lin.att.Attr);
  c.Pen(r.lin.att, "lin.", true);
  c("lin.x1", r.lin.x1), c("lin.y1", r.lin.y1), c("lin.x2", r.lin.x2), c("lin.y2", r.lin.y2);
  c.TextSettings(r.txt, false);
}
void Record(const Carry&, EntKind, const TEntBlk&) {}
void Record(const Carry& c, EntKind, const TEntSld2& r) {
  c.Own(r.att, "");
  c.SolidColour(r.att, r.Color);
  c.Width(r.att, "");
  c("x1", r.x1), c("y1", r.y1), c("x2", r.x2), c("y2", r.y2);
}
void Record(const Carry& c, EntKind, const TEntSld3& r) {
  c.Own(r.att, "");
  c.SolidColour(r.att, r.Color);
  c("x1", r.x1), c("y1", r.y1), c("x2", r.x2), c("y2", r.y2), c("x3", r.x3), c("y3", r.y3);
}
void Record(const Carry& c, EntKind, const TEntSld4& r) {
  c.Own(r.att, "");
  c.SolidColour(r.att, r.Color);
  c("x1", r.x1), c("y1", r.y1), c("x2", r.x2), c("y2", r.y2), c("x3", r.x3), c("y3", r.y3),
      c("x4", r.x4), c("y4", r.y4);
}
void Record(const Carry& c, EntKind kind, const TEntSldC& r) {
  c.Own(r.att, "");
  c.SolidColour(r.att, r.Color);
  if (kind == kSolidE) c.Width(r.att, "");
  c("cx", r.cx), c("cy", r.cy), c("cr", r.cr), c("he", r.he), c("ka", r.ka), c("sa", r.sa),
      c("da", r.da), c("fl", r.fl);
}
void Record(const Carry& c, EntKind, const TEntSldD& r) {
  c.Own(r.att, "");
  c.SolidColour(r.att, r.Color);
  c("cx", r.cx), c("cy", r.cy), c("cr", r.cr), c("he", r.he), c("ka", r.ka), c("sa", r.sa),
      c("da", r.da), c("ri", r.ri);
}

// The carried values of an entry by field.
std::map<std::string, std::string, std::less<>> CarriedOf(const TJGdata& jg, const TEntNo& e) {
  std::map<std::string, std::string, std::less<>> values;
  ForEachCarried(jg, e, [&](std::string_view field, const std::string& value) {
    values.emplace(std::string(field), value);
  });
  return values;
}

// The positions of jg's entries a write-back writes, in the order it writes them.
std::vector<int> WrittenOrder(const TJGdata& jg, TPolylines polylines) {
  std::vector<int> order, lines;
  std::vector<std::pair<int, int>> atTheEnd;  // curve number, position
  const auto entries = ReadingOrder(jg);
  for (int pos = 0; pos < static_cast<int>(entries.size()); ++pos) {
    const TEntNo e = entries[static_cast<std::size_t>(pos)];
    if (LeftOutRule(jg, e)) continue;
    const TEntLine* line = e.yn == kLine ? RecordAt<kLine>(jg, e.no) : nullptr;
    if (polylines == TPolylines::AtTheEnd && line != nullptr && line->CrvNo > 0) {
      atTheEnd.emplace_back(line->CrvNo, pos);
    } else {
      order.push_back(pos);
    }
  }
  std::stable_sort(atTheEnd.begin(), atTheEnd.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [curve, pos] : atTheEnd) order.push_back(pos);
  return order;
}

}  // namespace

std::string WrittenBackDifference(const TJGdata& jg, const TJGdata& back, TPolylines polylines) {
  std::set<std::pair<int, std::string>> changed;
  std::set<int> reshaped;
  ForEachChange(jg, polylines, [&](const TChangeAt& c) {
    changed.emplace(c.pos, c.field);
    if (c.rule == TChange::SolidCorners) reshaped.insert(c.pos);
  });
  const std::vector<int> order = WrittenOrder(jg, polylines);
  const auto entries = ReadingOrder(jg);
  const auto again = ReadingOrder(back);
  if (again.size() != order.size())
    return std::to_string(again.size()) + (again.size() == 1 ? " entry comes" : " entries come") +
           " back, not " + std::to_string(order.size());
  for (std::size_t k = 0; k < order.size(); ++k) {
    const int pos = order[k];
    const TEntNo e = entries[static_cast<std::size_t>(pos)];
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
