// The rules by which the writer brings the values of each record kind into the forms the
// file can hold, bound once per kind: the change report walks them, and the fates of the
// records ask them whether anything changes at all. Internal to the library.
#pragma once

#include <vorn/Changes.h>
#include <vorn/Entities.h>
#include <vorn/MyFunc.h>
#include <vorn/Utf8.h>

#include <string>
#include <string_view>

#include "Rules.h"

namespace vorn::changes {

inline std::string Text(int v) {
  return std::to_string(v);
}
inline std::string Text(double v) {
  return ToUtf8(DblStr(v));
}
inline std::string Text(const std::u16string& v) {
  return ToUtf8(v);
}

// A field's name as vorn-cli dump names it, from its parts; put together only for a change.
struct Field {
  std::string_view record;  // "txt." for a text's own fields, else ""
  std::string_view prefix;  // "lin." for a dimension's line, else ""
  std::string_view name;
  std::string Name() const { return std::string(record).append(prefix).append(name); }
};

// The changes of one record, handed to each(TChangeAt) as they are found: Layer, then Kind.
template <class Each>
class Entry {
 public:
  // pos is the record's position in the reading order. A text's fields are named within its
  // "txt", as vorn-cli dump nests them.
  Entry(const TJGdata& jg, int pos, int kind, Each& each)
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

  // Every check of record r of kind: its layer, then its kind's own.
  template <class R>
  void Record(EntKind kind, const R& r) {
    Layer(r.att);
    Kind(kind, r);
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
  Each& each_;
};

}  // namespace vorn::changes
