// JSON form of the model: fields by name, entities as records in reading order.
#include <vorn/Attributes.h>
#include <vorn/Entities.h>
#include <vorn/Fields.h>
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
  std::string_view name;
  M R::*member;
};
template <class R, class M>
constexpr Field<R, M> F(std::string_view name, M R::*member) {
  return {name, member};
}

// The helpers of the model that are no entity records, each once: its fields in declaration
// order. The entity records' fields come from their description (<vorn/Fields.h>).
constexpr const auto& FieldsOf(const TEntAttr*) {
  return kAttrFields;
}
constexpr auto FieldsOf(const TMojisyu*) {
  return std::tuple{F("MjsW", &TMojisyu::MjsW), F("MjsH", &TMojisyu::MjsH),
                    F("MjsD", &TMojisyu::MjsD), F("MjsC", &TMojisyu::MjsC)};
}
constexpr auto FieldsOf(const TIndPoint*) {
  return std::tuple{F("flg", &TIndPoint::flg), F("x", &TIndPoint::x), F("y", &TIndPoint::y),
                    F("sta", &TIndPoint::sta)};
}

template <class T>
concept Described = DescribedRecord<T> || requires(const T* p) {
  FieldsOf(p);
};

template <class T>
void Member(JsonWriter& w, std::string_view name, const T& v);

// The members of a described record, each by its field table. An entity record has its
// attributes first, then its parts as objects of their own, or its geometry numbers and then
// its texts: the order in which every record declares them.
template <class R>
void Fields(JsonWriter& w, const R& r) {
  if constexpr (CompositeRecord<R>) {
    Member(w, "att", r.att);
    std::apply([&](const auto&... part) { (Member(w, part.name, r.*part.member), ...); },
               RecordFields<R>::kParts);
  } else if constexpr (DescribedRecord<R>) {
    Member(w, "att", r.att);
    std::apply([&](const auto&... f) { (Member(w, f.name, r.*f.member), ...); },
               RecordFields<R>::kGeometry);
    ForEachText(r, [&](const auto& f, const std::u16string& text) { Member(w, f.name, text); });
  } else {
    std::apply([&](const auto&... f) { (Member(w, f.name, r.*f.member), ...); }, FieldsOf(&r));
  }
}

// A value: a record as an object, a range as an array, numbers, flags and texts as such.
template <class T>
void Value(JsonWriter& w, const T& v) {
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
    w.String(v);
  } else {
    w.BeginArray();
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
// names no record. A text is a nested object (kTextRecord).
void EntityFields(JsonWriter& w, const TJGdata& jg, const TEntNo& e) {
  VisitEntry(jg, e, [&](EntKind, const TEntAttr&, const auto& r) {
    if constexpr (std::is_same_v<std::decay_t<decltype(r)>, TEntText>) {
      Member(w, kTextRecord, r);
    } else {
      Fields(w, r);
    }
  });
}

void Entities(JsonWriter& w, const TJGdata& jg) {
  w.Key("entities");
  w.BeginArray();
  for (const TEntNo& e : ReadingOrder(jg)) {
    w.LineBreak();
    w.BeginObject();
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
  w.LineBreak();
  Member(w, name, v);
}

}  // namespace

std::string JsonString(std::u16string_view text) {
  JsonWriter w;
  w.String(text);
  return w.Text();
}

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
  // The size and colour tables keep their slot 0, which the model leaves unused, as every array
  // keeps its own: an index means what it means in the model, Mojisyu[k] is size kind k and
  // RGB[k] token k of "hrgb".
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
  Top(w, "CurMbs", jg.CurMbs);
  Top(w, "IPoints", jg.IPoints);
  Top(w, "IPointN", jg.IPointN);
  Top(w, "WidF", jg.WidF);
  Top(w, "LGrpStat", jg.LGrpStat);
  Top(w, "LGrpName", jg.LGrpName);
  Top(w, "LayStat", jg.LayStat);
  Top(w, "LayName", jg.LayName);

  Top(w, "EntN", jg.EntN);
  w.LineBreak();
  Entities(w, jg);
  Top(w, "EntLineN", jg.EntLineN);
  Top(w, "EntSunLine", jg.EntSunLine);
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

std::string ReadReportJson(const TReadReport& report) {
  JsonWriter w;
  const auto numbers = [&w](const std::vector<int>& lines) {
    w.BeginArray();
    for (const int line : lines) w.Int(line);
    w.EndArray();
  };
  w.BeginObject();
  w.Key("status");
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
