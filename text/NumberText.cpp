// Reading and writing numbers as text: the number formats of the exchange file.
#include "NumberText.h"

#include <vorn/MyFunc.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <system_error>

#include "DecimalDigits.h"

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

constexpr std::array<double, 23> kPowersOfTen = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// An exponent past this is out of range whatever the digits before it: no text that memory can
// hold has enough of them to shift it back into the range of Doubles.
constexpr std::int64_t kExponentLimit = 100'000'000'000'000'000;

// The Double nearest m 10^q when one operation gives it: m up to 2^53 and 10^|q| up to 10^22
// are exact Doubles, so the one correctly rounded product or quotient is it.
bool ExactInOneStep(std::uint64_t m, std::int64_t q, double& value) {
  if (m > (std::uint64_t{1} << 53) || q < -22 || q > 22) return false;
  const double power = kPowersOfTen[static_cast<size_t>(q < 0 ? -q : q)];
  value = q < 0 ? static_cast<double>(m) / power : static_cast<double>(m) * power;
  return true;
}

// The Double nearest a checked number text, by from_chars. A text too small for the range of
// Doubles reads as 0; one too large is no number (nullopt): no Double holds it. large tells
// which of the two a text out of range is.
std::optional<double> ReadExactly(std::u16string_view s, bool large) {
  // Every code unit is ASCII. Number tokens fit the buffer on the stack; only a longer text
  // takes the heap.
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
  if (end != ascii + s.size()) return 0;
  if (error == std::errc::result_out_of_range) return large ? std::nullopt : std::optional(0.0);
  return error == std::errc{} ? value : 0;
}

}  // namespace

std::optional<int> ReadInt(std::u16string_view s) {
  bool negative = false;
  s.remove_prefix(SkipSpacesAndSign(s, negative));
  if (const size_t prefix = HexPrefixLength(s); prefix > 0) {
    s.remove_prefix(prefix);
    if (s.empty()) return std::nullopt;
    std::uint32_t bits = 0;
    for (const char16_t c : s) {
      const int digit = HexDigit(c);
      if (digit < 0 || bits > 0x0FFFFFFFu) return std::nullopt;
      bits = bits << 4 | static_cast<std::uint32_t>(digit);
    }
    // The bits are a 32-bit two's-complement value; the sign negates it modulo 2^32.
    return static_cast<int>(negative ? 0u - bits : bits);
  }
  if (s.empty()) return std::nullopt;
  const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
  std::int64_t magnitude = 0;
  for (const char16_t c : s) {
    if (!IsDigit(c)) return std::nullopt;
    magnitude = magnitude * 10 + (c - u'0');
    if (magnitude > limit) return std::nullopt;
  }
  return static_cast<int>(negative ? -magnitude : magnitude);
}

int ValInt(std::u16string_view s) {
  return ReadInt(s).value_or(0);
}

std::u16string IntStr(int v) {
  return Widen(DecimalText(v));
}

std::optional<double> ReadDbl(std::u16string_view s) {
  bool negative = false;
  s.remove_prefix(SkipSpacesAndSign(s, negative));
  // One pass checks the grammar and gathers the significant digits (leading zeros left out)
  // in m, while they fit: the value is m 10^q.
  const char16_t* p = s.data();
  const char16_t* const end = p + s.size();
  std::uint64_t m = 0;
  const auto digits = [&] {
    const char16_t* const from = p;
    for (; p != end && IsDigit(*p); ++p) m = m * 10 + static_cast<std::uint64_t>(*p - u'0');
    return p - from;
  };
  const auto zeros = [&] {
    const char16_t* const from = p;
    while (p != end && *p == u'0') ++p;
    return p - from;
  };
  std::ptrdiff_t mantissaDigits = zeros();
  std::ptrdiff_t significant = digits();
  mantissaDigits += significant;
  std::int64_t q = 0;
  if (p != end && *p == u'.') {
    ++p;
    const std::ptrdiff_t skipped = significant == 0 ? zeros() : 0;
    const std::ptrdiff_t decimals = digits();
    significant += decimals;
    mantissaDigits += skipped + decimals;
    q = -(skipped + decimals);
  }
  if (mantissaDigits == 0) return std::nullopt;
  if (p != end && (*p == u'e' || *p == u'E')) {
    ++p;
    const bool negativeExponent = p != end && *p == u'-';
    if (p != end && (*p == u'+' || *p == u'-')) ++p;
    const char16_t* const exponentStart = p;
    std::int64_t e = 0;
    for (; p != end && IsDigit(*p); ++p) {
      if (e < kExponentLimit) e = e * 10 + (*p - u'0');
    }
    if (p == exponentStart) return std::nullopt;
    q += negativeExponent ? -e : e;
  }
  if (p != end) return std::nullopt;

  double value = 0;
  // Beyond 19 significant digits m has wrapped around and only the exact reading serves. The
  // value is about 10^(q + significant - 1), so a positive q + significant is above 1.
  if (significant > 19 || !ExactInOneStep(m, q, value)) {
    const std::optional<double> exact =
        significant == 0 ? std::optional(0.0) : ReadExactly(s, q + significant > 0);
    if (!exact) return std::nullopt;
    value = *exact;
  }
  return negative ? -value : value;
}

double ValDbl(std::u16string_view s) {
  return ReadDbl(s).value_or(0);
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
  // The largest Double rounds up past the range in fifteen digits; the numbers that would
  // are written as the largest fifteen-digit number below it, so that they read back.
  constexpr double kLargestWritten = 1.79769313486231e308;
  const digits::Decimal r = digits::Round15(std::min(std::fabs(v), kLargestWritten));
  // The digits as code units, zeros after them, so that every copy below takes sixteen whatever
  // it needs (a fixed length copies in a few moves). The longest form is "-0.000" and 15
  // digits, or a digit, a point, 14 digits and "E-324"; a copy of sixteen reaches at most 32.
  char16_t wide[32] = {};
  for (size_t k = 0; k < 16; ++k) wide[k] = static_cast<unsigned char>(r.d[k]);
  char16_t text[32];
  char16_t* p = text;
  const auto digits = [&](int from, int to) {
    std::memcpy(p, wide + from, 16 * sizeof(char16_t));
    p += to - from;
  };
  if (v < 0) *p++ = u'-';
  if (r.e >= -3 && r.e <= 15) {
    if (r.e <= 0) {
      *p++ = u'0';
      *p++ = u'.';
      for (int k = r.e; k < 0; ++k) *p++ = u'0';
      digits(0, r.n);
    } else if (r.n <= r.e) {
      digits(0, r.n);
      for (int k = r.n; k < r.e; ++k) *p++ = u'0';
    } else {
      digits(0, r.e);
      *p++ = u'.';
      digits(r.e, r.n);
    }
  } else {
    digits(0, 1);
    if (r.n > 1) {
      *p++ = u'.';
      digits(1, r.n);
    }
    *p++ = u'E';
    for (const char c : DecimalText(r.e - 1)) *p++ = static_cast<char16_t>(c);
  }
  out.append(text, static_cast<size_t>(p - text));
}

std::u16string DblStr(double v) {
  std::u16string s;
  AppendDblStr(s, v);
  return s;
}

}  // namespace vorn
