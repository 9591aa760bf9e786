// What changed from one model to another: the differences kept on the first model's handle,
// handed out one by one, and their picture.
#include <vorn/Diff.h>

#include <string>

#include "Handle.h"
#include "RenderOptions.h"

namespace vorn::capi {
namespace {

// The entry is returned by reference into the handle's own list, so it lasts only until vorn_diff
// replaces that list. With an empty list every n fails, 0 included.
const vorn::TDiffEntry& DiffAt(const vorn_model& m, int32_t n) {
  const auto& listed = m.diff.entries;
  // With 3 entries, 0 to 2 pass and 3 fails as "no difference 3 among 3". The sign is tested
  // before the cast, which would turn -1 into a huge unsigned number.
  if (n < 0 || static_cast<std::size_t>(n) >= listed.size())
    Fail(VORN_E_INDEX,
         "no difference " + std::to_string(n) + " among " + std::to_string(listed.size()));
  return listed[static_cast<std::size_t>(n)];
}

// Null means there is no value, which keeps it apart from an empty text. The pointer leads into
// the caller's string, so the argument must be an optional that lives on, not a temporary.
const char* TextOrNull(const std::optional<std::string>& value) {
  return value ? value->c_str() : nullptr;
}

}  // namespace
}  // namespace vorn::capi

using namespace vorn::capi;

extern "C" {

void vorn_diff_report_init_size(vorn_diff_report* report, uint32_t size) {
  SizedInit(report, size);
}

void vorn_diff_entry_init_size(vorn_diff_entry* entry, uint32_t size) {
  SizedInit(entry, size);
}

// The differences are stored on a alone, so the entries and fields are asked for through a
// afterwards, not through b.
vorn_status vorn_diff(vorn_model* a, vorn_model* b, vorn_diff_report* report) {
  return Guard(a, [&](vorn_model& m) {
    const vorn_model& other = OtherModel(m, b, "b");
    SizedOut(report, vorn_diff_report{});  // a bad size member fails before any work
    // The comparison finishes before the assignment, so if it throws, the handle keeps its earlier
    // differences.
    m.diff = vorn::Diff(*m.jg, *other.jg);
    vorn_diff_report out{.size = 0,
                         .entries = static_cast<int32_t>(m.diff.entries.size()),
                         .removed = 0,
                         .added = 0,
                         .changed = 0,
                         .same = m.diff.same};
    for (const vorn::TDiffEntry& d : m.diff.entries) {
      // Each entry raises exactly one counter, so the three add up to entries: one Removed and two
      // Changed give removed 1, added 0, changed 2 and entries 3. What is the same has no entry
      // and is only a number.
      int32_t& counted = d.change == vorn::TDiffChange::Removed ? out.removed
                         : d.change == vorn::TDiffChange::Added ? out.added
                                                                : out.changed;
      ++counted;
    }
    SizedOut(report, out);
  });
}

// The fields member is the bound for f in vorn_diff_field_at with the same n.
vorn_status vorn_diff_entry_at(vorn_model* model, int32_t n, vorn_diff_entry* entry) {
  return Guard(model, [&](vorn_model& m) {
    vorn_diff_entry& out = Arg(entry, "entry");
    const vorn::TDiffEntry& d = DiffAt(m, n);
    SizedOut(&out, vorn_diff_entry{.size = 0,
                                   .change = static_cast<int32_t>(d.change),
                                   .index_a = d.posA,
                                   .index_b = d.posB,
                                   .kind = d.kind,
                                   .fields = static_cast<int32_t>(d.fields.size())});
  });
}

vorn_status vorn_diff_field_at(vorn_model* model, int32_t n, int32_t f, const char** field,
                               const char** before, const char** after) {
  return Guard(model, [&](vorn_model& m) {
    const char*& name = Arg(field, "field");
    const char*& old = Arg(before, "before");
    const char*& now = Arg(after, "after");
    // Both indexes are checked before a text is handed out, n first, because the range of f
    // depends on the entry.
    const vorn::TDiffEntry& d = DiffAt(m, n);
    if (f < 0 || static_cast<std::size_t>(f) >= d.fields.size())
      Fail(VORN_E_INDEX, "no field " + std::to_string(f) + " among the " +
                             std::to_string(d.fields.size()) + " of difference " +
                             std::to_string(n));
    // The texts stay on the handle with its differences, until its next vorn_diff.
    const vorn::TFieldChange& c = d.fields[static_cast<std::size_t>(f)];
    name = c.field.c_str();
    old = TextOrNull(c.before);
    now = TextOrNull(c.after);
  });
}

// The comparison is made afresh and not stored, so vorn_diff need not come first, and the
// differences already on the handle, with their texts, stay as they are.
vorn_status vorn_diff_svg(vorn_model* a, vorn_model* b, const vorn_render_options* options,
                          const char** svg, int64_t* size) {
  return Guard(a, [&](vorn_model& m) {
    const char*& out = Arg(svg, "svg");
    int64_t& n = Arg(size, "size");
    const vorn_model& other = OtherModel(m, b, "b");
    const vorn::TRenderOptions chosen = RenderOptionsOf(options);
    out = HandOut(m, vorn::RenderDiffSvg(*m.jg, *other.jg, vorn::Diff(*m.jg, *other.jg), chosen));
    // The length is read from the handle's text, so this must follow HandOut; earlier it would
    // measure what the handle held before.
    n = static_cast<int64_t>(m.out.size());
  });
}

}  // extern "C"
