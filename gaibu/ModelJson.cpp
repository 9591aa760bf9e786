// JSON form of the model: fields by name, entities as records in reading order.
#include <vorn/Entities.h>
#include <vorn/ModelJson.h>

#include <span>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "JsonWriter.h"

namespace vorn {

namespace {

// One field of a record type: its name in the JSON text and its member.
template <class R, class M>
struct Field {
  // A view, not a copy: the name must outlive the table, which the string literals passed to F do.
  std::string_view name;
  M R::*member;
};
// Deduces the record and member types from the member pointer, so that fields of different types
// can stand side by side in one tuple without being spelled out.
template <class R, class M>
constexpr Field<R, M> F(std::string_view name, M R::*member) {
  return {name, member};
}

// Each record type once: its fields in declaration order.
constexpr auto FieldsOf(const TEntAttr*) {
  // The tuple's order is the order of the keys in the JSON text. The parameter has no name because
  // only its type counts: it selects the overload and is never dereferenced.
  return std::tuple{F("IPNo", &TEntAttr::IPNo), F("LGrp", &TEntAttr::LGrp),
                    F("Lay", &TEntAttr::Lay),   F("Col", &TEntAttr::Col),
                    F("Ltp", &TEntAttr::Ltp),   F("Wid", &TEntAttr::Wid),
                    F("Attr", &TEntAttr::Attr)};
}
// att is itself a record with a table, so it comes out as a nested object under "att" and its
// fields do not mix with those of the entity.
constexpr auto FieldsOf(const TEntLine*) {
  return std::tuple{F("att", &TEntLine::att), F("CrvNo", &TEntLine::CrvNo), F("x1", &TEntLine::x1),
                    F("y1", &TEntLine::y1),   F("x2", &TEntLine::x2),       F("y2", &TEntLine::y2)};
}
constexpr auto FieldsOf(const TEntCircle*) {
  return std::tuple{F("att", &TEntCircle::att), F("cx", &TEntCircle::cx), F("cy", &TEntCircle::cy),
                    F("cr", &TEntCircle::cr)};
}
constexpr auto FieldsOf(const TEntArc*) {
  return std::tuple{F("att", &TEntArc::att), F("cx", &TEntArc::cx), F("cy", &TEntArc::cy),
                    F("cr", &TEntArc::cr),   F("sa", &TEntArc::sa), F("ea", &TEntArc::ea),
                    F("he", &TEntArc::he),   F("ka", &TEntArc::ka)};
}
constexpr auto FieldsOf(const TEntText*) {
  return std::tuple{F("att", &TEntText::att), F("no", &TEntText::no), F("cc", &TEntText::cc),
                    F("cn", &TEntText::cn),   F("mw", &TEntText::mw), F("mh", &TEntText::mh),
                    F("md", &TEntText::md),   F("x1", &TEntText::x1), F("y1", &TEntText::y1),
                    F("x2", &TEntText::x2),   F("y2", &TEntText::y2), F("fo", &TEntText::fo),
                    F("st", &TEntText::st)};
}
constexpr auto FieldsOf(const TEntPnt*) {
  return std::tuple{F("att", &TEntPnt::att), F("px", &TEntPnt::px), F("py", &TEntPnt::py)};
}
constexpr auto FieldsOf(const TEntMark*) {
  return std::tuple{F("att", &TEntMark::att), F("px", &TEntMark::px),   F("py", &TEntMark::py),
                    F("bai", &TEntMark::bai), F("ang", &TEntMark::ang), F("cod", &TEntMark::cod)};
}
// Both parts are whole records: "lin" and "txt" become nested objects, each with an "att" of its
// own beside the "att" of the dimension.
constexpr auto FieldsOf(const TEntDim*) {
  return std::tuple{F("att", &TEntDim::att), F("lin", &TEntDim::lin), F("txt", &TEntDim::txt)};
}
constexpr auto FieldsOf(const TEntBlk*) {
  return std::tuple{F("att", &TEntBlk::att), F("px", &TEntBlk::px), F("py", &TEntBlk::py),
                    F("nam", &TEntBlk::nam)};
}
constexpr auto FieldsOf(const TEntSld2*) {
  return std::tuple{F("att", &TEntSld2::att), F("Color", &TEntSld2::Color), F("x1", &TEntSld2::x1),
                    F("y1", &TEntSld2::y1),   F("x2", &TEntSld2::x2),       F("y2", &TEntSld2::y2)};
}
constexpr auto FieldsOf(const TEntSld3*) {
  return std::tuple{F("att", &TEntSld3::att), F("Color", &TEntSld3::Color), F("x1", &TEntSld3::x1),
                    F("y1", &TEntSld3::y1),   F("x2", &TEntSld3::x2),       F("y2", &TEntSld3::y2),
                    F("x3", &TEntSld3::x3),   F("y3", &TEntSld3::y3)};
}
constexpr auto FieldsOf(const TEntSld4*) {
  return std::tuple{F("att", &TEntSld4::att), F("Color", &TEntSld4::Color), F("x1", &TEntSld4::x1),
                    F("y1", &TEntSld4::y1),   F("x2", &TEntSld4::x2),       F("y2", &TEntSld4::y2),
                    F("x3", &TEntSld4::x3),   F("y3", &TEntSld4::y3),       F("x4", &TEntSld4::x4),
                    F("y4", &TEntSld4::y4)};
}
constexpr auto FieldsOf(const TEntSldC*) {
  return std::tuple{F("att", &TEntSldC::att), F("Color", &TEntSldC::Color), F("cx", &TEntSldC::cx),
                    F("cy", &TEntSldC::cy),   F("cr", &TEntSldC::cr),       F("he", &TEntSldC::he),
                    F("ka", &TEntSldC::ka),   F("sa", &TEntSldC::sa),       F("da", &TEntSldC::da),
                    F("fl", &TEntSldC::fl)};
}
// Same fields as TEntSldC but for the last, where ri stands in place of fl.
constexpr auto FieldsOf(const TEntSldD*) {
  return std::tuple{F("att", &TEntSldD::att), F("Color", &TEntSldD::Color), F("cx", &TEntSldD::cx),
                    F("cy", &TEntSldD::cy),   F("cr", &TEntSldD::cr),       F("he", &TEntSldD::he),
                    F("ka", &TEntSldD::ka),   F("sa", &TEntSldD::sa),       F("da", &TEntSldD::da),
                    F("ri", &TEntSldD::ri)};
}
constexpr auto FieldsOf(const TMojisyu*) {
  return std::tuple{F("MjsW", &TMojisyu::MjsW), F("MjsH", &TMojisyu::MjsH),
                    F("MjsD", &TMojisyu::MjsD), F("MjsC", &TMojisyu::MjsC)};
}
constexpr auto FieldsOf(const TIndPoint*) {
  return std::tuple{F("flg", &TIndPoint::flg), F("x", &TIndPoint::x), F("y", &TIndPoint::y),
                    F("sta", &TIndPoint::sta)};
}

// True for a type that one of the FieldsOf overloads above accepts. A new record type needs its
// overload there, before this point; without one, Value takes it for a range and fails to compile
// unless it can be iterated.
template <class T>
concept Described = requires(const T* p) {
  FieldsOf(p);
};

// Declared ahead because the calls go in a circle: Fields calls Member, Member calls Value, and
// Value calls Fields again for a nested record.
template <class T>
void Member(JsonWriter& w, std::string_view name, const T& v);

// The members of a described record, each by its field table.
template <class R>
void Fields(JsonWriter& w, const R& r) {
  // The fold over the comma operator runs from left to right, so the keys are written in table
  // order.
  std::apply([&](const auto&... f) { (Member(w, f.name, r.*f.member), ...); }, FieldsOf(&r));
}

// A value: a record as an object, a range as an array, numbers, flags and texts as such.
template <class T>
void Value(JsonWriter& w, const T& v) {
  // The tests compare exact types and convert nothing. A member of another number type, such as
  // unsigned or an enum, would reach the range branch at the end and not compile; it needs a
  // branch here or a cast by the caller.
  if constexpr (Described<T>) {
    w.BeginObject();
    Fields(w, v);
    w.EndObject();
  } else if constexpr (std::is_same_v<T, bool>) {
    w.Bool(v);
  } else if constexpr (std::is_same_v<T, int>) {
    w.Int(v);
  } else if constexpr (std::is_same_v<T, double>) {
    w.Number(v);
  } else if constexpr (std::is_same_v<T, std::u16string>) {
    // Has to be tested before the range branch, since a string is a range too and would be walked
    // as single char16_t items.
    w.String(v);
  } else {
    w.BeginArray();
    // Recursion handles what the range holds: numbers give a flat array, records such as those of
    // Mojisyu an array of objects, and an empty range an empty array.
    for (const auto& item : v) Value(w, item);
    w.EndArray();
  }
}

template <class T>
void Member(JsonWriter& w, std::string_view name, const T& v) {
  w.Key(name);
  Value(w, v);
}

// The fields of the record an entry of the reading order names; nothing for an entry that
// names no record. A text is a nested object "txt": its own "no" (the text kind) would
// otherwise clash with the "no" of the entry.
void EntityFields(JsonWriter& w, const TJGdata& jg, const TEntNo& e) {
  // The generic lambda is instantiated once for each record type VisitEntry can pass, which is why
  // the choice inside it is made at compile time.
  VisitEntry(jg, e, [&](EntKind, const TEntAttr&, const auto& r) {
    // decltype(r) is a reference to const, which would never equal TEntText; decay_t strips both.
    if constexpr (std::is_same_v<std::decay_t<decltype(r)>, TEntText>) {
      Member(w, "txt", r);
    } else {
      // The fields go straight into the object the caller has opened, without a nested one: a
      // circle's entry reads yn, no, att, cx, cy, cr.
      Fields(w, r);
    }
  });
}

// Puts one entity on each line by breaking before every object and once more before the closing
// bracket, so a change to one entity changes one line of the text.
void Entities(JsonWriter& w, const TJGdata& jg) {
  w.Key("entities");
  w.BeginArray();
  for (const TEntNo& e : ReadingOrder(jg)) {
    w.LineBreak();
    w.BeginObject();
    // Written before the record is looked up. An entry that names no record still yields an object
    // with these two keys, so positions in the array match the reading order.
    Member(w, "yn", e.yn);
    Member(w, "no", e.no);
    EntityFields(w, jg, e);
    w.EndObject();
  }
  w.LineBreak();
  w.EndArray();
}

// A member of the model object, on a line of its own.
template <class T>
void Top(JsonWriter& w, std::string_view name, const T& v) {
  // The break comes before the member, so the object's closing brace needs a break of its own at
  // the end of ModelJson.
  w.LineBreak();
  Member(w, name, v);
}

}  // namespace

// Writes the pending w_ values first, then the drawing's settings, the entities and the counts, in
// a fixed key order. Records appear only through the reading order: one that no entry names shows
// up in its kind's count alone. The command lines in t_Mem and the points in t_PLine are left out.
std::string ModelJson(const TJGdata& jg) {
  JsonWriter w;
  w.BeginObject();
  // A table is possible because these members all have one type. The pair's bool makes each value
  // take the Bool branch of Value and not the Int one.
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
  // Slot 0 of the size table and of the colour table is never used.
  // Every array keeps its slot 0, unused or not, so that an index means what it means in the
  // model: Mojisyu[k] is size kind k, RGB[k] token k of "hrgb".
  Top(w, "Mojisyu", jg.Mojisyu);
  Top(w, "RGB", jg.RGB);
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
  // The whole array is written, whatever IPointN holds, so slot k of the model is always element k
  // of the JSON array.
  Top(w, "IPoints", jg.IPoints);
  Top(w, "IPointN", jg.IPointN);
  Top(w, "WidF", jg.WidF);
  Top(w, "LGrpStat", jg.LGrpStat);
  Top(w, "LGrpName", jg.LGrpName);
  Top(w, "LayStat", jg.LayStat);
  Top(w, "LayName", jg.LayName);

  Top(w, "EntN", jg.EntN);
  w.LineBreak();
  // Entities writes its own key and array, so it cannot go through Top, and the line break before
  // it is made by hand.
  Entities(w, jg);
  Top(w, "EntLineN", jg.EntLineN);
  // The pending dimension line is reading state and not an entity, so it is written here as a
  // nested object and has no place in "entities".
  Top(w, "EntSunLine", jg.EntSunLine);
  // These counts follow EntSunLine in the text, while EntLineN precedes it and therefore stands
  // outside the table.
  const std::pair<std::string_view, int> counts[] = {
      {"EntCircN", jg.EntCircN}, {"EntArcN", jg.EntArcN},   {"EntTextN", jg.EntTextN},
      {"EntPntN", jg.EntPntN},   {"EntMarkN", jg.EntMarkN}, {"EntDimN", jg.EntDimN},
      {"EntBlkN", jg.EntBlkN},   {"EntSld2N", jg.EntSld2N}, {"EntSld3N", jg.EntSld3N},
      {"EntSld4N", jg.EntSld4N}, {"EntSldCN", jg.EntSldCN}, {"EntSldEN", jg.EntSldEN},
      {"EntSldON", jg.EntSldON}, {"EntSldGN", jg.EntSldGN}};
  for (const auto& [name, v] : counts) Top(w, name, v);
  Top(w, "aCol", jg.aCol);
  Top(w, "aSCol", jg.aSCol);
  w.LineBreak();
  w.EndObject();
  return w.Text() + "\n";
}

// Writes every key whatever the outcome of the read, without line breaks between them. The two
// "first" arrays list a limited number of lines while their counts go on, so a count may exceed
// the length of its array.
std::string ReadReportJson(const TReadReport& report) {
  JsonWriter w;
  // Writes at the writer's current position, so the key has to be written just before the call. No
  // lines give an empty array.
  const auto numbers = [&w](const std::vector<int>& lines) {
    w.BeginArray();
    for (const int line : lines) w.Int(line);
    w.EndArray();
  };
  w.BeginObject();
  w.Key("status");
  // The status goes out as the enumerator's number, so renumbering the enumeration changes the
  // meaning of this text for its readers.
  w.Int(static_cast<int>(report.status));
  w.Key("lines");
  w.Int(report.lines);
  w.Key("ignored");
  w.Int(report.ignored);
  w.Key("firstIgnored");
  numbers(report.firstIgnored);
  w.Key("badNumbers");
  w.Int(report.badNumbers);
  w.Key("firstBadNumbers");
  numbers(report.firstBadNumbers);
  w.Key("recognised");
  w.Bool(report.recognised);
  w.Key("nulLine");
  w.Int(report.nulLine);
  w.EndObject();
  return w.Text() + "\n";
}

}  // namespace vorn
