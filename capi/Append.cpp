// Appending entities and the pending attributes appending uses: the A_ operations.
#include <vorn/Append.h>
#include <vorn/Entities.h>

#include <span>
#include <string>

#include "Handle.h"

namespace vorn::capi {
namespace {

// Runs an A_ setter on the handle's model.
template <class F>
vorn_status Set(vorn_model* model, F&& set) {
  // The lambda hands the setter the handle's TJGdata itself, so what it sets stays pending on the
  // model for later appends. A setter refuses by calling a function that does not return, such as
  // LayerRefused, and Guard turns the outcome into the status.
  return Guard(model, [&](vorn_model& m) { set(*m.jg); });
}

// The refusal of an append that stored nothing, the entity named by its kind's name.
void Refused(const TAppended& done, const std::string& name) {
  // Only Stored comes back to the caller. The other cases have no break because they rely on Fail
  // and ControlRefused not returning; if either did return, control would run on into the next
  // case and report the wrong reason.
  switch (done.status) {
    case TAppendStatus::Stored:
      return;
    case TAppendStatus::NotWhole:
      Fail(VORN_E_ARGUMENT, "an integer argument must be a whole number in the range of int32_t");
    case TAppendStatus::ControlText:
      ControlRefused("text");
    case TAppendStatus::LeftOut:
      Fail(VORN_E_ARGUMENT, "the " + name + " was left out: its shape breaks the rule " +
                                std::string(LeftOutName(done.rule)));
    default:  // the kind and the count were checked before
      Fail(VORN_E_INTERNAL, "the " + name + " could not be appended");
  }
}

}  // namespace
}  // namespace vorn::capi

using namespace vorn::capi;
using vorn::TJGdata;

extern "C" {

vorn_status vorn_a_layer_group(vorn_model* model, int32_t group) {
  return Set(model, [&](TJGdata& jg) {
    // A false result is the setter's refusal of the number, which goes into the message along with
    // the kind of layer meant.
    if (!jg.A_LGrp(group)) LayerRefused("layer groups", group);
  });
}
vorn_status vorn_a_layer(vorn_model* model, int32_t layer) {
  return Set(model, [&](TJGdata& jg) {
    if (!jg.A_Lay(layer)) LayerRefused("layers", layer);
  });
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
  return Set(model, [&](TJGdata& jg) {
    // The font is converted to UTF-16 before the setter sees it, so an argument refused in the
    // conversion never reaches A_Font.
    if (!jg.A_Font(Utf16Arg(font, "font"))) ControlRefused("font");
  });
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

// Checks run from the general to the particular: the kind has a name, it can be appended, the
// count fits, a text is allowed. Each message can thus name the kind, and nothing is stored until
// all have passed.
vorn_status vorn_append(vorn_model* model, int32_t kind, const double* values, int32_t count,
                        const char* text) {
  return Guard(model, [&](vorn_model& m) {
    const std::string name(vorn::KindName(kind));
    if (name.empty()) Fail(VORN_E_ARGUMENT, "no kind " + std::to_string(kind));
    const vorn::TAppendForm form = vorn::AppendForm(kind);
    if (!form.appendable) Fail(VORN_E_KIND, "a " + name + " cannot be appended");
    // The count must match exactly, as it becomes the length of the span read from values: if a
    // form takes 4 numbers, both 3 and 5 are refused.
    if (count != form.numbers)
      Fail(VORN_E_ARGUMENT, "a " + name + " is appended with " + std::to_string(form.numbers) +
                                " numbers, not " + std::to_string(count));
    // The test is for null, so even an empty string is refused for a kind without text.
    if (!form.text && text != nullptr) Fail(VORN_E_ARGUMENT, "a " + name + " takes no text");
    const std::span<const double> row(&Arg(values, "values"), static_cast<std::size_t>(count));
    // The converted text is a temporary that lives until the whole statement ends, so it outlasts
    // the append.
    Refused(vorn::AppendEntity(*m.jg, kind, row, form.text ? Utf16Arg(text, "text") : u""), name);
  });
}

vorn_status vorn_append_text(vorn_model* model, const char* text, double x, double y,
                             double angle_degrees) {
  return Guard(model, [&](vorn_model& m) {
    // The kind is fixed here, so the checks of kind and count in vorn_append are not needed;
    // Refused still reports a text or shape that was not stored.
    Refused(vorn::AppendText(*m.jg, Utf16Arg(text, "text"), x, y, angle_degrees),
            std::string(vorn::KindName(vorn::kText)));
  });
}

}  // extern "C"
