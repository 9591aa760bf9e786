// offset: a tool for the host that moves every entity of the selection it was handed by
// (DX, DY) and writes the selection back in its new place.
//
// Usage: offset JWC_TEMP.TXT DX DY
// On any failure the file is left as it was, which the host takes as a cancel.
#include <vorn/Entities.h>
#include <vorn/Gaibu.h>
#include <vorn/Utf8.h>
#include <vorn/WriteBack.h>

#include <charconv>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

namespace {

// Moves the points of each record type. Vectors (a text's x2, y2), radii, scales and angles
// do not move.
struct Offset {
  double dx = 0, dy = 0;

  void Move(double& x, double& y) const {
    x += dx;
    y += dy;
  }
  void operator()(vorn::TEntLine& r) const {
    Move(r.x1, r.y1);
    Move(r.x2, r.y2);
  }
  void operator()(vorn::TEntCircle& r) const { Move(r.cx, r.cy); }
  void operator()(vorn::TEntArc& r) const { Move(r.cx, r.cy); }
  void operator()(vorn::TEntText& r) const { Move(r.x1, r.y1); }
  void operator()(vorn::TEntPnt& r) const { Move(r.px, r.py); }
  void operator()(vorn::TEntMark& r) const { Move(r.px, r.py); }
  void operator()(vorn::TEntDim& r) const {
    (*this)(r.lin);
    (*this)(r.txt);
  }
  void operator()(vorn::TEntBlk& r) const { Move(r.px, r.py); }
  void operator()(vorn::TEntSld2& r) const {
    Move(r.x1, r.y1);
    Move(r.x2, r.y2);
  }
  void operator()(vorn::TEntSld3& r) const {
    Move(r.x1, r.y1);
    Move(r.x2, r.y2);
    Move(r.x3, r.y3);
  }
  void operator()(vorn::TEntSld4& r) const {
    Move(r.x1, r.y1);
    Move(r.x2, r.y2);
    Move(r.x3, r.y3);
    Move(r.x4, r.y4);
  }
  void operator()(vorn::TEntSldC& r) const { Move(r.cx, r.cy); }
  void operator()(vorn::TEntSldD& r) const { Move(r.cx, r.cy); }
};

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
    std::cerr << "offset: cannot read " << argv[1] << '\n';
    return 1;
  }
  const Offset offset{*dx, *dy};
  vorn::ForEachEntity(jg, [&](vorn::EntKind, vorn::TEntAttr&, auto& r) { offset(r); });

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
    std::cerr << "offset: cannot write " << argv[1] << ": " << vorn::ToUtf8(report.save.systemText)
              << '\n';
    return 1;
  }
  return 0;
}
