// The fields of each record type as the C interface hands them out: the geometry as a row of
// numbers and the texts by field code, both as the library's description of its records gives
// them (<vorn/Fields.h>). One description serves reading and writing alike.
#pragma once

#include <vorn/Attributes.h>
#include <vorn/Entities.h>
#include <vorn/Fields.h>
#include <vorn/Gaibu.h>

#include <span>
#include <string>
#include <type_traits>

#include "Handle.h"
#include "vorn.h"

namespace vorn::capi {

// A text field's code is the role of the text it names.
static_assert(VORN_FIELD_CONTENT == static_cast<int>(TTextRole::Content) &&
              VORN_FIELD_FONT == static_cast<int>(TTextRole::Font));

// Calls f(kind, att, record) for the entry at index; VORN_E_INDEX when there is none.
template <class F>
void AtEntry(const vorn_model& m, int32_t index, F&& f) {
  if (!VisitPosition(*m.jg, index, f))
    Fail(VORN_E_INDEX, "no entry " + std::to_string(index) + " among " +
                           std::to_string(ReadingOrder(*m.jg).size()));
}

// Attributes between the record's form and the interface's.
inline vorn_attr AttrOf(const TEntAttr& a) {
  return {a.IPNo, a.LGrp, a.Lay, a.Col, a.Ltp, a.Wid, a.Attr};
}
inline TEntAttr AttrOf(const vorn_attr& a) {
  return {a.ip_no, a.layer_group, a.layer, a.colour, a.line_type, a.width, a.flags};
}

// The refusal of an attribute's setting, by its status: VORN_E_ARGUMENT for a layer group or
// layer the file cannot carry, VORN_E_KIND, naming the attribute and the kind, for a change the
// writer would not write back; nothing for one that was set.
void AttributeRefused(const TAttributeSetting& setting, int32_t kind, int32_t value);

// The geometry numbers of a kind code; VORN_E_KIND for a code that names no kind.
inline std::span<const TFieldInfo> FieldsOfKind(int32_t kind) {
  if (KindName(kind).empty()) Fail(VORN_E_KIND, "no kind " + std::to_string(kind));
  return KindFields(kind);
}

// The name of the text field a field code names in a kind (NUL-ended); VORN_E_KIND for a code
// that names no kind or a kind without that text.
inline const char* TextFieldName(int32_t kind, int32_t field) {
  for (const TTextInfo& t : KindTexts(kind))
    if (static_cast<int32_t>(t.role) == field) return t.name.data();
  Fail(VORN_E_KIND, KindName(kind).empty() ? "no kind " + std::to_string(kind)
                                           : "a " + std::string(KindName(kind)) +
                                                 " has no text field " + std::to_string(field));
}

// Calls f(field) for each geometry field of the record, in the order of the interface; the
// fields are int or double, const for a const record.
template <DescribedRecord R, class F>
void Geometry(R& r, F&& f) {
  ForEachGeometry(r, f);
}

// Writes the record's geometry row at out; gives the place after it.
template <DescribedRecord R>
double* RowOut(const R& r, double* out) {
  Geometry(r, [&](auto v) { *out++ = static_cast<double>(v); });
  return out;
}

// The record with its geometry taken from the row at in: VORN_E_ARGUMENT, and the record
// untouched, when an integer field is given a number that is not whole or not in the range of
// int32_t.
template <DescribedRecord R>
R WithRow(const R& r, const double* in) {
  R copy = r;
  Geometry(copy, [&](auto& field) {
    if constexpr (std::is_same_v<std::remove_reference_t<decltype(field)>, int>)
      field = WholeNumber(*in++, "an integer field");
    else
      field = *in++;
  });
  return copy;
}

// The text a field code names in the record, or null for a record without it.
template <DescribedRecord R>
auto* TextField(R& r, int32_t field) {
  using Text = std::conditional_t<std::is_const_v<R>, const std::u16string, std::u16string>;
  Text* text = nullptr;
  ForEachText(r, [&](const auto& info, Text& t) {
    if (static_cast<int32_t>(info.role) == field) text = &t;
  });
  return text;
}

}  // namespace vorn::capi
