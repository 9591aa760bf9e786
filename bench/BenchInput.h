// The generated exchange files the benchmarks work on, loaded once per process.
#pragma once

#include <vorn/Gaibu.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "Platform.h"

namespace vorn::bench {

// The bytes of the 20000-entity file: "sjis" or "utf8".
inline const std::string& InputBytes(const std::string& encoding) {
  static const auto load = [](const std::string& name) {
    std::ifstream in(std::string(VORN_BENCH_INPUTS) + "/input-" + name + ".txt", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  };
  static const std::string sjis = load("sjis");
  static const std::string utf8 = load("utf8");
  return encoding == "utf8" ? utf8 : sjis;
}

// The decoded lines of the Shift-JIS file.
inline const std::vector<std::u16string>& InputLines() {
  static const std::vector<std::u16string> lines = [] {
    std::vector<std::u16string> result;
    const std::u16string text = platform::DecodeText(InputBytes("sjis"))->text;
    std::size_t begin = 0;
    for (std::size_t end; (end = text.find(u"\r\n", begin)) != std::u16string::npos;
         begin = end + 2)
      result.push_back(text.substr(begin, end - begin));
    return result;
  }();
  return lines;
}

// A model read from the file and reset for writing, as the window holds it before OK.
inline void ReadModel(TJGdata& jg, const std::string& encoding) {
  jg.EscPoll = [] { return false; };
  jg.ReadBytes(InputBytes(encoding));
  jg.S_Init();
}

}  // namespace vorn::bench
