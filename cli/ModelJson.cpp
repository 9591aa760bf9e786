// JSON form of the model: fields by name, entities as records in reading order.
#include "ModelJson.h"

#include <cstddef>
#include <string_view>
#include <type_traits>
#include <utility>

#include "JsonWriter.h"

namespace vorn::cli {

namespace {

void Member(JsonWriter& w, std::string_view name, double v) {
  w.Key(name);
  w.Number(v);
}

void Member(JsonWriter& w, std::string_view name, int v) {
  w.Key(name);
  w.Int(v);
}

// Without this overload a bool would be promoted to int and come out as 1 or 0 instead of true or
// false.
void Member(JsonWriter& w, std::string_view name, bool v) {
  w.Key(name);
  w.Bool(v);
}

void Member(JsonWriter& w, std::string_view name, const std::u16string& v) {
  w.Key(name);
  w.String(v);
}

// Writes a flat array from slot 0 on, so an index in the JSON is the index in the model. Elements
// other than texts and ints go to Number, so they must convert to double.
template <class Array>
void ArrayMember(JsonWriter& w, std::string_view name, const Array& a) {
  w.Key(name);
  w.BeginArray();
  for (const auto& v : a) {
    if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::u16string>) {
      w.String(v);
    } else if constexpr (std::is_same_v<std::decay_t<decltype(v)>, int>) {
      w.Int(v);
    } else {
      w.Number(v);
    }
  }
  w.EndArray();
}

// The attributes form an object of their own under "att", which keeps their names apart from the
// fields of the record around them. The values go out as stored.
void Attr(JsonWriter& w, const TEntAttr& a) {
  w.Key("att");
  w.BeginObject();
  Member(w, "IPNo", a.IPNo);
  Member(w, "LGrp", a.LGrp);
  Member(w, "Lay", a.Lay);
  Member(w, "Col", a.Col);
  Member(w, "Ltp", a.Ltp);
  Member(w, "Wid", a.Wid);
  Member(w, "Attr", a.Attr);
  w.EndObject();
}

// Serves the line entities, the line inside a dimension and EntSunLine, so a field added here
// appears in all three places. The caller opens and closes the object.
void LineFields(JsonWriter& w, const TEntLine& e) {
  Attr(w, e.att);
  Member(w, "CrvNo", e.CrvNo);
  Member(w, "x1", e.x1);
  Member(w, "y1", e.y1);
  Member(w, "x2", e.x2);
  Member(w, "y2", e.y2);
}

// Writes into the object that TextObject has opened; called straight from an entry, its "no" would
// repeat the entry's key.
void TextFields(JsonWriter& w, const TEntText& e) {
  Attr(w, e.att);
  Member(w, "no", e.no);
  Member(w, "cc", e.cc);
  Member(w, "cn", e.cn);
  Member(w, "mw", e.mw);
  Member(w, "mh", e.mh);
  Member(w, "md", e.md);
  Member(w, "x1", e.x1);
  Member(w, "y1", e.y1);
  Member(w, "x2", e.x2);
  Member(w, "y2", e.y2);
  Member(w, "fo", e.fo);
  Member(w, "st", e.st);
}

// A text record as a nested object: its own "no" (the text kind) would otherwise clash with
// the "no" of the reading-order entry.
void TextObject(JsonWriter& w, const TEntText& e) {
  w.Key("txt");
  w.BeginObject();
  TextFields(w, e);
  w.EndObject();
}

// Shared by kSolidC and kSolidE, whose records lie in separate arrays; only the "yn" of the entry
// tells them apart in the output.
void SldCFields(JsonWriter& w, const TEntSldC& e) {
  Attr(w, e.att);
  Member(w, "Color", e.Color);
  Member(w, "cx", e.cx);
  Member(w, "cy", e.cy);
  Member(w, "cr", e.cr);
  Member(w, "he", e.he);
  Member(w, "ka", e.ka);
  Member(w, "sa", e.sa);
  Member(w, "da", e.da);
  Member(w, "fl", e.fl);
}

// Shared by kSolidO and kSolidG. The fields match those of SldCFields up to "da", but the last is
// "ri" in place of "fl".
void SldDFields(JsonWriter& w, const TEntSldD& e) {
  Attr(w, e.att);
  Member(w, "Color", e.Color);
  Member(w, "cx", e.cx);
  Member(w, "cy", e.cy);
  Member(w, "cr", e.cr);
  Member(w, "he", e.he);
  Member(w, "ka", e.ka);
  Member(w, "sa", e.sa);
  Member(w, "da", e.da);
  Member(w, "ri", e.ri);
}

// The record an entry names, or nullptr when the entry is out of its array's range.
template <class T>
const T* Record(const std::vector<T>& a, int n, int no) {
  // The stored count and the vector's size are separate values, so both bound the index. With n =
  // 5 and three elements, no = 3 gives nullptr although it is below n.
  if (no < 0 || no >= n || static_cast<std::size_t>(no) >= a.size()) return nullptr;
  return &a[static_cast<std::size_t>(no)];
}

// The fields of the record an entry of the reading order names; nothing for an entry that
// names no record.
void EntityFields(JsonWriter& w, const TJGdata& jg, const TEntNo& e) {
  // The kind chooses the array, and e.no is an index into that array, not into the reading order.
  // Each case must pair an array with its own count, or Record checks against the wrong bound.
  switch (e.yn) {
    case kLine:
      if (const auto* r = Record(jg.EntLine, jg.EntLineN, e.no)) LineFields(w, *r);
      break;
    case kCircle:
      if (const auto* r = Record(jg.EntCirc, jg.EntCircN, e.no)) {
        Attr(w, r->att);
        Member(w, "cx", r->cx);
        Member(w, "cy", r->cy);
        Member(w, "cr", r->cr);
      }
      break;
    case kArc:
      if (const auto* r = Record(jg.EntArc, jg.EntArcN, e.no)) {
        Attr(w, r->att);
        Member(w, "cx", r->cx);
        Member(w, "cy", r->cy);
        Member(w, "cr", r->cr);
        Member(w, "sa", r->sa);
        Member(w, "ea", r->ea);
        Member(w, "he", r->he);
        Member(w, "ka", r->ka);
      }
      break;
    case kText:
      if (const auto* r = Record(jg.EntText, jg.EntTextN, e.no)) TextObject(w, *r);
      break;
    case kPoint:
      if (const auto* r = Record(jg.EntPnt, jg.EntPntN, e.no)) {
        Attr(w, r->att);
        Member(w, "px", r->px);
        Member(w, "py", r->py);
      }
      break;
    case kMark:
      if (const auto* r = Record(jg.EntMark, jg.EntMarkN, e.no)) {
        Attr(w, r->att);
        Member(w, "px", r->px);
        Member(w, "py", r->py);
        Member(w, "bai", r->bai);
        Member(w, "ang", r->ang);
        Member(w, "cod", r->cod);
      }
      break;
    case kDim:
      if (const auto* r = Record(jg.EntDim, jg.EntDimN, e.no)) {
        Attr(w, r->att);
        // The line and the text of a dimension each bring their own "att", so they are nested as
        // "lin" and "txt" beside the dimension's attributes.
        w.Key("lin");
        w.BeginObject();
        LineFields(w, r->lin);
        w.EndObject();
        TextObject(w, r->txt);
      }
      break;
    case kBlock:
      if (const auto* r = Record(jg.EntBlk, jg.EntBlkN, e.no)) {
        Attr(w, r->att);
        Member(w, "px", r->px);
        Member(w, "py", r->py);
        Member(w, "nam", r->nam);
      }
      break;
    case kSolid2:
      if (const auto* r = Record(jg.EntSld2, jg.EntSld2N, e.no)) {
        Attr(w, r->att);
        Member(w, "Color", r->Color);
        Member(w, "x1", r->x1);
        Member(w, "y1", r->y1);
        Member(w, "x2", r->x2);
        Member(w, "y2", r->y2);
      }
      break;
    case kSolid3:
      if (const auto* r = Record(jg.EntSld3, jg.EntSld3N, e.no)) {
        Attr(w, r->att);
        Member(w, "Color", r->Color);
        Member(w, "x1", r->x1);
        Member(w, "y1", r->y1);
        Member(w, "x2", r->x2);
        Member(w, "y2", r->y2);
        Member(w, "x3", r->x3);
        Member(w, "y3", r->y3);
      }
      break;
    case kSolid4:
      if (const auto* r = Record(jg.EntSld4, jg.EntSld4N, e.no)) {
        Attr(w, r->att);
        Member(w, "Color", r->Color);
        Member(w, "x1", r->x1);
        Member(w, "y1", r->y1);
        Member(w, "x2", r->x2);
        Member(w, "y2", r->y2);
        Member(w, "x3", r->x3);
        Member(w, "y3", r->y3);
        Member(w, "x4", r->x4);
        Member(w, "y4", r->y4);
      }
      break;
    case kSolidC:
      if (const auto* r = Record(jg.EntSldC, jg.EntSldCN, e.no)) SldCFields(w, *r);
      break;
    case kSolidE:
      if (const auto* r = Record(jg.EntSldE, jg.EntSldEN, e.no)) SldCFields(w, *r);
      break;
    case kSolidO:
      if (const auto* r = Record(jg.EntSldO, jg.EntSldON, e.no)) SldDFields(w, *r);
      break;
    case kSolidG:
      if (const auto* r = Record(jg.EntSldG, jg.EntSldGN, e.no)) SldDFields(w, *r);
      break;
    // An unknown kind adds no fields, but Entities has already written "yn" and "no", so the entry
    // still shows in the output.
    default:
      break;
  }
}

void Entities(JsonWriter& w, const TJGdata& jg) {
  w.Key("entities");
  w.BeginArray();
  // The smaller of EntN and the vector's size ends the loop: with EntN = 5 and three entries,
  // three objects are written, while the "EntN" member still says 5.
  for (int i = 0; i < jg.EntN && static_cast<std::size_t>(i) < jg.EntNo.size(); ++i) {
    const TEntNo& e = jg.EntNo[static_cast<std::size_t>(i)];
    // Each entity gets a line of its own; the comma after the previous one stays at the end of
    // that line.
    w.LineBreak();
    w.BeginObject();
    Member(w, "yn", e.yn);
    Member(w, "no", e.no);
    EntityFields(w, jg, e);
    w.EndObject();
  }
  // Puts the closing bracket on its own line, also when there are no entities.
  w.LineBreak();
  w.EndArray();
}

// A member of the model object, on a line of its own.
template <class T>
void Top(JsonWriter& w, std::string_view name, const T& v) {
  w.LineBreak();
  // A u16string is a class too, but must go out as one text and not as an array of character
  // codes; other class types are taken for arrays of plain values.
  if constexpr (std::is_class_v<T> && !std::is_same_v<T, std::u16string>) {
    ArrayMember(w, name, v);
  } else {
    Member(w, name, v);
  }
}

}  // namespace

// Builds the whole text in memory, in the fixed order of the calls below. The writer places the
// commas, so a member can be added or moved without touching its neighbours. Each name must occur
// once, since nothing checks for a repeated key.
std::string ModelJson(const TJGdata& jg) {
  JsonWriter w;
  w.BeginObject();
  const std::pair<std::string_view, bool> flags[] = {
      {"w_FlgLGrp", jg.w_FlgLGrp}, {"w_FlgLay", jg.w_FlgLay},   {"w_FlgCol", jg.w_FlgCol},
      {"w_FlgLtp", jg.w_FlgLtp},   {"w_FlgWid", jg.w_FlgWid},   {"w_FlgMjs", jg.w_FlgMjs},
      {"w_FlgMbs", jg.w_FlgMbs},   {"w_FlgFont", jg.w_FlgFont}, {"w_FlgPCol", jg.w_FlgPCol},
      {"w_FlgSCol", jg.w_FlgSCol}};
  for (const auto& [name, v] : flags) Top(w, name, v);
  Top(w, "w_IPNo", jg.w_IPNo);
  Top(w, "w_LGrp", jg.w_LGrp);
  Top(w, "w_Lay", jg.w_Lay);
  Top(w, "w_Col", jg.w_Col);
  Top(w, "w_Ltp", jg.w_Ltp);
  Top(w, "w_Wid", jg.w_Wid);
  Top(w, "w_Mjs", jg.w_Mjs);
  Top(w, "w_MjsW", jg.w_MjsW);
  Top(w, "w_MjsH", jg.w_MjsH);
  Top(w, "w_MjsD", jg.w_MjsD);
  Top(w, "w_MjsC", jg.w_MjsC);
  Top(w, "w_Mbs", jg.w_Mbs);
  Top(w, "w_Font", jg.w_Font);
  Top(w, "w_Attr", jg.w_Attr);
  Top(w, "w_CrvNo", jg.w_CrvNo);
  Top(w, "w_CrvFl", jg.w_CrvFl);
  Top(w, "w_DimFl", jg.w_DimFl);
  Top(w, "w_PtCol", jg.w_PtCol);
  Top(w, "w_SlCol", jg.w_SlCol);

  Top(w, "MojiCode", jg.MojiCode);
  Top(w, "Jikukaku", jg.Jikukaku);
  Top(w, "ZumenFile", jg.ZumenFile);
  Top(w, "LGrpScale", jg.LGrpScale);
  Top(w, "ZumenXsize", jg.ZumenXsize);
  Top(w, "ZumenYsize", jg.ZumenYsize);
  // The elements are records, which ArrayMember cannot write, so the break, key and array are
  // spelled out here.
  w.LineBreak();
  w.Key("Mojisyu");
  w.BeginArray();
  // Slot 0 is left out, so Mojisyu[1] is element 0 in the JSON and Mojisyu[10] is element 9. The
  // bound is fixed, so the array must have at least eleven slots.
  for (std::size_t k = 1; k <= 10; ++k) {
    const TMojisyu& m = jg.Mojisyu[k];
    w.BeginObject();
    Member(w, "MjsW", m.MjsW);
    Member(w, "MjsH", m.MjsH);
    Member(w, "MjsD", m.MjsD);
    Member(w, "MjsC", m.MjsC);
    w.EndObject();
  }
  w.EndArray();
  w.LineBreak();
  w.Key("RGB");
  w.BeginArray();
  // Starts at slot 1 like Mojisyu, which is why Top does not serve here: it would write slot 0 as
  // well. RGB[1] becomes element 0.
  for (std::size_t k = 1; k < jg.RGB.size(); ++k) w.Int(jg.RGB[k]);
  w.EndArray();
  Top(w, "Zusun", jg.Zusun);
  Top(w, "AreaX1", jg.AreaX1);
  Top(w, "AreaY1", jg.AreaY1);
  Top(w, "AreaX2", jg.AreaX2);
  Top(w, "AreaY2", jg.AreaY2);
  Top(w, "CurLGrp", jg.CurLGrp);
  Top(w, "CurLay", jg.CurLay);
  Top(w, "CurCol", jg.CurCol);
  Top(w, "CurLtp", jg.CurLtp);
  Top(w, "CurWid", jg.CurWid);
  Top(w, "CurMjs", jg.CurMjs);
  Top(w, "CurMjsW", jg.CurMjsW);
  Top(w, "CurMjsH", jg.CurMjsH);
  Top(w, "CurMjsD", jg.CurMjsD);
  Top(w, "CurMjsC", jg.CurMjsC);
  Top(w, "CurFont", jg.CurFont);
  w.LineBreak();
  w.Key("IPoints");
  w.BeginArray();
  // Every point is written, whatever IPointN says; that count follows as a member of its own and
  // does not bound the loop.
  for (const TIndPoint& p : jg.IPoints) {
    w.BeginObject();
    Member(w, "flg", p.flg);
    Member(w, "x", p.x);
    Member(w, "y", p.y);
    Member(w, "sta", p.sta);
    w.EndObject();
  }
  w.EndArray();
  Top(w, "IPointN", jg.IPointN);
  Top(w, "WidF", jg.WidF);
  Top(w, "LGrpStat", jg.LGrpStat);
  Top(w, "LGrpName", jg.LGrpName);
  Top(w, "LayStat", jg.LayStat);
  Top(w, "LayName", jg.LayName);

  Top(w, "EntN", jg.EntN);
  // Entities writes its key without asking for a break, unlike Top, so the break is asked for
  // here.
  w.LineBreak();
  Entities(w, jg);
  Top(w, "EntLineN", jg.EntLineN);
  w.LineBreak();
  w.Key("EntSunLine");
  // A single record held in the model itself, not named by the reading order; it is written for
  // every model, with no range check.
  w.BeginObject();
  LineFields(w, jg.EntSunLine);
  w.EndObject();
  // The counts go out as stored, not counted from the entries written above. A record that no
  // entry names is thus counted here without appearing under "entities".
  const std::pair<std::string_view, int> counts[] = {
      {"EntCircN", jg.EntCircN}, {"EntArcN", jg.EntArcN},   {"EntTextN", jg.EntTextN},
      {"EntPntN", jg.EntPntN},   {"EntMarkN", jg.EntMarkN}, {"EntDimN", jg.EntDimN},
      {"EntBlkN", jg.EntBlkN},   {"EntSld2N", jg.EntSld2N}, {"EntSld3N", jg.EntSld3N},
      {"EntSld4N", jg.EntSld4N}, {"EntSldCN", jg.EntSldCN}, {"EntSldEN", jg.EntSldEN},
      {"EntSldON", jg.EntSldON}, {"EntSldGN", jg.EntSldGN}};
  for (const auto& [name, v] : counts) Top(w, name, v);
  Top(w, "aCol", jg.aCol);
  Top(w, "aSCol", jg.aSCol);
  // Sets the closing brace on its own line; EndObject writes the pending break first.
  w.LineBreak();
  w.EndObject();
  // The last line end is added by hand, because a break asked of the writer appears only before
  // something that follows.
  return w.Text() + "\n";
}

}  // namespace vorn::cli
