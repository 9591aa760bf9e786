// Walking the entries of the reading order: kind, attributes, geometry and texts, read and
// written back in place.
#include <vorn/Changes.h>
#include <vorn/Entities.h>
#include <vorn/Utf8.h>

#include <string>
#include <string_view>
#include <type_traits>

#include "Fields.h"
#include "Handle.h"

namespace vorn::capi {
namespace {

// The text field of a record; VORN_E_KIND when its kind has none.
template <class R>
auto& TextOf(R& r, EntKind kind, int32_t field) {
  auto* text = TextField(r, field);
  if (text == nullptr)
    Fail(VORN_E_KIND,
         "a " + std::string(KindName(kind)) + " has no text field " + std::to_string(field));
  // One template serves reading and writing: a const record makes R const, while
  // vorn_set_entry_text passes a mutable one and assigns through the reference returned here.
  return *text;
}

}  // namespace
}  // namespace vorn::capi

using namespace vorn::capi;
using vorn::EntKind;

extern "C" {

vorn_status vorn_entry_count(vorn_model* model, int32_t* count) {
  return Guard(model, [&](vorn_model& m) {
    // The carried-value functions below index this same sequence, so entry indexes run from 0 to
    // one less than this count.
    Arg(count, "count") = static_cast<int32_t>(vorn::ReadingOrder(*m.jg).size());
  });
}

vorn_status vorn_entry_kind(vorn_model* model, int32_t index, int32_t* kind) {
  return Guard(model, [&](vorn_model& m) {
    int32_t& out = Arg(kind, "kind");
    // AtEntry passes the entry's kind, attributes and record; the record's type differs by kind,
    // hence the generic parameters.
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
    AtEntry(m, index, [&](EntKind kind, const vorn::TEntAttr&, auto&) {
      // The change goes through the model and the index, not through the attributes AtEntry
      // passes, which are const here; AtEntry serves to supply the kind for the message.
      const vorn::TAttributeSetting set = vorn::SetEntryAttributes(*m.jg, index, in);
      // Called whatever the outcome, so it is AttributeRefused that tells success from refusal.
      // When an attribute is named, its member pointer picks the offending value out of the
      // caller's input; otherwise 0 is passed.
      AttributeRefused(set, kind, set.attribute != nullptr ? in.*set.attribute->member : 0);
    });
  });
}

vorn_status vorn_entry_geometry(vorn_model* model, int32_t index, double* values, int32_t capacity,
                                int32_t* count) {
  return Guard(model, [&](vorn_model& m) {
    int32_t& n = Arg(count, "count");
    AtEntry(m, index, [&](EntKind, auto&, const auto& r) {
      // Set before the capacity is checked, so a caller turned away with VORN_E_BUFFER still
      // learns the room needed. For an entry of 4 numbers, a capacity of 0 gives a count of 4 and
      // that status, and values is not looked at.
      n = vorn::GeometryCount<std::decay_t<decltype(r)>>();
      if (capacity < n)
        Fail(VORN_E_BUFFER, "the entry has " + std::to_string(n) + " numbers, room for " +
                                std::to_string(capacity));
      RowOut(r, &Arg(values, "values"));
    });
  });
}

vorn_status vorn_set_entry_geometry(vorn_model* model, int32_t index, const double* values,
                                    int32_t count) {
  return Guard(model, [&](vorn_model& m) {
    AtEntry(m, index, [&](EntKind kind, auto&, auto& r) {
      const int32_t n = vorn::GeometryCount<std::decay_t<decltype(r)>>();
      // WithRow gets a bare pointer and no count, so this check is what keeps it from reading past
      // the caller's array. A longer array is refused as well as a shorter one.
      if (count != n)
        Fail(VORN_E_ARGUMENT, "a " + std::string(vorn::KindName(kind)) + " has " +
                                  std::to_string(n) + " numbers, not " + std::to_string(count));
      r = WithRow(r, &Arg(values, "values"));
    });
  });
}

vorn_status vorn_entry_text(vorn_model* model, int32_t index, int32_t field, const char** text,
                            int32_t* length) {
  return Guard(model, [&](vorn_model& m) {
    const char*& out = Arg(text, "text");
    AtEntry(m, index, [&](EntKind kind, auto&, const auto& r) {
      out = HandOut(m, vorn::ToUtf8(TextOf(r, kind, field)));
      // Counts the UTF-8 bytes in m.out, not characters: "é" gives 2. It must follow HandOut,
      // which puts the text there.
      if (length != nullptr) *length = static_cast<int32_t>(m.out.size());
    });
  });
}

vorn_status vorn_set_entry_text(vorn_model* model, int32_t index, int32_t field, const char* text) {
  return Guard(model, [&](vorn_model& m) {
    std::u16string in = Utf16Arg(text, "text");
    // Checked before the entry is looked up, so a text with a control character is refused
    // whatever the index.
    if (!vorn::HoldsNoControl(in)) ControlRefused("text");
    // If the kind has no such field, TextOf fails before the assignment and the record keeps its
    // text.
    AtEntry(m, index,
            [&](EntKind kind, auto&, auto& r) { TextOf(r, kind, field) = std::move(in); });
  });
}

vorn_status vorn_carried_count(vorn_model* model, int32_t index, int32_t* count) {
  return Guard(model, [&](vorn_model& m) {
    int32_t& out = Arg(count, "count");
    // The visitor is empty because the call is made only for the index check of AtEntry; the
    // subscript below checks nothing itself.
    AtEntry(m, index, [](EntKind, auto&, auto&) {});
    int32_t n = 0;
    vorn::ForEachCarried(*m.jg, ReadingOrder(*m.jg)[static_cast<std::size_t>(index)],
                         [&](std::string_view, const std::string&) { ++n; });
    out = n;
  });
}

vorn_status vorn_carried_at(vorn_model* model, int32_t index, int32_t n, const char** field,
                            const char** value) {
  return Guard(model, [&](vorn_model& m) {
    const char*& fieldOut = Arg(field, "field");
    const char*& valueOut = Arg(value, "value");
    // As in vorn_carried_count, this has to come before the unchecked subscript.
    AtEntry(m, index, [](EntKind, auto&, auto&) {});
    int32_t k = 0;
    bool found = false;
    vorn::ForEachCarried(*m.jg, ReadingOrder(*m.jg)[static_cast<std::size_t>(index)],
                         [&](std::string_view f, const std::string& v) {
                           // k goes on counting after a match, so when nothing matches it holds
                           // the total for the message: n = 2 with two values ends as "no carried
                           // value 2 among 2". A negative n matches nothing and fails the same
                           // way.
                           if (k++ != n) return;
                           // Copied onto the handle because the pointers given out must outlast
                           // this loop, and a string_view need not end in a NUL. The next
                           // successful call replaces the pair, so a caller must copy what it
                           // wants to keep.
                           m.carried = {std::string(f), v};
                           found = true;
                         });
    if (!found)
      Fail(VORN_E_INDEX, "no carried value " + std::to_string(n) + " among " + std::to_string(k));
    // Field and value must be readable at the same time, so they have their own pair of strings,
    // not the single m.out.
    fieldOut = m.carried.first.c_str();
    valueOut = m.carried.second.c_str();
  });
}

}  // extern "C"
