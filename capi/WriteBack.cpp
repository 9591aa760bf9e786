// Writing the model back: to a file, or into memory, with the options and the report of the
// C++ write-back, and the check of what it would lose or change without writing. The risks of
// the read are judged by the handle's last read report. The library's
// write-backs leave the output buffer empty, so that a handle can write its model any number
// of times.
#include <vorn/Entities.h>
#include <vorn/Utf8.h>
#include <vorn/WriteBack.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Handle.h"

namespace vorn::capi {
namespace {

constexpr vorn_write_options kDefaultOptions = {.size = sizeof(vorn_write_options),
                                                .polylines = VORN_POLYLINES_IN_PLACE,
                                                .reset_writer = 1,
                                                .poll_escape = 1,
                                                .refuse_blocks = 0,
                                                .refuse_losses = 0,
                                                .refuse_changes = 0,
                                                .refuse_nul_cut = 0,
                                                .refuse_bad_numbers = 0,
                                                .refuse_ignored_lines = 0};

WriteBackOptions OptionsOf(const vorn_model& m, const vorn_write_options* options) {
  const vorn_write_options o = SizedIn(options, kDefaultOptions);
  if (o.polylines < VORN_POLYLINES_IN_PLACE || o.polylines > VORN_POLYLINES_APART)
    Fail(VORN_E_ARGUMENT, "polylines is not one of the VORN_POLYLINES_ values");
  return {.polylines = static_cast<TPolylines>(o.polylines),
          .read = m.read ? &*m.read : nullptr,
          .resetWriter = o.reset_writer != 0,
          .pollEscape = o.poll_escape != 0,
          .refuseBlocks = o.refuse_blocks != 0,
          .refuseLosses = o.refuse_losses != 0,
          .refuseChanges = o.refuse_changes != 0,
          .refuseNulCut = o.refuse_nul_cut != 0,
          .refuseBadNumbers = o.refuse_bad_numbers != 0,
          .refuseIgnoredLines = o.refuse_ignored_lines != 0};
}

vorn_write_report ReportOf(const WriteBackReport& r) {
  vorn_write_report out{};
  out.blocks_left_out = r.blocksLeftOut;
  out.escaped = r.escaped;
  out.saved = r.saved;
  out.refused = r.refused;
  out.save_failure = static_cast<int32_t>(r.save.failure);
  out.left_out = r.losses.leftOut;
  out.first_left_out_n = Listed(r.losses.firstLeftOut, out.first_left_out);
  out.texts_not_held = r.losses.textsNotHeld;
  out.first_texts_not_held_n = Listed(r.losses.firstTextsNotHeld, out.first_texts_not_held);
  out.changed = r.changes.changed;
  out.values_changed = r.Risk(TRisk::Changes);
  std::vector<int> positions;
  for (const TChangeAt& c : r.changes.first) positions.push_back(c.pos);
  out.first_changes_n = Listed(positions, out.first_changes);
  std::copy(r.risks.begin(), r.risks.end(), out.risks);
  for (std::size_t risk = 0; risk < r.refusedBy.size(); ++risk) {
    if (r.refusedBy[risk]) out.refused_by |= int32_t{1} << risk;
  }
  return out;
}

// Hands the report out and keeps it on the handle, for vorn_left_out_count, vorn_change_at and
// the texts.
void Report(vorn_model& m, vorn_write_report* report, WriteBackReport r) {
  SizedOut(report, ReportOf(r));
  m.written = std::move(r);
}

// Runs write(jg, options), a write-back of the library, and reports. A refusal's message is
// the verdict.
template <class F>
void Write(vorn_model& m, const vorn_write_options* options, vorn_write_report* report, F&& write) {
  const WriteBackOptions o = OptionsOf(m, options);
  SizedOut(report, vorn_write_report{});  // a bad size member fails before any work
  Report(m, report, write(*m.jg, o));
  if (m.written.refused) Fail(VORN_E_REFUSED, VerdictText(m.written));
}

}  // namespace
}  // namespace vorn::capi

using namespace vorn::capi;

extern "C" {

void vorn_write_options_init_size(vorn_write_options* options, uint32_t size) {
  SizedInit(options, size, kDefaultOptions);
}

void vorn_write_report_init_size(vorn_write_report* report, uint32_t size) {
  SizedInit(report, size);
}

void(vorn_write_options_init)(vorn_write_options* options) {
  SizedInit(options, kWriteOptionsV1, kDefaultOptions);
}

void(vorn_write_report_init)(vorn_write_report* report) {
  SizedInit(report, kWriteReportV1);
}

vorn_status vorn_check_write(vorn_model* model, const vorn_write_options* options,
                             vorn_write_report* report) {
  return Guard(model, [&](vorn_model& m) {
    const vorn::WriteBackOptions o = OptionsOf(m, options);
    SizedOut(report, vorn_write_report{});  // a bad size member fails before any work
    // A refusal is reported; the check itself succeeds.
    Report(m, report, vorn::CheckWriteBack(*m.jg, o));
  });
}

vorn_status vorn_left_out_count(vorn_model* model, int32_t kind, int32_t rule, int32_t* count) {
  return Guard(model, [&](vorn_model& m) {
    int32_t& out = Arg(count, "count");
    if (kind != 0 && vorn::KindName(kind).empty())
      Fail(VORN_E_ARGUMENT, "no kind " + std::to_string(kind));
    if (rule < 0 || rule >= VORN_RULE_COUNT)
      Fail(VORN_E_ARGUMENT, "no rule " + std::to_string(rule));
    const auto r = static_cast<vorn::TLeftOut>(rule);
    const vorn::TLossReport& losses = m.written.losses;
    out = kind == 0 ? losses.Count(r) : losses.Count(kind, r);
  });
}

const char* vorn_rule_name(int32_t rule) {
  // The names are string literals, each ended by its NUL.
  return rule >= 0 && rule < VORN_RULE_COUNT
             ? vorn::LeftOutName(static_cast<vorn::TLeftOut>(rule)).data()
             : "";
}

vorn_status vorn_loss_text(vorn_model* model, const char** text) {
  return Guard(model, [&](vorn_model& m) {
    Arg(text, "text") = HandOut(m, vorn::LossText(m.written.losses));
  });
}

const char* vorn_kind_name(int32_t kind) {
  // The names are string literals, each ended by its NUL.
  const std::string_view name = vorn::KindName(kind);
  return name.empty() ? "" : name.data();
}

vorn_status vorn_write_file(vorn_model* model, const char* path, const vorn_write_options* options,
                            vorn_write_report* report) {
  return Guard(model, [&](vorn_model& m) {
    const std::u16string file = Utf16Arg(path, "path");
    m.saved = {};
    Write(m, options, report, [&](vorn::TJGdata& jg, const vorn::WriteBackOptions& o) {
      return vorn::WriteBack(jg, file, o);
    });
    m.saved = m.written.save;
    if (!m.written.saved)
      Fail(VORN_E_WRITE, std::string(path) + ": " + vorn::SaveFailureText(m.written.save));
  });
}

vorn_status vorn_save_text(vorn_model* model, const char** text) {
  return Guard(model, [&](vorn_model& m) {
    Arg(text, "text") = HandOut(m, vorn::ToUtf8(m.saved.systemText));
  });
}

vorn_status vorn_save_failure_text(vorn_model* model, const char** text) {
  return Guard(model, [&](vorn_model& m) {
    Arg(text, "text") = HandOut(m, vorn::SaveFailureText(m.saved));
  });
}

vorn_status vorn_write_bytes(vorn_model* model, const vorn_write_options* options,
                             vorn_write_report* report, const char** bytes, int64_t* size) {
  return Guard(model, [&](vorn_model& m) {
    const char*& out = Arg(bytes, "bytes");
    int64_t& n = Arg(size, "size");
    std::string written;
    Write(m, options, report, [&](vorn::TJGdata& jg, const vorn::WriteBackOptions& o) {
      return vorn::WriteBackBytes(jg, written, o);
    });
    out = HandOut(m, std::move(written));
    n = static_cast<int64_t>(m.out.size());
  });
}

}  // extern "C"
