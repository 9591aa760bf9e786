// The fields of each record type as the C interface hands them out: the geometry as a row of
// numbers in a fixed order (docs/c-api.md lists it), and the texts by field code. One list per
// record type serves reading and writing alike.
#pragma once

#include <vorn/Gaibu.h>

#include <string>
#include <type_traits>

#include "vorn.h"

namespace vorn::capi {

template <class R, class T>
concept Is = std::is_same_v<std::remove_const_t<R>, T>;

// Calls f(field) for each geometry field of the record, in the order of the interface; the
// fields are int or double, const for a const record.
void Geometry(Is<TEntLine> auto& r, auto&& f) {
  f(r.CrvNo), f(r.x1), f(r.y1), f(r.x2), f(r.y2);
}
void Geometry(Is<TEntCircle> auto& r, auto&& f) {
  f(r.cx), f(r.cy), f(r.cr);
}
void Geometry(Is<TEntArc> auto& r, auto&& f) {
  f(r.cx), f(r.cy), f(r.cr), f(r.sa), f(r.ea), f(r.he), f(r.ka);
}
void Geometry(Is<TEntText> auto& r, auto&& f) {
  f(r.no), f(r.cc), f(r.cn), f(r.mw), f(r.mh), f(r.md), f(r.x1), f(r.y1), f(r.x2), f(r.y2);
}
void Geometry(Is<TEntPnt> auto& r, auto&& f) {
  f(r.px), f(r.py);
}
void Geometry(Is<TEntMark> auto& r, auto&& f) {
  f(r.px), f(r.py), f(r.bai), f(r.ang), f(r.cod);
}
void Geometry(Is<TEntDim> auto& r, auto&& f) {
  Geometry(r.lin, f);
  Geometry(r.txt, f);
}
void Geometry(Is<TEntBlk> auto& r, auto&& f) {
  f(r.px), f(r.py);
}
void Geometry(Is<TEntSld2> auto& r, auto&& f) {
  f(r.Color), f(r.x1), f(r.y1), f(r.x2), f(r.y2);
}
void Geometry(Is<TEntSld3> auto& r, auto&& f) {
  f(r.Color), f(r.x1), f(r.y1), f(r.x2), f(r.y2), f(r.x3), f(r.y3);
}
void Geometry(Is<TEntSld4> auto& r, auto&& f) {
  f(r.Color), f(r.x1), f(r.y1), f(r.x2), f(r.y2), f(r.x3), f(r.y3), f(r.x4), f(r.y4);
}
void Geometry(Is<TEntSldC> auto& r, auto&& f) {
  f(r.Color), f(r.cx), f(r.cy), f(r.cr), f(r.he), f(r.ka), f(r.sa), f(r.da), f(r.fl);
}
void Geometry(Is<TEntSldD> auto& r, auto&& f) {
  f(r.Color), f(r.cx), f(r.cy), f(r.cr), f(r.he), f(r.ka), f(r.sa), f(r.da), f(r.ri);
}

// The text a field code names in the record, or null for a record without it.
template <class R>
auto* TextField(R& r, int32_t field) {
  using Text = std::conditional_t<std::is_const_v<R>, const std::u16string, std::u16string>;
  Text* text = nullptr;
  if constexpr (Is<R, TEntText>) {
    text = field == VORN_FIELD_CONTENT ? &r.st : field == VORN_FIELD_FONT ? &r.fo : nullptr;
  } else if constexpr (Is<R, TEntDim>) {
    text = TextField(r.txt, field);
  } else if constexpr (Is<R, TEntBlk>) {
    text = field == VORN_FIELD_CONTENT ? &r.nam : nullptr;
  }
  return text;
}

}  // namespace vorn::capi
