// The whole road of a tool, through the C interface and through the C++ API: read a file, walk
// every field of every entry (kind, attributes, geometry, texts), and write the model back to
// a file. Each road runs 2 RUNS times, alternating; the best time of each is printed (C++, then
// C).
//
// Usage: vorn_capi_bench FILE OUT RUNS
#include <vorn/Entities.h>
#include <vorn/Gaibu.h>
#include <vorn/WriteBack.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Fields.h"
#include "vorn.h"

namespace {

// What a walk adds up, so that no field read is optimised away.
struct Sum {
  double numbers = 0;
  long long integers = 0;
  std::size_t text = 0;
};

Sum CppRoad(const std::u16string& file, const std::u16string& out) {
  vorn::TJGdata jg;
  jg.EscPoll = [] { return false; };
  if (!jg.OpenTempFile(file)) std::exit(1);
  Sum sum;
  vorn::ForEachEntity(jg, [&](vorn::EntKind kind, const vorn::TEntAttr& a, const auto& r) {
    sum.integers += kind + a.IPNo + a.LGrp + a.Lay + a.Col + a.Ltp + a.Wid + a.Attr;
    vorn::capi::Geometry(r, [&](auto v) { sum.numbers += static_cast<double>(v); });
    for (const int32_t field : {VORN_FIELD_CONTENT, VORN_FIELD_FONT}) {
      if (const auto* text = vorn::capi::TextField(r, field)) sum.text += text->size();
    }
  });
  if (!vorn::WriteBack(jg, out, {.pollEscape = false}).saved) std::exit(1);
  return sum;
}

Sum CRoad(const std::string& file, const std::string& out) {
  vorn_model* m = vorn_create();
  if (vorn_read_file(m, file.c_str(), nullptr) != VORN_OK) std::exit(1);
  Sum sum;
  int32_t count = 0;
  vorn_entry_count(m, &count);
  double values[VORN_GEOMETRY_MAX];
  for (int32_t i = 0; i < count; ++i) {
    int32_t kind = 0;
    int32_t n = 0;
    vorn_attr a;
    vorn_entry_kind(m, i, &kind);
    vorn_entry_attr(m, i, &a);
    sum.integers +=
        kind + a.ip_no + a.layer_group + a.layer + a.colour + a.line_type + a.width + a.flags;
    vorn_entry_geometry(m, i, values, VORN_GEOMETRY_MAX, &n);
    for (int32_t k = 0; k < n; ++k) sum.numbers += values[k];
    // Only texts, dimensions and block references have text fields; the kind tells.
    if (kind != VORN_TEXT && kind != VORN_DIM && kind != VORN_BLOCK) continue;
    for (const int32_t field : {VORN_FIELD_CONTENT, VORN_FIELD_FONT}) {
      const char* text = nullptr;
      int32_t length = 0;
      if (vorn_entry_text(m, i, field, &text, &length) == VORN_OK) sum.text += length;
    }
  }
  vorn_write_options options;
  vorn_write_options_init(&options);
  options.poll_escape = 0;
  if (vorn_write_file(m, out.c_str(), &options, nullptr) != VORN_OK) std::exit(1);
  vorn_free(m);
  return sum;
}

template <class F>
double Seconds(F&& f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: vorn_capi_bench FILE OUT RUNS\n");
    return 2;
  }
  const std::filesystem::path file(argv[1]);
  const std::filesystem::path out(argv[2]);
  const int runs = std::max(1, std::atoi(argv[3]));
  double cpp = 1e30;
  double c = 1e30;
  Sum a;
  Sum b;
  // Each road goes first in every other run, so neither gains from the other's warm caches.
  for (int run = 0; run < 2 * runs; ++run) {
    if (run % 2 == 0)
      cpp = std::min(cpp, Seconds([&] { a = CppRoad(file.u16string(), out.u16string()); }));
    c = std::min(c, Seconds([&] { b = CRoad(file.string(), out.string()); }));
    if (run % 2 == 1)
      cpp = std::min(cpp, Seconds([&] { a = CppRoad(file.u16string(), out.u16string()); }));
  }
  // Both roads must have seen the same model; texts count UTF-16 units on one, bytes on the
  // other, so only the numbers are compared.
  if (a.numbers != b.numbers || a.integers != b.integers) {
    std::fprintf(stderr, "the two walks disagree\n");
    return 1;
  }
  std::printf("%.3f %.3f\n", cpp, c);
  return 0;
}
