// The fields of each record type as the C interface hands them out: the geometry as a row of
// numbers and the texts by field code, both as the library's description of its records gives
// them (<vorn/Fields.h>). One description serves reading and writing alike.
#pragma once

#include <vorn/Fields.h>
#include <vorn/Gaibu.h>

#include <string>
#include <type_traits>

#include "vorn.h"

namespace vorn::capi {

// A text field's code is the role of the text it names.
static_assert(VORN_FIELD_CONTENT == static_cast<int>(TTextRole::Content) &&
              VORN_FIELD_FONT == static_cast<int>(TTextRole::Font));

// Calls f(field) for each geometry field of the record, in the order of the interface; the
// fields are int or double, const for a const record.
template <DescribedRecord R, class F>
void Geometry(R& r, F&& f) {
  ForEachGeometry(r, f);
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
