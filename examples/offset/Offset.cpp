// offset: a tool for the host that moves every entity of the selection it was handed by
// (DX, DY) and writes the selection back in its new place.
//
// Usage: offset JWC_TEMP.TXT DX DY
// On any failure the file is left as it was, which the host takes as a cancel.
#include <vorn/Entities.h>
#include <vorn/Fields.h>
#include <vorn/Gaibu.h>
#include <vorn/Utf8.h>
#include <vorn/WriteBack.h>

#include <charconv>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

namespace {

// A whole argument as a number, full stop decimals, or nothing.
std::optional<double> Number(const char* text) {
  double v = 0;
  const char* end = text + std::strlen(text);
  const auto [at, error] = std::from_chars(text, end, v);
  if (error != std::errc() || at != end) return std::nullopt;
  return v;
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::optional<std::u16string> file = argc == 4 ? vorn::FromUtf8(argv[1]) : std::nullopt;
  const std::optional<double> dx = argc == 4 ? Number(argv[2]) : std::nullopt;
  const std::optional<double> dy = argc == 4 ? Number(argv[3]) : std::nullopt;
  if (!file || !dx || !dy) {
    std::cerr << "usage: offset JWC_TEMP.TXT DX DY\n";
    return 2;
  }

  vorn::TJGdata jg;
  vorn::TReadReport read;
  if (!jg.OpenTempFile(*file, read)) {
    std::cerr << "offset: " << argv[1] << ": " << vorn::ReadFailureText(read.status) << '\n';
    return 1;
  }
  // Only points move: a text's direction (x2, y2), radii, scales and angles stay as they are.
  vorn::ForEachEntity(jg, [&](vorn::EntKind, vorn::TEntAttr&, auto& r) {
    vorn::ForEachGeometryField(r, [&](const vorn::TFieldInfo& field, auto& value) {
      if (field.role == vorn::TFieldRole::PointX) value += *dx;
      if (field.role == vorn::TFieldRole::PointY) value += *dy;
    });
  });

  // The host deletes the selection and draws only what comes back: nothing may be lost, the
  // lines after a NUL that cut the read short and block references (which cannot be written
  // back) included. The verdict says what stood in the way.
  const vorn::WriteBackReport report = vorn::WriteBack(
      jg, *file, {.read = &read, .refuseBlocks = true, .refuseLosses = true, .refuseNulCut = true});
  if (report.refused) {
    std::cerr << "offset: " << vorn::VerdictText(report) << '\n';
    return 1;
  }
  if (!report.saved) {
    std::cerr << "offset: " << argv[1] << ": " << vorn::SaveFailureText(report.save) << '\n';
    return 1;
  }
  return 0;
}
