// mirror: a tool for the host that mirrors every entity of the selection it was handed about
// the line through (X1, Y1) and (X2, Y2) and writes the selection back.
//
// Usage: mirror JWC_TEMP.TXT X1 Y1 X2 Y2
// On any failure the file is left as it was, which the host takes as a cancel.
#include <vorn/Entities.h>
#include <vorn/Gaibu.h>
#include <vorn/Losses.h>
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
    std::cerr << "mirror: cannot read " << argv[1] << '\n';
    return 1;
  }
  // Only part of the selection was read: writing it back would delete the rest.
  if (read.nulLine > 0) {
    std::cerr << "mirror: a NUL on line " << read.nulLine << " cuts " << argv[1] << " short\n";
    return 1;
  }
  // Every kind follows the mirror as a drawing does; what cannot (a block reference has no
  // angle to turn) is said, and the rest is written all the same.
  const vorn::TTransformReport mirrored = vorn::Transform(jg, m);
  if (mirrored.inexact > 0) {
    std::cerr << "mirror: " << mirrored.inexact << " entities cannot be mirrored exactly";
    for (int kind = vorn::kLine; kind <= vorn::kSolidG; ++kind) {
      const int n = mirrored.inexactByKind[static_cast<std::size_t>(kind)];
      if (n > 0) std::cerr << ", " << n << " " << vorn::KindName(kind);
    }
    std::cerr << '\n';
  }

  // The host deletes the selection and draws only what comes back: nothing may be lost, block
  // references (which cannot be written back) included.
  const vorn::WriteBackReport report =
      vorn::WriteBack(jg, *file, {.refuseBlocks = true, .refuseLosses = true});
  if (report.refused) {
    std::cerr << "mirror: " << vorn::LossText(report.losses) << '\n';
    return 1;
  }
  if (!report.saved) {
    std::cerr << "mirror: cannot write " << argv[1] << ": " << vorn::ToUtf8(report.save.systemText)
              << '\n';
    return 1;
  }
  return 0;
}
