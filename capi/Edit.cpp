// Removing, inserting and replacing entries of the reading order.
#include <vorn/Edit.h>
#include <vorn/Entities.h>

#include <span>
#include <string>

#include "Handle.h"

namespace vorn::capi {
namespace {

// Length of the reading order as it stands now. It is taken only when a call is refused, to finish
// the message, so a successful edit does not pay for building the order here.
int32_t Count(const vorn_model& m) {
  return static_cast<int32_t>(ReadingOrder(*m.jg).size());
}

// Ends a refused edit by throwing, which Guard turns into VORN_E_INDEX and the kept message.
[[noreturn]] void NoPlace(const vorn_model& m, const std::string& what) {
  Fail(VORN_E_INDEX, what + " among " + std::to_string(Count(m)) + " entries");
}

}  // namespace
}  // namespace vorn::capi

using namespace vorn::capi;

extern "C" {

vorn_status vorn_remove_entries(vorn_model* model, const int32_t* indexes, int32_t count) {
  return Guard(model, [&](vorn_model& m) {
    if (count < 0) Fail(VORN_E_ARGUMENT, "count is below 0");
    // An empty removal succeeds before indexes is looked at, so a null indexes is accepted
    // together with a count of 0.
    if (count == 0) return;
    const std::span<const int32_t> at(&Arg(indexes, "indexes"), static_cast<std::size_t>(count));
    // On a refusal the caller's indexes are scanned in their own order and the first one out of
    // range is named: with 5 entries, {2, 7, -1} gives "no entry 7 among 5 entries".
    if (!vorn::RemoveEntries(*m.jg, at)) {
      const int32_t n = Count(m);
      for (const int32_t i : at) {
        if (i < 0 || i >= n) NoPlace(m, "no entry " + std::to_string(i));
      }
    }
  });
}

vorn_status vorn_insert_appended(vorn_model* model, int32_t index, int32_t count) {
  return Guard(model, [&](vorn_model& m) {
    if (count < 0) Fail(VORN_E_ARGUMENT, "count is below 0");
    // Only the sign of count is checked here. Whether index and count fit the model is the
    // library's answer, and its false becomes VORN_E_INDEX.
    if (!vorn::InsertAppended(*m.jg, index, count))
      NoPlace(m, "the last " + std::to_string(count) + " entries cannot stand before entry " +
                     std::to_string(index));
  });
}

vorn_status vorn_replace_entry(vorn_model* model, int32_t index, int32_t count) {
  return Guard(model, [&](vorn_model& m) {
    if (count < 0) Fail(VORN_E_ARGUMENT, "count is below 0");
    if (!vorn::ReplaceEntry(*m.jg, index, count))
      NoPlace(m, "entry " + std::to_string(index) + " cannot be replaced by the last " +
                     std::to_string(count));
  });
}

}  // extern "C"
