// The drawing settings a tool reads beside the entities, the encoding it writes and what that
// holds.
#include <vorn/Append.h>
#include <vorn/Losses.h>
#include <vorn/Utf8.h>

#include <string>

#include "Handle.h"

using namespace vorn::capi;

extern "C" {

// Answers from the model's drawing settings: layer names, the current attributes and font, the
// table of text sizes and the encodings. Numbers are copied into the caller's variables, while a
// model's texts are turned into UTF-8 and kept on the handle by HandOut. vorn_set_output_encoding
// is the one function here that assigns to a field of the model. vorn_default_font needs no
// handle.
vorn_status vorn_layer_name(vorn_model* model, int32_t group, int32_t layer, const char** name) {
  return Guard(model, [&](vorn_model& m) {
    const char*& out = Arg(name, "name");
    const int slot = vorn::LayerSlot(group, layer);
    // A negative slot marks a pair out of range; cast to size_t below it would become a huge index
    // into LayName.
    if (slot < 0)
      Fail(VORN_E_ARGUMENT, "group and layer run from 0 to 15, not " + std::to_string(group) +
                                " and " + std::to_string(layer));
    out = HandOut(m, vorn::ToUtf8(m.jg->LayName[static_cast<std::size_t>(slot)]));
  });
}

void vorn_settings_init_size(vorn_settings* settings, uint32_t size) {
  SizedInit(settings, size);
}

vorn_status vorn_get_settings(vorn_model* model, vorn_settings* settings) {
  return Guard(model, [&](vorn_model& m) {
    const vorn::TJGdata& jg = *m.jg;
    vorn_settings out{};
    out.layer_group = jg.CurLGrp;
    out.layer = jg.CurLay;
    out.colour = jg.CurCol;
    out.line_type = jg.CurLtp;
    out.width = jg.CurWid;
    out.size_kind = jg.CurMjs;
    out.text_colour = jg.CurMjsC;
    out.text_width = jg.CurMjsW;
    out.text_height = jg.CurMjsH;
    out.text_spacing = jg.CurMjsD;
    // A handle that has not read anything has no read report, and ANSI is given as the encoding
    // read.
    out.encoding_read = static_cast<int32_t>(m.read ? m.read->encoding : vorn::TFileEncoding::Ansi);
    out.encoding_written = static_cast<int32_t>(jg.OutputEncoding());
    vorn_settings& given = Arg(settings, "settings");
    SizedOut(&given, out);  // a bad size member fails before the font is handed out
    const vorn::TTextStyle style = vorn::CurrentTextStyle(jg);
    out.base_point = style.basePoint;
    out.font = HandOut(m, vorn::ToUtf8(style.font));
    // The first SizedOut gave out a base point of 0 and a null font; this one repeats the struct
    // with both filled in.
    SizedOut(&given, out);
  });
}

vorn_status vorn_current_font(vorn_model* model, const char** font) {
  return Guard(model,
               [&](vorn_model& m) { Arg(font, "font") = HandOut(m, vorn::ToUtf8(m.jg->CurFont)); });
}

const char* vorn_default_font(void) {
  try {
    // Made on the first call and kept for the life of the program; should memory run out
    // first, a later call makes it.
    static const std::string kFont = vorn::ToUtf8(vorn::kDefaultFont);
    // The pointer belongs to the static string, so no call on a handle ends it.
    return kFont.c_str();
  } catch (...) {
    // No exception may cross into a C caller, so a failure comes back as an empty text.
    return "";
  }
}

vorn_status vorn_size_table(vorn_model* model, int32_t size_kind, vorn_text_size* size) {
  return Guard(model, [&](vorn_model& m) {
    vorn_text_size& out = Arg(size, "size");
    if (size_kind < 1 || size_kind > 10)
      Fail(VORN_E_ARGUMENT, "size kinds run from 1 to 10, not " + std::to_string(size_kind));
    // The kind is the index itself, with no shift: kind 1 reads Mojisyu[1], and element 0 cannot
    // be asked for.
    const vorn::TMojisyu& k = m.jg->Mojisyu[static_cast<std::size_t>(size_kind)];
    // Filled by position, so the order of these four must match the fields of vorn_text_size.
    out = {k.MjsW, k.MjsH, k.MjsD, k.MjsC};
  });
}

vorn_status vorn_set_output_encoding(vorn_model* model, int32_t encoding) {
  return Guard(model, [&](vorn_model& m) {
    if (encoding != VORN_ENCODING_ANSI && encoding != VORN_ENCODING_UTF8)
      Fail(VORN_E_ARGUMENT, "a write-back writes VORN_ENCODING_ANSI or VORN_ENCODING_UTF8, not " +
                                std::to_string(encoding));
    // The check above leaves two values: UTF-8 sets the flag and ANSI clears it.
    m.jg->MojiCode = encoding == VORN_ENCODING_UTF8;
  });
}

vorn_status vorn_first_not_held(vorn_model* model, const char* text, int32_t* offset) {
  return Guard(model, [&](vorn_model& m) {
    const std::u16string wide = Utf16Arg(text, "text");
    int32_t& out = Arg(offset, "offset");
    const std::optional<std::size_t> at = vorn::FirstNotHeld(*m.jg, wide);
    // The position found counts UTF-16 units, but the caller's text is UTF-8, so the part before
    // it is converted back and its bytes counted. With "aé" before the first character not held,
    // the position is 2 and the offset 3. An offset of 0 means the very first character; -1 means
    // that the whole text is held.
    out = at ? static_cast<int32_t>(vorn::ToUtf8(std::u16string_view(wide).substr(0, *at)).size())
             : -1;
  });
}

}  // extern "C"
