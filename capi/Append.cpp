// Appending entities and the pending attributes appending uses: the A_ operations.
#include <vorn/Entities.h>

#include <array>
#include <string>

#include "Handle.h"

namespace vorn::capi {
namespace {

// One append operation: how many numbers it takes, whether it takes a text, and the call.
struct Appender {
  int32_t count = 0;
  bool text = false;
  void (*call)(TJGdata& jg, const double* v, std::u16string&& text) = nullptr;
};

int32_t Int(double v) {
  return WholeNumber(v, "an integer argument");
}

// The append operation of each kind code; block references have none.
constexpr std::array<Appender, 16> kAppenders = [] {
  std::array<Appender, 16> a{};
  a[kLine] = {4, false, [](TJGdata& jg, const double* v, std::u16string&&) {
                jg.A_Line(v[0], v[1], v[2], v[3]);
              }};
  a[kCircle] = {3, false, [](TJGdata& jg, const double* v, std::u16string&&) {
                  jg.A_Circle(v[0], v[1], v[2]);
                }};
  a[kArc] = {7, false, [](TJGdata& jg, const double* v, std::u16string&&) {
               jg.A_Arc(v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
             }};
  a[kText] = {5, true, [](TJGdata& jg, const double* v, std::u16string&& t) {
                jg.A_Text(Int(v[0]), v[1], v[2], v[3], v[4], std::move(t));
              }};
  a[kPoint] = {2, false,
               [](TJGdata& jg, const double* v, std::u16string&&) { jg.A_Ten(v[0], v[1]); }};
  a[kMark] = {5, false, [](TJGdata& jg, const double* v, std::u16string&&) {
                jg.A_Mark(v[0], v[1], v[2], v[3], Int(v[4]));
              }};
  a[kDim] = {8, true, [](TJGdata& jg, const double* v, std::u16string&& t) {
               jg.A_Dim(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], std::move(t));
             }};
  a[kSolid2] = {4, false, [](TJGdata& jg, const double* v, std::u16string&&) {
                  jg.A_Solid2(v[0], v[1], v[2], v[3]);
                }};
  a[kSolid3] = {6, false, [](TJGdata& jg, const double* v, std::u16string&&) {
                  jg.A_Solid3(v[0], v[1], v[2], v[3], v[4], v[5]);
                }};
  a[kSolid4] = {8, false, [](TJGdata& jg, const double* v, std::u16string&&) {
                  jg.A_Solid4(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
                }};
  a[kSolidC] = {8, false, [](TJGdata& jg, const double* v, std::u16string&&) {
                  jg.A_SolidC(v[0], v[1], v[2], v[3], v[4], v[5], v[6], Int(v[7]));
                }};
  a[kSolidE] = {8, false, [](TJGdata& jg, const double* v, std::u16string&&) {
                  jg.A_SolidD(v[0], v[1], v[2], v[3], v[4], v[5], v[6], Int(v[7]));
                }};
  a[kSolidO] = {8, false, [](TJGdata& jg, const double* v, std::u16string&&) {
                  jg.A_SolidO(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
                }};
  a[kSolidG] = {8, false, [](TJGdata& jg, const double* v, std::u16string&&) {
                  jg.A_SolidG(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
                }};
  return a;
}();

// Runs an A_ setter on the handle's model.
template <class F>
vorn_status Set(vorn_model* model, F&& set) {
  return Guard(model, [&](vorn_model& m) { set(*m.jg); });
}

}  // namespace
}  // namespace vorn::capi

using namespace vorn::capi;
using vorn::TJGdata;

extern "C" {

vorn_status vorn_a_layer_group(vorn_model* model, int32_t group) {
  return Set(model, [&](TJGdata& jg) { jg.A_LGrp(group); });
}
vorn_status vorn_a_layer(vorn_model* model, int32_t layer) {
  return Set(model, [&](TJGdata& jg) { jg.A_Lay(layer); });
}
vorn_status vorn_a_colour(vorn_model* model, int32_t colour, int32_t mode) {
  return Set(model, [&](TJGdata& jg) { jg.A_Col(colour, mode); });
}
vorn_status vorn_a_line_type(vorn_model* model, int32_t line_type, int32_t mode) {
  return Set(model, [&](TJGdata& jg) { jg.A_Ltp(line_type, mode); });
}
vorn_status vorn_a_width(vorn_model* model, int32_t width) {
  return Set(model, [&](TJGdata& jg) { jg.A_Wid(width); });
}
vorn_status vorn_a_text_size(vorn_model* model, int32_t size_kind, double width, double height,
                             double spacing, int32_t colour, int32_t mode) {
  return Set(model,
             [&](TJGdata& jg) { jg.A_Mjs(size_kind, width, height, spacing, colour, mode); });
}
vorn_status vorn_a_base_point(vorn_model* model, int32_t base_point) {
  return Set(model, [&](TJGdata& jg) { jg.A_Mbs(base_point); });
}
vorn_status vorn_a_font(vorn_model* model, const char* font) {
  return Set(model, [&](TJGdata& jg) { jg.A_Font(Utf16Arg(font, "font")); });
}
vorn_status vorn_a_point_colour(vorn_model* model, int32_t colour, int32_t mode) {
  return Set(model, [&](TJGdata& jg) { jg.A_PCol(colour, mode); });
}
vorn_status vorn_a_solid_colour(vorn_model* model, int32_t colour) {
  return Set(model, [&](TJGdata& jg) { jg.A_SCol(colour); });
}
vorn_status vorn_a_solid_rgb(vorn_model* model, int32_t red, int32_t green, int32_t blue) {
  return Set(model, [&](TJGdata& jg) { jg.A_SColRGB(red, green, blue); });
}
vorn_status vorn_a_flags(vorn_model* model, int32_t flags) {
  return Set(model, [&](TJGdata& jg) { jg.A_Attr(flags); });
}

vorn_status vorn_append(vorn_model* model, int32_t kind, const double* values, int32_t count,
                        const char* text) {
  return Guard(model, [&](vorn_model& m) {
    const std::string name(vorn::KindName(kind));
    if (name.empty()) Fail(VORN_E_ARGUMENT, "no kind " + std::to_string(kind));
    const Appender& a = kAppenders[static_cast<std::size_t>(kind)];
    if (a.call == nullptr) Fail(VORN_E_KIND, "a " + name + " cannot be appended");
    if (count != a.count)
      Fail(VORN_E_ARGUMENT, "a " + name + " is appended with " + std::to_string(a.count) +
                                " numbers, not " + std::to_string(count));
    if (!a.text && text != nullptr) Fail(VORN_E_ARGUMENT, "a " + name + " takes no text");
    // The append operations leave out a shape their rules refuse; the caller is told.
    const int before = m.jg->EntN;
    a.call(*m.jg, &Arg(values, "values"), a.text ? Utf16Arg(text, "text") : std::u16string());
    if (m.jg->EntN == before)
      Fail(VORN_E_ARGUMENT, "the " + name + " was left out: its shape or code breaks a rule");
  });
}

}  // extern "C"
