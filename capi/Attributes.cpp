// Attributes by name: each kind's list with whether the writer writes each, and an entry's read
// and set by name, refused where the writer would not write the value back.
#include <vorn/Attributes.h>
#include <vorn/Entities.h>

#include <span>
#include <string>

#include "Fields.h"
#include "Handle.h"

namespace vorn::capi {

void AttributeRefused(const TAttributeSetting& setting, int32_t kind, int32_t value) {
  const std::string name(setting.attribute != nullptr ? setting.attribute->name : "");
  switch (setting.status) {
    case TAttributeSet::Set:
      return;
    case TAttributeSet::Layer:
      LayerRefused(setting.attribute->member == &TEntAttr::LGrp ? "layer groups" : "layers", value);
    case TAttributeSet::NotWritten:
      Fail(VORN_E_KIND, "the writer does not write " + name + " of a " +
                            std::string(KindName(kind)) + ": it cannot be changed");
    case TAttributeSet::NoAttribute:
    case TAttributeSet::NoEntry:
      break;
  }
  Fail(VORN_E_INTERNAL, "the attribute could not be set");
}

namespace {

// The kind of the entry at index; VORN_E_INDEX when it names no stored record.
int32_t KindAt(const vorn_model& m, int32_t index) {
  int32_t kind = 0;
  AtEntry(m, index, [&](EntKind k, auto&, auto&) { kind = k; });
  return kind;
}

// The attribute named of the kind; VORN_E_KIND when it has none of that name.
const TAttributeInfo& AttributeOf(int32_t kind, const std::string& name) {
  const TAttributeInfo* a = FindAttribute(kind, name);
  if (a == nullptr)
    Fail(VORN_E_KIND, "a " + std::string(KindName(kind)) + " has no attribute " + name);
  return *a;
}

// The attribute name argument, as UTF-8 bytes checked to be UTF-8.
std::string NameArg(const char* name) {
  Utf16Arg(name, "name");
  return name;
}

}  // namespace
}  // namespace vorn::capi

using namespace vorn::capi;

extern "C" {

vorn_status vorn_kind_attribute_count(int32_t kind, int32_t* count) {
  return Unguarded([&] {
    FieldsOfKind(kind);
    Arg(count, "count") = static_cast<int32_t>(vorn::KindAttributes(kind).size());
  });
}

vorn_status vorn_kind_attribute(int32_t kind, int32_t n, const char** name, int32_t* written) {
  return Unguarded([&] {
    FieldsOfKind(kind);
    const std::span<const vorn::TAttributeInfo> all = vorn::KindAttributes(kind);
    const char*& out = Arg(name, "name");
    if (n < 0 || static_cast<std::size_t>(n) >= all.size())
      Fail(VORN_E_INDEX, "no attribute " + std::to_string(n));
    const vorn::TAttributeInfo& a = all[static_cast<std::size_t>(n)];
    // The name's view is followed by a NUL (<vorn/Attributes.h>).
    out = a.name.data();
    if (written != nullptr) *written = a.written ? 1 : 0;
  });
}

vorn_status vorn_entry_attribute(vorn_model* model, int32_t index, const char* name,
                                 int32_t* value) {
  return Guard(model, [&](vorn_model& m) {
    const std::string wanted = NameArg(name);
    int32_t& out = Arg(value, "value");
    AttributeOf(KindAt(m, index), wanted);
    out = *vorn::EntryAttribute(*m.jg, index, wanted);
  });
}

vorn_status vorn_set_entry_attribute(vorn_model* model, int32_t index, const char* name,
                                     int32_t value) {
  return Guard(model, [&](vorn_model& m) {
    const std::string wanted = NameArg(name);
    const int32_t kind = KindAt(m, index);
    AttributeOf(kind, wanted);
    AttributeRefused(vorn::SetEntryAttribute(*m.jg, index, wanted, value), kind, value);
  });
}

}  // extern "C"
