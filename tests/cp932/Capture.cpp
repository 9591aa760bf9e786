// Writes the system's conversion of code page 932 to standard output, as the runs that
// tests/fixtures/cp932-windows.txt holds. Run under Windows or Wine with code page 932:
//   scripts/wine-run Cp932Capture.exe > tests/fixtures/cp932-windows.txt
//
// Three sections, each covering its inputs in order:
//   single   every byte 00..FF decoded alone
//   pair     every lead byte (81..9F, E0..FC) followed by every byte 00..FF, decoded
//   encode   every UTF-16 code unit 0000..FFFF encoded with no best-fit characters
// A line is "INPUT OUTPUT" for one input or "INPUT OUTPUT+COUNT" / "INPUT OUTPUT*COUNT" for
// COUNT inputs from INPUT on, whose output's last unit rises by one / stays the same.
// Outputs are hexadecimal UTF-16 code units or bytes, joined by commas.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using Units = std::vector<unsigned>;

Units Decode(const std::string& bytes) {
  wchar_t out[8];
  const int n = MultiByteToWideChar(932, 0, bytes.data(), static_cast<int>(bytes.size()), out, 8);
  return Units(out, out + (n > 0 ? n : 0));
}

Units Encode(wchar_t c) {
  char out[8];
  const int n = WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, &c, 1, out, 8, nullptr, nullptr);
  Units bytes;
  for (int k = 0; k < n; ++k) bytes.push_back(static_cast<unsigned char>(out[k]));
  return bytes;
}

std::string Hex(const Units& units) {
  std::string text;
  for (const unsigned u : units) {
    char piece[8];
    std::snprintf(piece, sizeof piece, text.empty() ? "%X" : ",%X", u);
    text += piece;
  }
  return text;
}

// Writes the outputs of consecutive inputs as runs.
void WriteRuns(const char* section, const std::vector<std::pair<unsigned, Units>>& all) {
  std::printf("%s\n", section);
  std::size_t i = 0;
  while (i < all.size()) {
    const Units& first = all[i].second;
    const auto steps = [&](unsigned step) {
      std::size_t n = 1;
      while (i + n < all.size() && !first.empty()) {
        Units want = first;
        want.back() += static_cast<unsigned>(n) * step;
        if (all[i + n].second != want) break;
        ++n;
      }
      return n;
    };
    const std::size_t rising = steps(1);
    const std::size_t same = steps(0);
    const std::size_t n = rising >= same ? rising : same;
    std::printf("%X %s", all[i].first, Hex(first).c_str());
    if (n > 1) std::printf("%c%zu", rising >= same ? '+' : '*', n);
    std::printf("\n");
    i += n;
  }
}

}  // namespace

int main() {
  std::vector<std::pair<unsigned, Units>> single;
  std::vector<std::pair<unsigned, Units>> pair;
  for (unsigned b = 0; b < 0x100; ++b) {
    single.emplace_back(b, Decode(std::string(1, static_cast<char>(b))));
    if ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC)) {
      for (unsigned t = 0; t < 0x100; ++t) {
        const char two[2] = {static_cast<char>(b), static_cast<char>(t)};
        pair.emplace_back(b << 8 | t, Decode(std::string(two, 2)));
      }
    }
  }
  std::vector<std::pair<unsigned, Units>> encode;
  for (unsigned c = 0; c < 0x10000; ++c) encode.emplace_back(c, Encode(static_cast<wchar_t>(c)));
  WriteRuns("single", single);
  WriteRuns("pair", pair);
  WriteRuns("encode", encode);
  return 0;
}
