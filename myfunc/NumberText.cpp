// Reading and writing numbers as text: the number formats of the exchange file.
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>

#include "MyFunc.h"

namespace vorn {
namespace {

bool IsDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

int HexDigit(char16_t c) {
  if (IsDigit(c)) return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

std::u16string Widen(std::string_view ascii) {
  return {ascii.begin(), ascii.end()};
}

std::string Decimal(int v) {
  std::array<char, 16> buffer{};
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v).ptr;
  return {buffer.data(), end};
}

// Skips U+0020 spaces and takes one optional sign; returns the position after them.
size_t SkipSpacesAndSign(std::u16string_view s, bool& negative) {
  size_t i = 0;
  while (i < s.size() && s[i] == u' ') ++i;
  negative = false;
  if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
    negative = s[i] == u'-';
    ++i;
  }
  return i;
}

// Length of a hexadecimal prefix ("$", "x", "X", "0x", "0X") at the start of s, or 0.
size_t HexPrefixLength(std::u16string_view s) {
  if (!s.empty() && (s[0] == u'$' || s[0] == u'x' || s[0] == u'X')) return 1;
  if (s.size() >= 2 && s[0] == u'0' && (s[1] == u'x' || s[1] == u'X')) return 2;
  return 0;
}

size_t DigitRun(std::u16string_view s, size_t i) {
  while (i < s.size() && IsDigit(s[i])) ++i;
  return i;
}

// A positive finite value as 0.d1d2...dn x 10^e, n <= 15, d1 not 0, no trailing zeros.
struct SignificantDigits {
  std::string digits;
  int e;
};

// The exact value taken to 18 significant digits, then rounded half up at the 16th.
SignificantDigits RoundTo15Digits(double magnitude) {
  // "d.ddddddddddddddddde±x", the exact value rounded to the nearest 18-digit decimal.
  std::array<char, 40> buffer{};
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                 std::chars_format::scientific, 17)
                       .ptr;
  const std::string_view exact(buffer.data(), end);
  const size_t mark = exact.find('e');
  std::string digits = std::string(exact.substr(0, 1)) + std::string(exact.substr(2, 17));
  int exponent = 0;
  std::from_chars(exact.data() + mark + 1 + (exact[mark + 1] == '+'), exact.end(), exponent);

  const bool roundUp = digits[15] >= '5';
  digits.resize(15);
  if (roundUp) {
    size_t k = digits.size();
    while (k > 0 && digits[k - 1] == '9') digits[--k] = '0';
    if (k == 0) {
      // 999999999999999 rounded up is 1 in the next place.
      digits.insert(digits.begin(), '1');
      digits.pop_back();
      ++exponent;
    } else {
      ++digits[k - 1];
    }
  }
  digits.erase(digits.find_last_not_of('0') + 1);
  return {digits, exponent + 1};
}

}  // namespace

int ValInt(std::u16string_view s) {
  bool negative = false;
  s.remove_prefix(SkipSpacesAndSign(s, negative));
  if (const size_t prefix = HexPrefixLength(s); prefix > 0) {
    s.remove_prefix(prefix);
    if (s.empty()) return 0;
    std::uint32_t bits = 0;
    for (const char16_t c : s) {
      const int digit = HexDigit(c);
      if (digit < 0 || bits > 0x0FFFFFFFu) return 0;
      bits = bits << 4 | static_cast<std::uint32_t>(digit);
    }
    // The bits are a 32-bit two's-complement value; the sign negates it modulo 2^32.
    return static_cast<int>(negative ? 0u - bits : bits);
  }
  if (s.empty()) return 0;
  const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
  std::int64_t magnitude = 0;
  for (const char16_t c : s) {
    if (!IsDigit(c)) return 0;
    magnitude = magnitude * 10 + (c - u'0');
    if (magnitude > limit) return 0;
  }
  return static_cast<int>(negative ? -magnitude : magnitude);
}

std::u16string IntStr(int v) {
  return Widen(Decimal(v));
}

double ValDbl(std::u16string_view s) {
  bool negative = false;
  s.remove_prefix(SkipSpacesAndSign(s, negative));
  const size_t integerEnd = DigitRun(s, 0);
  size_t i = integerEnd;
  size_t mantissaDigits = integerEnd;
  if (i < s.size() && s[i] == u'.') {
    const size_t fractionEnd = DigitRun(s, i + 1);
    mantissaDigits += fractionEnd - (i + 1);
    i = fractionEnd;
  }
  if (mantissaDigits == 0) return 0;
  if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
    size_t digitsStart = i + 1;
    if (digitsStart < s.size() && (s[digitsStart] == u'+' || s[digitsStart] == u'-')) {
      ++digitsStart;
    }
    i = DigitRun(s, digitsStart);
    if (i == digitsStart) return 0;
  }
  if (i != s.size()) return 0;

  // The grammar is checked, so every code unit is ASCII; from_chars does the exact rounding.
  const std::string ascii(s.begin(), s.end());
  double value = 0;
  const auto [end, error] =
      std::from_chars(ascii.data(), ascii.data() + ascii.size(), value, std::chars_format::general);
  // Out of range is a value that rounds to zero or beyond the largest Double: both read as zero.
  if (error != std::errc{} || end != ascii.data() + ascii.size()) value = 0;
  return negative ? -value : value;
}

std::u16string DblStr(double v) {
  if (std::isnan(v)) return u"NAN";
  if (std::isinf(v)) return v < 0 ? u"-INF" : u"INF";
  if (v == 0) return u"0";

  const auto [digits, e] = RoundTo15Digits(std::fabs(v));
  const int n = static_cast<int>(digits.size());
  std::string out = v < 0 ? "-" : "";
  if (e >= -3 && e <= 15) {
    if (e <= 0) {
      out += "0." + std::string(static_cast<size_t>(-e), '0') + digits;
    } else if (n <= e) {
      out += digits + std::string(static_cast<size_t>(e - n), '0');
    } else {
      out += digits.substr(0, static_cast<size_t>(e)) + "." + digits.substr(static_cast<size_t>(e));
    }
  } else {
    out += digits.substr(0, 1);
    if (n > 1) out += "." + digits.substr(1);
    out += "E" + Decimal(e - 1);
  }
  return Widen(out);
}

}  // namespace vorn
