// Reading a file or bytes into a handle's model, with the read report.
#include <vorn/Gaibu.h>
#include <vorn/WriteBack.h>

#include <string>
#include <string_view>

#include "Handle.h"

namespace vorn::capi {
namespace {

vorn_read_report ReportOf(const TReadReport& r, const TJGdata& jg) {
  vorn_read_report out{};
  out.status = static_cast<int32_t>(r.status);
  out.lines = r.lines;
  out.ignored = r.ignored;
  out.first_ignored_n = Listed(r.firstIgnored, out.first_ignored);
  out.recognised = r.recognised;
  out.nul_line = r.nulLine;
  out.bad_numbers = r.badNumbers;
  out.first_bad_numbers_n = Listed(r.firstBadNumbers, out.first_bad_numbers);
  out.block_references = CountBlockReferences(jg);
  out.encoding = static_cast<int32_t>(r.encoding);
  out.odd_byte = r.oddByte;
  return out;
}

// Reads into a fresh model with read(jg, report), which resets the writer as a tool's read
// does, and reports. The handle keeps the new model and the read report whether the read
// succeeded or not: the write-backs judge the risks of the read by it.
// A failure's message names what was read: the path as given, or "the bytes".
template <class F>
void Read(vorn_model& m, std::string_view what, vorn_read_report* report, F&& read) {
  SizedOut(report, vorn_read_report{});  // a bad size member fails before any work
  auto jg = std::make_unique<TJGdata>();
  Configure(m, *jg);
  TReadReport r;
  const bool ok = read(*jg, r);
  m.jg = std::move(jg);
  m.written = {};  // the last reports were of the model that is gone
  m.transformed = {};
  m.read = std::move(r);
  const TReadReport& kept = *m.read;
  SizedOut(report, ReportOf(kept, *m.jg));
  if (!ok) Fail(VORN_E_READ, std::string(what) + ": " + vorn::ReadFailureText(kept.status));
}

}  // namespace
}  // namespace vorn::capi

using namespace vorn::capi;

extern "C" {

void vorn_read_report_init_size(vorn_read_report* report, uint32_t size) {
  SizedInit(report, size);
}

void(vorn_read_report_init)(vorn_read_report* report) {
  SizedInit(report, kReadReportV1);
}

vorn_status vorn_read_file(vorn_model* model, const char* path, vorn_read_report* report) {
  return Guard(model, [&](vorn_model& m) {
    const std::u16string file = Utf16Arg(path, "path");
    Read(m, path, report, [&](vorn::TJGdata& jg, vorn::TReadReport& r) {
      return jg.OpenTempFile(file, r, {.resetWriter = true});
    });
  });
}

vorn_status vorn_read_bytes(vorn_model* model, const void* bytes, int64_t size,
                            vorn_read_report* report) {
  return Guard(model, [&](vorn_model& m) {
    if (size < 0 || (bytes == nullptr && size > 0))
      Fail(VORN_E_ARGUMENT, "bytes must name size bytes, size at least 0");
    const std::string_view text(static_cast<const char*>(bytes), static_cast<std::size_t>(size));
    Read(m, "the bytes", report, [&](vorn::TJGdata& jg, vorn::TReadReport& r) {
      return jg.ReadBytes(text, r, {.resetWriter = true});
    });
  });
}

}  // extern "C"
