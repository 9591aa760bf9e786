// What each kind's geometry numbers are: the library's description of its records
// (<vorn/Fields.h>) for tools that call through vorn.h. No model handle is involved, so no
// message is kept: each call gives its status alone.
#include <vorn/Entities.h>
#include <vorn/Fields.h>

#include <cstddef>
#include <new>
#include <span>
#include <string>

#include "Fields.h"
#include "Handle.h"

// The layout clients in other languages declare: the name sits at offset 16 on 32-bit and
// 64-bit machines alike, after four 32-bit members.
static_assert(offsetof(vorn_field_info, role) == 4 && offsetof(vorn_field_info, partner) == 8 &&
              offsetof(vorn_field_info, integer) == 12 && offsetof(vorn_field_info, name) == 16);
static_assert(sizeof(vorn_field_info) == 16 + sizeof(const char*));

// The roles that cross as numbers are the C++ library's own values.
static_assert(VORN_ROLE_POINT_X == static_cast<int>(vorn::TFieldRole::PointX) &&
              VORN_ROLE_POINT_Y == static_cast<int>(vorn::TFieldRole::PointY) &&
              VORN_ROLE_VECTOR_X == static_cast<int>(vorn::TFieldRole::VectorX) &&
              VORN_ROLE_VECTOR_Y == static_cast<int>(vorn::TFieldRole::VectorY) &&
              VORN_ROLE_LENGTH == static_cast<int>(vorn::TFieldRole::Length) &&
              VORN_ROLE_ANGLE == static_cast<int>(vorn::TFieldRole::Angle) &&
              VORN_ROLE_RATIO == static_cast<int>(vorn::TFieldRole::Ratio) &&
              VORN_ROLE_TEXT_SIZE == static_cast<int>(vorn::TFieldRole::TextSize) &&
              VORN_ROLE_CODE == static_cast<int>(vorn::TFieldRole::Code));

// The longest geometry row, a dimension's, is what VORN_GEOMETRY_MAX promises to hold.
static_assert(vorn::GeometryCount<vorn::TEntDim>() == VORN_GEOMETRY_MAX);

using namespace vorn::capi;

extern "C" {

void vorn_field_info_init_size(vorn_field_info* info, uint32_t size) {
  SizedInit(info, size);
}

vorn_status vorn_kind_field_count(int32_t kind, int32_t* count) {
  return Unguarded([&] {
    const std::size_t n = FieldsOfKind(kind).size();
    Arg(count, "count") = static_cast<int32_t>(n);
  });
}

vorn_status vorn_kind_field(int32_t kind, int32_t index, vorn_field_info* info) {
  return Unguarded([&] {
    const std::span<const vorn::TFieldInfo> fields = FieldsOfKind(kind);
    vorn_field_info& out = Arg(info, "info");
    if (index < 0 || static_cast<std::size_t>(index) >= fields.size())
      Fail(VORN_E_INDEX, "no field " + std::to_string(index));
    const vorn::TFieldInfo& f = fields[static_cast<std::size_t>(index)];
    // The name's view is followed by a NUL (<vorn/Fields.h>).
    SizedOut(&out, vorn_field_info{0, static_cast<int32_t>(f.role), f.partner, f.integer ? 1 : 0,
                                   f.name.data()});
  });
}

vorn_status vorn_kind_text_field(int32_t kind, int32_t field, const char** name) {
  return Unguarded([&] {
    const char*& out = Arg(name, "name");
    out = TextFieldName(kind, field);
  });
}

}  // extern "C"
