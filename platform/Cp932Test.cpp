// Code page 932 against the table captured from Windows (tests/fixtures/cp932-windows.txt,
// written by tests/cp932/Capture.cpp): every byte, every lead+trail pair, every UTF-16 code
// unit. The same test runs on every build.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Platform.h"
#include "TestSupport.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace vorn::platform {
namespace {

using Units = std::vector<unsigned>;
// Section name → input → output, every run of the capture expanded.
using Capture = std::map<std::string, std::map<unsigned, Units>>;

Capture ReadCapture() {
  Capture capture;
  std::istringstream in(test::FixtureBytes("cp932-windows.txt"));
  std::map<unsigned, Units>* section = nullptr;
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t blank = line.find(' ');
    if (blank == std::string::npos) {
      section = &capture[line];
      continue;
    }
    const unsigned first = std::stoul(line.substr(0, blank), nullptr, 16);
    const std::size_t run = line.find_first_of("+*", blank);
    std::istringstream outputs(line.substr(blank + 1, run - blank - 1));
    Units units;
    for (std::string unit; std::getline(outputs, unit, ',');) {
      units.push_back(static_cast<unsigned>(std::stoul(unit, nullptr, 16)));
    }
    const unsigned count = run == std::string::npos ? 1 : std::stoul(line.substr(run + 1));
    const unsigned step = run != std::string::npos && line[run] == '*' ? 0 : 1;
    for (unsigned k = 0; k < count; ++k) {
      Units out = units;
      out.back() += k * step;
      (*section)[first + k] = out;
    }
  }
  return capture;
}

const Capture& Windows() {
  static const Capture capture = ReadCapture();
  return capture;
}

bool IsLead(unsigned b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}
bool IsTrail(unsigned b) {
  return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}

std::u16string Text(const Units& units) {
  return std::u16string(units.begin(), units.end());
}
std::string Bytes(const Units& units) {
  return std::string(units.begin(), units.end());
}

TEST(Cp932Test, CaptureCoversEveryInput) {
  ASSERT_EQ(Windows().at("single").size(), 0x100u);
  ASSERT_EQ(Windows().at("pair").size(), 60u * 0x100u);
  ASSERT_EQ(Windows().at("encode").size(), 0x10000u);
}

TEST(Cp932Test, EveryByteAndPairDecodesAsWindowsMapsIt) {
  const auto& single = Windows().at("single");
  for (const auto& [b, units] : single) {
    ASSERT_EQ(FromAnsi(std::string(1, static_cast<char>(b))), Text(units)) << std::hex << b;
  }
  for (const auto& [code, units] : Windows().at("pair")) {
    const unsigned lead = code >> 8;
    const unsigned next = code & 0xFF;
    ASSERT_TRUE(IsLead(lead));
    // A byte that cannot be a trail byte is read on its own, never taken along by the lead
    // byte; the system under Wine takes it along.
    const std::u16string want =
        IsTrail(next) || next == 0 ? Text(units) : Text(single.at(lead)) + Text(single.at(next));
    const char bytes[2] = {static_cast<char>(lead), static_cast<char>(next)};
    ASSERT_EQ(FromAnsi(std::string(bytes, 2)), want) << std::hex << code;
  }
}

TEST(Cp932Test, EveryCodeUnitEncodesAsWindowsWritesIt) {
  for (const auto& [c, bytes] : Windows().at("encode")) {
    ASSERT_EQ(ToAnsi(std::u16string(1, static_cast<char16_t>(c))), Bytes(bytes)) << std::hex << c;
  }
}

// What decodes writes back as the same bytes: 80, A0, FD..FF and the user-defined rows too.
TEST(Cp932Test, MappedBytesAndPairsWriteBackUnchanged) {
  for (const auto& [b, units] : Windows().at("single")) {
    if (IsLead(b)) continue;
    const std::string bytes(1, static_cast<char>(b));
    ASSERT_EQ(ToAnsi(FromAnsi(bytes)), bytes) << std::hex << b;
  }
  for (const auto& [code, units] : Windows().at("pair")) {
    const char bytes[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
    const std::string pair(bytes, 2);
    const std::u16string text = FromAnsi(pair);
    if (text == u"\u30FB" && code != 0x8145) continue;  // unmapped: the default character
    // Duplicates write as the one Windows chooses; that one must read as the same text.
    if (!IsTrail(code & 0xFF)) continue;
    ASSERT_EQ(FromAnsi(ToAnsi(text)), text) << std::hex << code;
  }
  EXPECT_EQ(ToAnsi(FromAnsi("\xF0\x40\xF9\xFC")), "\xF0\x40\xF9\xFC");  // user-defined rows
  EXPECT_EQ(FromAnsi("\xF0\x40"), u"\uE000");
}

// ASCII, read eight bytes at a time, meets a pair, an unmapped lead byte or the end of the text
// at every place in the word.
TEST(Cp932Test, AsciiRunsEndAnywhere) {
  for (std::size_t before = 0; before < 18; ++before) {
    const std::string ascii(before, 'a');
    const std::u16string text(before, u'a');
    EXPECT_EQ(FromAnsi(ascii + "\x82\xA0 1\\~"), text + u"\u3042 1\\~") << before;
    EXPECT_EQ(FromAnsi(ascii + "\x82\n" + ascii), text + u"\u30FB\n" + text) << before;
    EXPECT_EQ(FromAnsi(ascii + "\x82"), text + u"\u30FB") << before;
  }
}

#ifdef _WIN32
// The capture is still what this system converts: its mappings, and its encoding.
TEST(Cp932Test, SystemConvertsAsCaptured) {
  for (const auto& [code, units] : Windows().at("pair")) {
    if (!IsTrail(code & 0xFF)) continue;
    const char bytes[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
    wchar_t out[4];
    const int n = MultiByteToWideChar(932, 0, bytes, 2, out, 4);
    ASSERT_EQ(std::u16string(out, out + n), Text(units)) << std::hex << code;
  }
  for (const auto& [c, want] : Windows().at("encode")) {
    const wchar_t unit = static_cast<wchar_t>(c);
    char out[4];
    const int n =
        WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, &unit, 1, out, 4, nullptr, nullptr);
    ASSERT_EQ(std::string(out, static_cast<std::size_t>(n)), Bytes(want)) << std::hex << c;
  }
}
#endif

}  // namespace
}  // namespace vorn::platform
