// What the fuzz targets share: turning the fuzzer's bytes into inputs, and the checks whose
// failure the fuzzer records as a crash.
#pragma once

#include <vorn/Entities.h>
#include <vorn/Gaibu.h>
#include <vorn/Losses.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace vorn::fuzz {

// Stops the run with a message; the fuzzer keeps the input that led here.
inline void Require(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

inline constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// File bytes whose first input byte chooses the byte-order mark put in front of the rest:
// none, UTF-8, UTF-16 little-endian or UTF-16 big-endian (the byte modulo 4).
inline std::string WithChosenMark(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return {};
  static constexpr std::string_view kMarks[] = {"", kUtf8Mark, "\xFF\xFE", "\xFE\xFF"};
  std::string bytes(kMarks[data[0] % 4]);
  bytes.append(reinterpret_cast<const char*>(data + 1), size - 1);
  return bytes;
}

// Code units from byte pairs, little-endian; an odd last byte is dropped.
inline std::u16string Utf16Of(const std::uint8_t* data, std::size_t size) {
  std::u16string text;
  text.reserve(size / 2);
  for (std::size_t i = 0; i + 1 < size; i += 2)
    text.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
  return text;
}

// The reading order names only records that exist, and every count fits its array.
inline void RequireConsistentModel(const TJGdata& jg) {
  const auto fits = [](int n, std::size_t size) { return n >= 0 && std::size_t(n) <= size; };
  Require(fits(jg.EntN, jg.EntNo.size()), "EntN within EntNo");
  int total = 0;
  ForEachArray(jg, [&](EntKind, const auto& array, int n) {
    Require(fits(n, array.size()), "entity count within its array");
    total += n;
  });
  Require(total == jg.EntN, "one reading-order entry per stored entity");
  for (const TEntNo e : ReadingOrder(jg)) {
    Require(VisitEntry(jg, e, [](EntKind, const TEntAttr&, const auto&) {}),
            "reading-order entry names a stored record");
  }
}

// again, the written file read back, holds every entry of jg the loss report did not count as
// left out. Only solids may still be missing: the reader merges solid corners within 1e-12,
// and corners a little more apart than the writer's tolerance can print the same in 15 digits.
inline void RequireComesBack(const TJGdata& jg, const TLossReport& losses, const TJGdata& again) {
  const int written = jg.EntN - losses.leftOut;
  int solids = 0;
  for (const TEntNo e : ReadingOrder(jg)) solids += e.yn >= kSolid2 && e.yn <= kSolid4;
  Require(again.EntN <= written, "no entity comes back that was not written");
  Require(again.EntN >= written - solids, "the loss report counts what is lost");
}

}  // namespace vorn::fuzz
