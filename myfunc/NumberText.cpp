// Reading and writing numbers as text: the number formats of the exchange file.
#include "NumberText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>

#include "DecimalDigits.h"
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

std::string DecimalText(int v) {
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
  return Widen(DecimalText(v));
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
  // Number tokens fit the buffer on the stack; only a longer text takes the heap.
  char stack[64];
  std::string heap;
  char* ascii = stack;
  if (s.size() > sizeof stack) {
    heap.resize(s.size());
    ascii = heap.data();
  }
  for (size_t k = 0; k < s.size(); ++k) ascii[k] = static_cast<char>(s[k]);
  double value = 0;
  const auto [end, error] =
      std::from_chars(ascii, ascii + s.size(), value, std::chars_format::general);
  // Out of range is a value that rounds to zero or beyond the largest Double: both read as zero.
  if (error != std::errc{} || end != ascii + s.size()) value = 0;
  return negative ? -value : value;
}

void AppendDblStr(std::u16string& out, double v) {
  if (std::isnan(v)) {
    out += u"NAN";
    return;
  }
  if (std::isinf(v)) {
    out += v < 0 ? u"-INF" : u"INF";
    return;
  }
  if (v == 0) {
    out += u'0';
    return;
  }
  const digits::Decimal r = digits::Round15(std::fabs(v));
  out.reserve(out.size() + 24);  // the longest form: "-0.000" and 15 digits, or "E-324"
  const auto digit = [&](int k) { return static_cast<char16_t>(r.d[static_cast<size_t>(k)]); };
  if (v < 0) out += u'-';
  if (r.e >= -3 && r.e <= 15) {
    if (r.e <= 0) {
      out += u"0.";
      out.append(static_cast<size_t>(-r.e), u'0');
      for (int k = 0; k < r.n; ++k) out += digit(k);
    } else {
      for (int k = 0; k < r.e; ++k) out += k < r.n ? digit(k) : u'0';
      if (r.n > r.e) {
        out += u'.';
        for (int k = r.e; k < r.n; ++k) out += digit(k);
      }
    }
  } else {
    out += digit(0);
    if (r.n > 1) {
      out += u'.';
      for (int k = 1; k < r.n; ++k) out += digit(k);
    }
    out += u'E';
    const std::string exponent = DecimalText(r.e - 1);
    out.append(exponent.begin(), exponent.end());
  }
}

std::u16string DblStr(double v) {
  std::u16string s;
  AppendDblStr(s, v);
  return s;
}

}  // namespace vorn
