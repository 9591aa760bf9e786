// Walking the entries of the reading order: kind, attributes, geometry and texts, read and
// written back in place.
#include <vorn/Entities.h>
#include <vorn/Utf8.h>

#include <string>
#include <type_traits>

#include "Fields.h"
#include "Handle.h"

namespace vorn::capi {
namespace {

// Calls f(kind, att, record) for the entry at index; VORN_E_INDEX when there is none.
template <class F>
void AtEntry(vorn_model& m, int32_t index, F&& f) {
  const auto order = ReadingOrder(*m.jg);
  if (index < 0 || static_cast<std::size_t>(index) >= order.size() ||
      !VisitEntry(*m.jg, order[static_cast<std::size_t>(index)], f))
    Fail(VORN_E_INDEX,
         "no entry " + std::to_string(index) + " among " + std::to_string(order.size()));
}

// The text field of a record; VORN_E_KIND when its kind has none.
template <class R>
auto& TextOf(R& r, EntKind kind, int32_t field) {
  auto* text = TextField(r, field);
  if (text == nullptr)
    Fail(VORN_E_KIND,
         "a " + std::string(KindName(kind)) + " has no text field " + std::to_string(field));
  return *text;
}

// Attributes between the record's form and the interface's.
vorn_attr AttrOf(const TEntAttr& a) {
  return {a.IPNo, a.LGrp, a.Lay, a.Col, a.Ltp, a.Wid, a.Attr};
}
TEntAttr AttrOf(const vorn_attr& a) {
  return {a.ip_no, a.layer_group, a.layer, a.colour, a.line_type, a.width, a.flags};
}

}  // namespace
}  // namespace vorn::capi

using namespace vorn::capi;
using vorn::EntKind;

extern "C" {

vorn_status vorn_entry_count(vorn_model* model, int32_t* count) {
  return Guard(model, [&](vorn_model& m) {
    Arg(count, "count") = static_cast<int32_t>(vorn::ReadingOrder(*m.jg).size());
  });
}

vorn_status vorn_entry_kind(vorn_model* model, int32_t index, int32_t* kind) {
  return Guard(model, [&](vorn_model& m) {
    int32_t& out = Arg(kind, "kind");
    AtEntry(m, index, [&](EntKind k, auto&, auto&) { out = k; });
  });
}

vorn_status vorn_entry_attr(vorn_model* model, int32_t index, vorn_attr* attr) {
  return Guard(model, [&](vorn_model& m) {
    vorn_attr& out = Arg(attr, "attr");
    AtEntry(m, index, [&](EntKind, const vorn::TEntAttr& a, auto&) { out = AttrOf(a); });
  });
}

vorn_status vorn_set_entry_attr(vorn_model* model, int32_t index, const vorn_attr* attr) {
  return Guard(model, [&](vorn_model& m) {
    const vorn::TEntAttr in = AttrOf(Arg(attr, "attr"));
    AtEntry(m, index, [&](EntKind, vorn::TEntAttr& a, auto&) { a = in; });
  });
}

vorn_status vorn_entry_geometry(vorn_model* model, int32_t index, double* values, int32_t capacity,
                                int32_t* count) {
  return Guard(model, [&](vorn_model& m) {
    int32_t& n = Arg(count, "count");
    AtEntry(m, index, [&](EntKind, auto&, const auto& r) {
      n = vorn::GeometryCount<std::decay_t<decltype(r)>>();
      if (capacity < n)
        Fail(VORN_E_BUFFER, "the entry has " + std::to_string(n) + " numbers, room for " +
                                std::to_string(capacity));
      double* out = &Arg(values, "values");
      Geometry(r, [&](auto v) { *out++ = static_cast<double>(v); });
    });
  });
}

vorn_status vorn_set_entry_geometry(vorn_model* model, int32_t index, const double* values,
                                    int32_t count) {
  return Guard(model, [&](vorn_model& m) {
    AtEntry(m, index, [&](EntKind kind, auto&, auto& r) {
      const int32_t n = vorn::GeometryCount<std::decay_t<decltype(r)>>();
      if (count != n)
        Fail(VORN_E_ARGUMENT, "a " + std::string(vorn::KindName(kind)) + " has " +
                                  std::to_string(n) + " numbers, not " + std::to_string(count));
      // Filled in a copy, so that a bad integer field leaves the record as it was.
      auto copy = r;
      const double* in = &Arg(values, "values");
      Geometry(copy, [&](auto& field) {
        if constexpr (std::is_same_v<std::remove_reference_t<decltype(field)>, int>)
          field = WholeNumber(*in++, "an integer field");
        else
          field = *in++;
      });
      r = std::move(copy);
    });
  });
}

vorn_status vorn_entry_text(vorn_model* model, int32_t index, int32_t field, const char** text,
                            int32_t* length) {
  return Guard(model, [&](vorn_model& m) {
    const char*& out = Arg(text, "text");
    AtEntry(m, index, [&](EntKind kind, auto&, const auto& r) {
      out = HandOut(m, vorn::ToUtf8(TextOf(r, kind, field)));
      if (length != nullptr) *length = static_cast<int32_t>(m.out.size());
    });
  });
}

vorn_status vorn_set_entry_text(vorn_model* model, int32_t index, int32_t field, const char* text) {
  return Guard(model, [&](vorn_model& m) {
    std::u16string in = Utf16Arg(text, "text");
    AtEntry(m, index,
            [&](EntKind kind, auto&, auto& r) { TextOf(r, kind, field) = std::move(in); });
  });
}

}  // extern "C"
