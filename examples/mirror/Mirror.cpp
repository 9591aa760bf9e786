// mirror: a tool for the host that mirrors every entity of the selection it was handed about
// the line through (X1, Y1) and (X2, Y2) and writes the selection back.
//
// Usage: mirror JWC_TEMP.TXT X1 Y1 X2 Y2
// On any failure the file is left as it was, which the host takes as a cancel.
#include <vorn/Gaibu.h>
#include <vorn/Transform.h>
#include <vorn/Utf8.h>
#include <vorn/WriteBack.h>

#include <charconv>
#include <cmath>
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
  const std::optional<std::u16string> file = argc == 6 ? vorn::FromUtf8(argv[1]) : std::nullopt;
  std::optional<double> p[4];
  for (int k = 0; k < 4 && argc == 6; ++k) p[k] = Number(argv[k + 2]);
  if (!file || !p[0] || !p[1] || !p[2] || !p[3]) {
    std::cerr << "usage: mirror JWC_TEMP.TXT X1 Y1 X2 Y2\n";
    return 2;
  }
  // Points that coincide give the identity, points out of range no finite map: no mirror.
  const vorn::TMatrix m = vorn::MirrorAbout(*p[0], *p[1], *p[2], *p[3]);
  if (!(m.a * m.d - m.b * m.c < 0 && std::isfinite(m.e) && std::isfinite(m.f))) {
    std::cerr << "mirror: the points give no line to mirror about\n";
    return 2;
  }

  vorn::TJGdata jg;
  vorn::TReadReport read;
  if (!jg.OpenTempFile(*file, read)) {
    std::cerr << "mirror: " << argv[1] << ": " << vorn::ReadFailureText(read.status) << '\n';
    return 1;
  }
  // Every kind follows the mirror as a drawing does; what cannot (a mark under a map that is
  // no similarity) is said, and the rest is written all the same. Block references, which
  // have no angle to turn, are the write-back's to refuse.
  const std::string bent = vorn::InexactText(vorn::Transform(jg, m));
  if (!bent.empty()) std::cerr << "mirror: " << bent << '\n';

  // The host deletes the selection and draws only what comes back: nothing may be lost, the
  // lines after a NUL that cut the read short and block references (which cannot be written
  // back) included. The verdict says what stood in the way.
  const vorn::WriteBackReport report = vorn::WriteBack(
      jg, *file, {.read = &read, .refuseBlocks = true, .refuseLosses = true, .refuseNulCut = true});
  if (report.refused) {
    std::cerr << "mirror: " << vorn::VerdictText(report) << '\n';
    return 1;
  }
  if (!report.saved) {
    std::cerr << "mirror: " << argv[1] << ": " << vorn::SaveFailureText(report.save) << '\n';
    return 1;
  }
  return 0;
}
