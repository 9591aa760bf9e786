// Transforming entries by an affine map, the maps a tool starts from, and copies of entries,
// which may follow a map.
#include <vorn/Edit.h>
#include <vorn/Transform.h>

#include <algorithm>
#include <string>

#include "Handle.h"

namespace vorn::capi {
namespace {

// Builds affine maps for the caller and applies them to entries, in place or on copies. The
// vorn_matrix_ functions need no handle, so a map can be composed first and then given to
// vorn_transform or vorn_copy_entries. Whenever a map is applied, the library's report is kept in
// m.transformed, given out unless the map was invalid, and turned into a failure by
// FailedTransform if need be. vorn_inexact_text puts the kept report into words, so it speaks of
// the last map applied.
TMatrix MatrixOf(const vorn_matrix& m) {
  return {m.a, m.b, m.c, m.d, m.e, m.f};
}

void Out(vorn_matrix* out, const TMatrix& m) {
  // The map functions return no status, so a null out is passed over silently.
  if (out != nullptr) *out = {m.a, m.b, m.c, m.d, m.e, m.f};
}

vorn_transform_report ReportOf(const TTransformReport& r) {
  vorn_transform_report out{};
  out.transformed = r.transformed;
  out.inexact = r.inexact;
  out.refused = r.refused;
  // Copies the library's whole array with no bound of its own: inexact_by_kind must have at least
  // as many elements as inexactByKind.
  std::copy(r.inexactByKind.begin(), r.inexactByKind.end(), out.inexact_by_kind);
  out.first_inexact_n = Listed(r.firstInexact, out.first_inexact);
  return out;
}

// The failures of a transform's report: VORN_E_ARGUMENT for a map it refuses, VORN_E_REFUSED
// when refuseInexact held it back.
void FailedTransform(const TTransformReport& r) {
  // Tested first, so an invalid map is reported as a bad argument whatever the refused flag says.
  if (r.invalid)
    Fail(VORN_E_ARGUMENT, "the matrix holds a number that is not finite or has no inverse");
  if (r.refused)
    Fail(VORN_E_REFUSED,
         std::to_string(r.inexact) + " entries cannot follow the map exactly: nothing changed");
}

}  // namespace
}  // namespace vorn::capi

using namespace vorn::capi;

extern "C" {

void vorn_matrix_move(vorn_matrix* out, double dx, double dy) {
  Out(out, vorn::MoveBy(dx, dy));
}

void vorn_matrix_rotate(vorn_matrix* out, double degrees, double cx, double cy) {
  Out(out, vorn::RotateBy(degrees, cx, cy));
}

void vorn_matrix_scale(vorn_matrix* out, double sx, double sy, double cx, double cy) {
  Out(out, vorn::ScaleBy(sx, sy, cx, cy));
}

void vorn_matrix_mirror(vorn_matrix* out, double x1, double y1, double x2, double y2) {
  Out(out, vorn::MirrorAbout(x1, y1, x2, y2));
}

void vorn_matrix_then(vorn_matrix* out, const vorn_matrix* first, const vorn_matrix* second) {
  // A null operand leaves *out as it was. Both operands are copied by MatrixOf before out is
  // written, so out may point to first or second.
  if (first != nullptr && second != nullptr)
    Out(out, vorn::Then(MatrixOf(*first), MatrixOf(*second)));
}

void vorn_matrix_inverse(vorn_matrix* out, const vorn_matrix* matrix) {
  if (matrix != nullptr) Out(out, vorn::Inverse(MatrixOf(*matrix)));
}

void vorn_transform_report_init_size(vorn_transform_report* report, uint32_t size) {
  SizedInit(report, size);
}

vorn_status vorn_transform(vorn_model* model, const vorn_matrix* matrix, const int32_t* indexes,
                           int32_t count, int32_t refuse_inexact, vorn_transform_report* report) {
  return Guard(model, [&](vorn_model& m) {
    const vorn::TMatrix map = MatrixOf(Arg(matrix, "matrix"));
    SizedOut(report, vorn_transform_report{});  // a bad size member fails before any work
    const vorn::TransformOptions options{.refuseInexact = refuse_inexact != 0};
    vorn::TTransformReport r;
    // Null indexes choose the overload that takes no list, and count is then not looked at.
    if (indexes == nullptr) {
      r = vorn::Transform(*m.jg, map, options);
    } else {
      r = vorn::Transform(*m.jg, map, EntryIndexes(m, indexes, count), options);
    }
    // Kept before FailedTransform can leave the function, so that vorn_inexact_text can still
    // describe a refused transform.
    m.transformed = r;
    // For an invalid map the caller's report stays the zeroed one written above.
    if (!r.invalid) SizedOut(report, ReportOf(r));
    FailedTransform(r);
  });
}

vorn_status vorn_copy_entries(vorn_model* model, const int32_t* indexes, int32_t count,
                              const vorn_matrix* matrix, int32_t refuse_inexact, int32_t* positions,
                              vorn_transform_report* report) {
  return Guard(model, [&](vorn_model& m) {
    const std::span<const int32_t> at = EntryIndexes(m, indexes, count);
    SizedOut(report, vorn_transform_report{});  // a bad size member fails before any work
    vorn::TCopyReport r;
    // A plain copy makes no transform report: the caller's stays zeroed, m.transformed keeps what
    // an earlier call left, and refuse_inexact has no effect.
    if (matrix == nullptr) {
      r = vorn::CopyEntries(*m.jg, at);
    } else {
      r = vorn::CopyEntries(*m.jg, at, MatrixOf(*matrix), {.refuseInexact = refuse_inexact != 0});
      m.transformed = r.transform;
      if (!r.transform.invalid) SizedOut(report, ReportOf(r.transform));
      FailedTransform(r.transform);
    }
    // Comes after FailedTransform, so a copy held back by its map is reported with the map's
    // status and not as a bad index.
    if (!r.copied) Fail(VORN_E_INDEX, "an index names an entry of no stored record");
    // No capacity is passed in, so the caller's array must have room for every element of
    // r.positions.
    if (positions != nullptr) std::copy(r.positions.begin(), r.positions.end(), positions);
  });
}

vorn_status vorn_inexact_text(vorn_model* model, const char** text) {
  return Guard(model, [&](vorn_model& m) {
    Arg(text, "text") = HandOut(m, vorn::InexactText(m.transformed));
  });
}

}  // extern "C"
