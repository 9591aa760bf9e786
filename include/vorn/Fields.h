// What each record type holds, told once: its geometry numbers in the order the C interface
// hands them out (an interface: the order never changes), each with its name, its role on the
// drawing and the member that holds it, and its text fields beside them. The C interface's
// geometry rows, the JSON form's members and a tool that works on any kind all read their
// field lists from here.
//
// Names are the C++ members' own ("x1", "cr", "sa"). A dimension is made of parts, its line
// "lin" and its text "txt": its geometry is the line's numbers, then the text's, named by part
// and member ("lin.x1", "txt.no"), and its texts are those of its text.
//
// A point is declared as a pair, its x then its y, so the two always stand side by side; so
// does a direction vector. Only points move when a tool moves the drawing: a text's x2, y2 is
// a vector, radii are lengths.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "Entities.h"
#include "Gaibu.h"

namespace vorn {

// What a geometry number is on the drawing. Integer members are Code, and only they.
enum class TFieldRole : int {
  PointX = 1,    // x of a point the shape is placed at or passes through; a move moves it
  PointY = 2,    // y of that point, the field after its x
  VectorX = 3,   // x of a direction from a point (a text's x2): it turns and scales, never moves
  VectorY = 4,   // y of that direction, the field after its x
  Length = 5,    // a length on the drawing: a radius, a semi-axis
  Angle = 6,     // degrees, counter-clockwise: a start, an end, a sweep, a tilt, a rotation
  Ratio = 7,     // a factor without unit: an ellipse's flatness, a mark's scale
  TextSize = 8,  // a character's width, height or spacing: written only with the free size kind 0
  Code = 9,      // an integer that names rather than measures: a kind, group number, colour, code
};

// Which text a text field holds; the values are the C interface's field codes.
enum class TTextRole : int {
  Content = 0,  // a text's content, a block reference's block name
  Font = 1,     // a text's font name
};

// A geometry number of a record of type R: the member M (int or double) that holds it.
template <class R, class M>
struct TGeometryField {
  using Value = M;
  std::string_view name;
  TFieldRole role;
  M R::*member;
};

// A text of a record of type R.
template <class R>
struct TTextField {
  std::string_view name;
  TTextRole role;
  std::u16string R::*member;
};

// A record of type P that is part of a record of type R: a dimension's line and text.
template <class R, class P>
struct TRecordPart {
  using Part = P;
  std::string_view name;
  P R::*member;
};

// The builders of a record type's description: each gives a tuple of fields, which
// std::tuple_cat strings together in the interface's order.
template <class R>
struct TFieldsOf {
  using Record = R;

  static constexpr auto Point(std::string_view x, double R::*mx, std::string_view y,
                              double R::*my) {
    return std::tuple{TGeometryField<R, double>{x, TFieldRole::PointX, mx},
                      TGeometryField<R, double>{y, TFieldRole::PointY, my}};
  }
  static constexpr auto Vector(std::string_view x, double R::*mx, std::string_view y,
                               double R::*my) {
    return std::tuple{TGeometryField<R, double>{x, TFieldRole::VectorX, mx},
                      TGeometryField<R, double>{y, TFieldRole::VectorY, my}};
  }
  static constexpr auto Length(std::string_view name, double R::*m) {
    return std::tuple{TGeometryField<R, double>{name, TFieldRole::Length, m}};
  }
  static constexpr auto Angle(std::string_view name, double R::*m) {
    return std::tuple{TGeometryField<R, double>{name, TFieldRole::Angle, m}};
  }
  static constexpr auto Ratio(std::string_view name, double R::*m) {
    return std::tuple{TGeometryField<R, double>{name, TFieldRole::Ratio, m}};
  }
  static constexpr auto TextSize(std::string_view name, double R::*m) {
    return std::tuple{TGeometryField<R, double>{name, TFieldRole::TextSize, m}};
  }
  static constexpr auto Code(std::string_view name, int R::*m) {
    return std::tuple{TGeometryField<R, int>{name, TFieldRole::Code, m}};
  }
  static constexpr TTextField<R> Text(std::string_view name, TTextRole role, std::u16string R::*m) {
    return {name, role, m};
  }
  template <class P>
  static constexpr TRecordPart<R, P> Part(std::string_view name, P R::*m) {
    return {name, m};
  }

  // A record without texts of its own.
  static constexpr std::tuple<> kTexts{};
};

// The description of each record type: kGeometry and kTexts, tuples of the fields above in the
// interface's order, or kParts for a record made of records.
template <class R>
struct RecordFields;

// clang-format off
template <> struct RecordFields<TEntLine> : TFieldsOf<TEntLine> {
  static constexpr auto kGeometry = std::tuple_cat(
      Code("CrvNo", &Record::CrvNo),
      Point("x1", &Record::x1, "y1", &Record::y1),
      Point("x2", &Record::x2, "y2", &Record::y2));
};
template <> struct RecordFields<TEntCircle> : TFieldsOf<TEntCircle> {
  static constexpr auto kGeometry = std::tuple_cat(
      Point("cx", &Record::cx, "cy", &Record::cy),
      Length("cr", &Record::cr));
};
template <> struct RecordFields<TEntArc> : TFieldsOf<TEntArc> {
  static constexpr auto kGeometry = std::tuple_cat(
      Point("cx", &Record::cx, "cy", &Record::cy),
      Length("cr", &Record::cr),
      Angle("sa", &Record::sa),
      Angle("ea", &Record::ea),
      Ratio("he", &Record::he),
      Angle("ka", &Record::ka));
};
template <> struct RecordFields<TEntText> : TFieldsOf<TEntText> {
  static constexpr auto kGeometry = std::tuple_cat(
      Code("no", &Record::no),
      Code("cc", &Record::cc),
      Code("cn", &Record::cn),
      TextSize("mw", &Record::mw),
      TextSize("mh", &Record::mh),
      TextSize("md", &Record::md),
      Point("x1", &Record::x1, "y1", &Record::y1),
      Vector("x2", &Record::x2, "y2", &Record::y2));
  static constexpr auto kTexts = std::tuple{
      Text("fo", TTextRole::Font, &Record::fo),
      Text("st", TTextRole::Content, &Record::st)};
};
template <> struct RecordFields<TEntPnt> : TFieldsOf<TEntPnt> {
  static constexpr auto kGeometry = std::tuple_cat(
      Point("px", &Record::px, "py", &Record::py));
};
template <> struct RecordFields<TEntMark> : TFieldsOf<TEntMark> {
  static constexpr auto kGeometry = std::tuple_cat(
      Point("px", &Record::px, "py", &Record::py),
      Ratio("bai", &Record::bai),
      Angle("ang", &Record::ang),
      Code("cod", &Record::cod));
};
template <> struct RecordFields<TEntDim> : TFieldsOf<TEntDim> {
  static constexpr auto kParts = std::tuple{
      Part("lin", &Record::lin),
      Part("txt", &Record::txt)};
};
template <> struct RecordFields<TEntBlk> : TFieldsOf<TEntBlk> {
  static constexpr auto kGeometry = std::tuple_cat(
      Point("px", &Record::px, "py", &Record::py));
  static constexpr auto kTexts = std::tuple{
      Text("nam", TTextRole::Content, &Record::nam)};
};
template <> struct RecordFields<TEntSld2> : TFieldsOf<TEntSld2> {
  static constexpr auto kGeometry = std::tuple_cat(
      Code("Color", &Record::Color),
      Point("x1", &Record::x1, "y1", &Record::y1),
      Point("x2", &Record::x2, "y2", &Record::y2));
};
template <> struct RecordFields<TEntSld3> : TFieldsOf<TEntSld3> {
  static constexpr auto kGeometry = std::tuple_cat(
      Code("Color", &Record::Color),
      Point("x1", &Record::x1, "y1", &Record::y1),
      Point("x2", &Record::x2, "y2", &Record::y2),
      Point("x3", &Record::x3, "y3", &Record::y3));
};
template <> struct RecordFields<TEntSld4> : TFieldsOf<TEntSld4> {
  static constexpr auto kGeometry = std::tuple_cat(
      Code("Color", &Record::Color),
      Point("x1", &Record::x1, "y1", &Record::y1),
      Point("x2", &Record::x2, "y2", &Record::y2),
      Point("x3", &Record::x3, "y3", &Record::y3),
      Point("x4", &Record::x4, "y4", &Record::y4));
};
template <> struct RecordFields<TEntSldC> : TFieldsOf<TEntSldC> {
  static constexpr auto kGeometry = std::tuple_cat(
      Code("Color", &Record::Color),
      Point("cx", &Record::cx, "cy", &Record::cy),
      Length("cr", &Record::cr),
      Ratio("he", &Record::he),
      Angle("ka", &Record::ka),
      Angle("sa", &Record::sa),
      Angle("da", &Record::da),
      Code("fl", &Record::fl));
};
template <> struct RecordFields<TEntSldD> : TFieldsOf<TEntSldD> {
  static constexpr auto kGeometry = std::tuple_cat(
      Code("Color", &Record::Color),
      Point("cx", &Record::cx, "cy", &Record::cy),
      Length("cr", &Record::cr),
      Ratio("he", &Record::he),
      Angle("ka", &Record::ka),
      Angle("sa", &Record::sa),
      Angle("da", &Record::da),
      Length("ri", &Record::ri));
};
// clang-format on

// The name a text's own record has in the JSON form, which nests it as a dimension nests its
// text part: the text's "no" (its kind) would otherwise clash with the entry's "no".
inline constexpr std::string_view kTextRecord = "txt";

// A record type that has a description; the const-qualified type has its type's.
template <class R>
concept DescribedRecord = requires {
  sizeof(RecordFields<std::remove_const_t<R>>);
};

// A described record made of parts.
template <class R>
concept CompositeRecord = DescribedRecord<R> && requires {
  RecordFields<std::remove_const_t<R>>::kParts;
};

// Calls f(value) for each geometry number of the record in the interface's order, a part's
// numbers where the part stands; value is the member itself, int& or double&, const for a
// const record.
template <DescribedRecord R, class F>
constexpr void ForEachGeometry(R& r, F&& f) {
  using D = RecordFields<std::remove_const_t<R>>;
  if constexpr (CompositeRecord<R>) {
    std::apply([&](const auto&... part) { (ForEachGeometry(r.*part.member, f), ...); }, D::kParts);
  } else {
    std::apply([&](const auto&... field) { (f(r.*field.member), ...); }, D::kGeometry);
  }
}

// Calls f(field, text) for each text of the record, its parts' included: field is its
// TTextField, text the member itself, const for a const record.
template <DescribedRecord R, class F>
constexpr void ForEachText(R& r, F&& f) {
  using D = RecordFields<std::remove_const_t<R>>;
  if constexpr (CompositeRecord<R>) {
    std::apply([&](const auto&... part) { (ForEachText(r.*part.member, f), ...); }, D::kParts);
  } else {
    std::apply([&](const auto&... field) { (f(field, r.*field.member), ...); }, D::kTexts);
  }
}

// The number of geometry numbers of a record type.
template <DescribedRecord R>
constexpr int GeometryCount() {
  using D = RecordFields<std::remove_const_t<R>>;
  if constexpr (CompositeRecord<R>) {
    return std::apply(
        [](const auto&... part) {
          return (0 + ... + GeometryCount<typename std::remove_cvref_t<decltype(part)>::Part>());
        },
        D::kParts);
  } else {
    return static_cast<int>(std::tuple_size_v<std::remove_const_t<decltype(D::kGeometry)>>);
  }
}

// One geometry number as a tool sees it at run time.
struct TFieldInfo {
  std::string_view name;  // "x1", "cr"; a part's "lin.x1", "txt.no". A NUL follows the text.
  TFieldRole role = TFieldRole::Code;
  int partner = -1;      // the index of the other coordinate of a point or vector; -1 for none
  bool integer = false;  // an int member: it holds whole numbers only
};

// The indexes of a point's x and y among a kind's geometry numbers.
struct TPointFields {
  int x = 0;
  int y = 0;
};

// One text field as a tool sees it at run time.
struct TTextInfo {
  std::string_view name;  // "st", "fo"; a dimension's "txt.st". A NUL follows the text.
  TTextRole role = TTextRole::Content;
};

// The geometry numbers of a kind code (kLine .. kSolidG), in the interface's order: what the C
// interface's geometry row of an entry of the kind holds. Empty for a code that names no kind.
// The tables are built on the first call (which may throw std::bad_alloc) and stay for the
// life of the program.
std::span<const TFieldInfo> KindFields(int kind);

// The points of a kind code, in the order of their x: the numbers a tool that moves the drawing
// moves. Directions, lengths and angles are not among them. Empty for a code that names no kind.
std::span<const TPointFields> KindPoints(int kind);

// The text fields of a kind code, in the order of the record's description. Empty for a kind
// without texts or a code that names no kind.
std::span<const TTextInfo> KindTexts(int kind);

// The first kind whose records are of type R (kinds 12 and 13 share one type, as do 14 and 15).
template <DescribedRecord R>
constexpr EntKind KindOf() {
  EntKind kind{};
  entities_detail::AnyKind([&](auto k) {
    if constexpr (std::is_same_v<typename KindTraits<decltype(k)::value>::Record,
                                 std::remove_const_t<R>>) {
      kind = decltype(k)::value;
      return true;
    } else {
      return false;
    }
  });
  return kind;
}

// The geometry numbers of a record type, in the interface's order.
template <DescribedRecord R>
std::span<const TFieldInfo> GeometryFields() {
  return KindFields(KindOf<R>());
}

// Calls f(info, value) for each geometry number of the record in the interface's order: info
// is its TFieldInfo, value the member as ForEachGeometry hands it over.
template <DescribedRecord R, class F>
void ForEachGeometryField(R& r, F&& f) {
  const std::span<const TFieldInfo> info = GeometryFields<std::remove_const_t<R>>();
  std::size_t i = 0;
  ForEachGeometry(r, [&](auto& value) { f(info[i++], value); });
}

}  // namespace vorn
