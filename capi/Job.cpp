// The Vorn job as calls: the 2.5D texts, their preview and their conversion.
#include <vorn/Conversion.h>
#include <vorn/Utf8.h>

#include <string>
#include <vector>

#include "Handle.h"

namespace vorn::capi {
namespace {

// The items as one block: each in UTF-8 followed by a NUL.
void HandOutItems(vorn_model& m, const std::vector<std::u16string>& items, int32_t* count,
                  const char** block, int64_t* size) {
  // All three destinations are checked before anything is built or written, so a null one leaves
  // the caller's variables and the text last handed out as they were.
  int32_t& n = Arg(count, "count");
  const char*& out = Arg(block, "items");
  int64_t& bytes = Arg(size, "size");
  std::string joined;
  for (const std::u16string& item : items) {
    joined += ToUtf8(item);
    // The NUL follows the last item as well: "a" and "bc" give a count of 2 and a size of 5.
    joined += '\0';
  }
  n = static_cast<int32_t>(items.size());
  // The size has to be read before joined is moved onto the handle in the next step.
  bytes = static_cast<int64_t>(joined.size());
  out = HandOut(m, std::move(joined));
}

// The caller's selection flags.
std::vector<bool> Selection(const uint8_t* selected, int32_t count) {
  // A null selection is accepted with a count of 0 and gives no flags. Otherwise each byte becomes
  // one flag, any nonzero value meaning selected.
  if (count < 0 || (selected == nullptr && count > 0))
    Fail(VORN_E_ARGUMENT, "selected must name selected_count flags, the count at least 0");
  return std::vector<bool>(selected, selected + count);
}

}  // namespace
}  // namespace vorn::capi

using namespace vorn::capi;

extern "C" {

vorn_status vorn_list_texts(vorn_model* model, int32_t* count, const char** items, int64_t* size) {
  return Guard(model,
               [&](vorn_model& m) { HandOutItems(m, vorn::ListTexts(*m.jg), count, items, size); });
}

vorn_status vorn_preview_texts(vorn_model* model, const uint8_t* selected, int32_t selected_count,
                               int32_t* count, const char** items, int64_t* size) {
  return Guard(model, [&](vorn_model& m) {
    const std::vector<std::u16string> listed = vorn::ListTexts(*m.jg);
    std::vector<bool> flags = Selection(selected, selected_count);
    // Fits the flags to the list: texts beyond the caller's count are unselected, and surplus
    // flags are dropped. With 5 texts and 3 flags, the last two are false.
    flags.resize(listed.size(), false);
    HandOutItems(m, vorn::PreviewTexts(listed, flags), count, items, size);
  });
}

vorn_status vorn_convert_texts(vorn_model* model, const uint8_t* selected, int32_t selected_count) {
  return Guard(model, [&](vorn_model& m) {
    // The selection is checked while the arguments are evaluated, so a bad one fails before the
    // model is touched.
    vorn::ConvertSelected(*m.jg, Selection(selected, selected_count));
  });
}

}  // extern "C"
