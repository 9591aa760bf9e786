// The extents of an entry, of chosen entries and of the model.
#include <vorn/Extents.h>

#include <span>

#include "Handle.h"

namespace vorn::capi {
namespace {

// The extents as the interface gives them: all zero when empty.
vorn_extents ExtentsOf(const TExtents& box) {
  vorn_extents out{};
  out.empty = 1;
  if (!box.empty) out = {0, 0, box.minX, box.minY, box.maxX, box.maxY};
  return out;
}

}  // namespace
}  // namespace vorn::capi

using namespace vorn::capi;

extern "C" {

void vorn_extents_init_size(vorn_extents* extents, uint32_t size) {
  SizedInit(extents, size, ExtentsOf(vorn::TExtents{}));
}

vorn_status vorn_entry_extents(vorn_model* model, int32_t index, vorn_extents* extents) {
  return Guard(model, [&](vorn_model& m) {
    vorn_extents& out = Arg(extents, "extents");
    const std::span<const int32_t> at = EntryIndexes(m, &index, 1);
    SizedOut(&out, ExtentsOf(vorn::EntriesExtents(*m.jg, at)));
  });
}

vorn_status vorn_entries_extents(vorn_model* model, const int32_t* indexes, int32_t count,
                                 vorn_extents* extents) {
  return Guard(model, [&](vorn_model& m) {
    vorn_extents& out = Arg(extents, "extents");
    const vorn::TExtents box = indexes == nullptr
                                   ? vorn::ModelExtents(*m.jg)
                                   : vorn::EntriesExtents(*m.jg, EntryIndexes(m, indexes, count));
    SizedOut(&out, ExtentsOf(box));
  });
}

}  // extern "C"
