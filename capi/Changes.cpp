// What the handle's last write-back or check brings back different, rule by rule and change by
// change, and the verdict on it: the C++ change report and the library's words for them.
#include <vorn/Changes.h>
#include <vorn/Verdict.h>
#include <vorn/WriteBack.h>

#include <string>
#include <string_view>

#include "Handle.h"

namespace vorn::capi {
namespace {

// A rule's or a risk's name as a static text ended by its NUL; "" for a code that names none.
const char* NameOf(std::string_view name) {
  // The names are string literals, each ended by its NUL.
  return name.empty() ? "" : name.data();
}

}  // namespace
}  // namespace vorn::capi

using namespace vorn::capi;

extern "C" {

vorn_status vorn_change_count(vorn_model* model, int32_t rule, int32_t* count) {
  return Guard(model, [&](vorn_model& m) {
    int32_t& out = Arg(count, "count");
    if (rule < 0 || rule >= VORN_CHANGE_COUNT)
      Fail(VORN_E_ARGUMENT, "no change rule " + std::to_string(rule));
    out = m.written.changes.Count(static_cast<vorn::TChange>(rule));
  });
}

void vorn_change_init_size(vorn_change* change, uint32_t size) {
  SizedInit(change, size);
}

vorn_status vorn_change_at(vorn_model* model, int32_t n, vorn_change* change) {
  return Guard(model, [&](vorn_model& m) {
    vorn_change& out = Arg(change, "change");
    const auto& listed = m.written.changes.first;
    if (n < 0 || static_cast<std::size_t>(n) >= listed.size())
      Fail(VORN_E_INDEX, "no change " + std::to_string(n) + " among " +
                             std::to_string(listed.size()) + " listed");
    // The texts stay on the handle with its report, until its next write-back, check or read.
    const vorn::TChangeAt& c = listed[static_cast<std::size_t>(n)];
    SizedOut(&out, vorn_change{.size = 0,
                               .index = c.pos,
                               .kind = c.kind,
                               .rule = static_cast<int32_t>(c.rule),
                               .field = c.field.c_str(),
                               .before = c.before.c_str(),
                               .after = c.after.c_str()});
  });
}

const char* vorn_change_rule_name(int32_t rule) {
  return NameOf(vorn::ChangeName(static_cast<vorn::TChange>(rule)));
}

vorn_status vorn_change_text(vorn_model* model, const char** text) {
  return Guard(model, [&](vorn_model& m) {
    Arg(text, "text") = HandOut(m, vorn::ChangeText(m.written.changes));
  });
}

const char* vorn_risk_name(int32_t risk) {
  return NameOf(vorn::RiskName(static_cast<vorn::TRisk>(risk)));
}

vorn_status vorn_written_back_difference(vorn_model* model, vorn_model* back, int32_t polylines,
                                         const char** text) {
  return Guard(model, [&](vorn_model& m) {
    const char*& out = Arg(text, "text");
    const vorn_model& read = OtherModel(m, back, "back");
    if (polylines < VORN_POLYLINES_IN_PLACE || polylines > VORN_POLYLINES_APART)
      Fail(VORN_E_ARGUMENT, "polylines is not one of the VORN_POLYLINES_ values");
    out = HandOut(
        m, vorn::WrittenBackDifference(*m.jg, *read.jg, static_cast<vorn::TPolylines>(polylines)));
  });
}

vorn_status vorn_verdict_text(vorn_model* model, const char** text) {
  return Guard(
      model, [&](vorn_model& m) { Arg(text, "text") = HandOut(m, vorn::VerdictText(m.written)); });
}

}  // extern "C"
