// Writing the model back: to a file, or into memory, with the options and the report of the
// C++ write-back. Each write-back starts from an empty output buffer and leaves it empty, so
// that a handle can write its model any number of times.
#include <vorn/Utf8.h>
#include <vorn/WriteBack.h>

#include <string>

#include "Handle.h"

namespace vorn::capi {
namespace {

WriteBackOptions OptionsOf(const vorn_write_options* options) {
  vorn_write_options defaults{};
  vorn_write_options_init(&defaults);
  const vorn_write_options o = SizedIn(options, defaults);
  return {.keepPolylines = o.keep_polylines != 0,
          .resetWriter = o.reset_writer != 0,
          .pollEscape = o.poll_escape != 0,
          .refuseBlocks = o.refuse_blocks != 0};
}

vorn_write_report ReportOf(const WriteBackReport& r) {
  vorn_write_report out{};
  out.blocks_left_out = r.blocksLeftOut;
  out.escaped = r.escaped;
  out.saved = r.saved;
  out.refused = r.refused;
  out.save_failure = static_cast<int32_t>(r.save.failure);
  return out;
}

// Runs write(jg, options) on an empty output buffer, empties it again and reports.
template <class F>
void Write(vorn_model& m, const vorn_write_options* options, vorn_write_report* report, F&& write) {
  const WriteBackOptions o = OptionsOf(options);
  SizedOut(report, vorn_write_report{});  // a bad size member fails before any work
  m.jg->t_Mem.clear();
  const WriteBackReport r = write(*m.jg, o);
  m.jg->t_Mem.clear();
  SizedOut(report, ReportOf(r));
  if (r.refused)
    Fail(VORN_E_REFUSED, "the model holds " + std::to_string(r.blocksLeftOut) +
                             " block references, which the file cannot carry: nothing written");
}

}  // namespace
}  // namespace vorn::capi

using namespace vorn::capi;

extern "C" {

void vorn_write_options_init(vorn_write_options* options) {
  if (options == nullptr) return;
  *options = {.size = sizeof(vorn_write_options),
              .keep_polylines = 0,
              .reset_writer = 1,
              .poll_escape = 1,
              .refuse_blocks = 0};
}

void vorn_write_report_init(vorn_write_report* report) {
  SizedInit(report);
}

vorn_status vorn_write_file(vorn_model* model, const char* path, const vorn_write_options* options,
                            vorn_write_report* report) {
  return Guard(model, [&](vorn_model& m) {
    const std::u16string file = Utf16Arg(path, "path");
    vorn::WriteBackReport written;
    m.saveText.clear();
    Write(m, options, report, [&](vorn::TJGdata& jg, const vorn::WriteBackOptions& o) {
      written = vorn::WriteBack(jg, file, o);
      return written;
    });
    m.saveText = vorn::ToUtf8(written.save.systemText);
    if (!written.saved)
      Fail(VORN_E_WRITE, "the file could not be written (save failure " +
                             std::to_string(static_cast<int>(written.save.failure)) + ")");
  });
}

vorn_status vorn_save_text(vorn_model* model, const char** text) {
  return Guard(model, [&](vorn_model& m) { Arg(text, "text") = HandOut(m, m.saveText); });
}

vorn_status vorn_write_bytes(vorn_model* model, const vorn_write_options* options,
                             vorn_write_report* report, const char** bytes, int64_t* size) {
  return Guard(model, [&](vorn_model& m) {
    const char*& out = Arg(bytes, "bytes");
    int64_t& n = Arg(size, "size");
    Write(m, options, report, [&](vorn::TJGdata& jg, const vorn::WriteBackOptions& o) {
      const vorn::WriteBackReport r = vorn::WriteEntities(jg, o);
      out = HandOut(m, jg.OutputBytes());
      n = static_cast<int64_t>(m.out.size());
      return r;
    });
  });
}

}  // extern "C"
