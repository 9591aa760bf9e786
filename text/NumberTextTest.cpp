#include <gtest/gtest.h>
#include <vorn/MyFunc.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "NumberText.h"

namespace vorn {
namespace {

std::string Narrow(const std::u16string& s) {
  return {s.begin(), s.end()};
}

TEST(ValInt, ReadsDecimalAndHexadecimal) {
  const struct {
    std::u16string_view text;
    int value;
  } cases[] = {
      {u"42", 42},
      {u" 42", 42},
      {u"   -7", -7},
      {u"+7", 7},
      {u"007", 7},
      {u"0", 0},
      {u"-0", 0},
      {u"2147483647", 2147483647},
      {u"-2147483648", -2147483647 - 1},
      {u"00000000002147483647", 2147483647},
      {u"$1F", 31},
      {u"x1F", 31},
      {u"X1f", 31},
      {u"0x1F", 31},
      {u"0X1f", 31},
      {u"-$10", -16},
      {u"+$10", 16},
      {u" $7FFFFFFF", 2147483647},
      {u"$FFFFFFFF", -1},
      {u"$000000000FFFFFFFF", -1},
      {u"$80000000", -2147483647 - 1},
      {u"-$80000000", -2147483647 - 1},
      {u"-$FFFFFFFF", 1},
      {u"-x1", -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ValInt(c.text), c.value) << Narrow(std::u16string(c.text));
  }
}

TEST(ValInt, GivesZeroForAnythingElse) {
  for (const std::u16string_view text : {u"",
                                         u" ",
                                         u"-",
                                         u"+",
                                         u"42 ",
                                         u"\t42",
                                         u"4 2",
                                         u"1.5",
                                         u"1e3",
                                         u"2147483648",
                                         u"+2147483648",
                                         u"-2147483649",
                                         u"99999999999999999999",
                                         u"$",
                                         u"-$",
                                         u"0x",
                                         u"$G",
                                         u"$1FFFFFFFF",
                                         u"$100000000",
                                         u"0x1F ",
                                         u"--1",
                                         u"+-1",
                                         u"- 1",
                                         u"$-1",
                                         u"0xx1",
                                         u"\uFF11"}) {
    EXPECT_EQ(ValInt(text), 0) << Narrow(std::u16string(text));
  }
  EXPECT_EQ(ValInt(std::u16string_view(u"1\0", 2)), 0);
}

TEST(IntStr, WritesPlainDecimal) {
  EXPECT_EQ(IntStr(0), u"0");
  EXPECT_EQ(IntStr(1200), u"1200");
  EXPECT_EQ(IntStr(-5), u"-5");
  EXPECT_EQ(IntStr(2147483647), u"2147483647");
  EXPECT_EQ(IntStr(-2147483647 - 1), u"-2147483648");
}

TEST(ValDbl, ReadsTheNumberGrammar) {
  const struct {
    std::u16string_view text;
    double value;
  } cases[] = {
      {u"1.5", 1.5},
      {u" 1.5", 1.5},
      {u"+1.5", 1.5},
      {u"-.5", -0.5},
      {u".5", 0.5},
      {u"5.", 5},
      {u"5.e1", 50},
      {u".5e1", 5},
      {u"2e3", 2000},
      {u"2E+3", 2000},
      {u"2e-3", 0.002},
      {u"007.250", 7.25},
      {u"0.1", 0.1},
      {u"1e0000000000000000000000003", 1000},
      {u"0.30000000000000004", 0.30000000000000004},
      {u"1.7976931348623158e308", std::numeric_limits<double>::max()},
      {u"2.2250738585072014e-308", std::numeric_limits<double>::min()},
      // Underflow rounds to the nearest Double, subnormals included.
      {u"3e-324", std::numeric_limits<double>::denorm_min()},
      {u"2.5e-324", std::numeric_limits<double>::denorm_min()},
      {u"2e-324", 0},
      {u"1e-400", 0},
      {u"0.0000000000000000000000000000000000000000000000000000001e-300", 0},
      // Beyond the largest Double reads as zero.
      {u"1.7976931348623159e308", 0},
      {u"1e309", 0},
      {u"-1e99999999999999999999", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ValDbl(c.text), c.value) << Narrow(std::u16string(c.text));
  }
  EXPECT_TRUE(std::signbit(ValDbl(u"-0")));
  EXPECT_TRUE(std::signbit(ValDbl(u"-1e-400")));
}

// A number beyond the largest Double is no number; one too small for the smallest reads as 0.
TEST(ReadDbl, TellsATooLargeNumberFromATooSmallOne) {
  for (const std::u16string_view text :
       {u"1e400", u"-1e309", u"1.7976931348623159e308", u"123456789012345678901e300",
        u"0.00000000000000000000001e333"}) {
    EXPECT_EQ(ReadDbl(text), std::nullopt) << Narrow(std::u16string(text));
  }
  for (const std::u16string_view text :
       {u"1e-400", u"-2e-324", u"100000000000000000000000e-350", u"1e-99999999999999999999"}) {
    EXPECT_EQ(ReadDbl(text), std::optional(0.0)) << Narrow(std::u16string(text));
  }
}

// Every finite Double is written as a number that reads back as a number.
TEST(DblStr, WritesEveryFiniteDoubleReadably) {
  for (const double v : {std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
                         std::nextafter(std::numeric_limits<double>::max(), 0.0),
                         std::numeric_limits<double>::denorm_min(), 1e308}) {
    const std::optional<double> back = ReadDbl(DblStr(v));
    ASSERT_TRUE(back.has_value()) << v;
    EXPECT_EQ(DblStr(*back), DblStr(v));
  }
}

TEST(ValDbl, GivesZeroForAnythingElse) {
  for (const std::u16string_view text :
       {u"",      u" ",   u"-",     u"+",   u".",   u"-.",   u".e5",   u"e5",    u"1.5 ",
        u"\t1.5", u"1,5", u"1.2.3", u"2e",  u"2e+", u"2e 3", u"1.2V",  u"$10",   u"0x10",
        u"inf",   u"INF", u"nan",   u"NAN", u"++1", u"- 1",  u"1e5.0", u"\uFF11"}) {
    EXPECT_EQ(ValDbl(text), 0) << Narrow(std::u16string(text));
  }
  EXPECT_EQ(ValDbl(std::u16string_view(u"1\0", 2)), 0);
}

// Zeros around the point shift the exponent by as many places as there are of them, however
// long the exponent's digits run: about 1e900000 is beyond the largest Double.
TEST(ValDbl, ExponentKeepsItsWholeSize) {
  const std::u16string zeros(99999, u'0');
  const struct {
    std::u16string text;
    double value;
  } cases[] = {
      {u"0." + zeros + u"1e1000000", 0},   // 1e900000
      {u"0." + zeros + u"1e100005", 1e5},  // the exponent's last digit counts
      {u"0." + zeros + u"1e100000", 1},
      {u"1" + zeros + u"0e-100005", 1e-5},  // many digits before the point
      {u"0." + zeros + u"1e99999999999999999999999", 0},
      {u"1" + zeros + u"e-99999999999999999999999", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ValDbl(c.text), c.value) << c.text.size();
  }
}

// Short decimals are read by one exact operation, others by from_chars: either way the
// result must be the Double nearest the decimal, as from_chars gives it.
TEST(ValDbl, ReadsTheNearestDoubleOfEveryShape) {
  std::mt19937_64 random(11);
  const auto digits = [&](int count) {
    std::string text;
    for (int k = 0; k < count; ++k) text += static_cast<char>('0' + random() % 10);
    return text;
  };
  for (int k = 0; k < 20000; ++k) {
    // Up to 22 digits on either side of the point and an exponent up to 40: around the
    // limits of 2^53, 19 digits and 10^22 of the one-operation way, and well beyond them.
    std::string text = digits(static_cast<int>(random() % 12));
    if (random() % 2) text += "." + digits(static_cast<int>(random() % 23));
    if (text.empty() || text == ".") text = "0" + text;
    if (random() % 3 == 0) text += "e" + std::to_string(static_cast<int>(random() % 81) - 40);
    double want = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), want);
    ASSERT_EQ(end, text.data() + text.size()) << text;
    if (error != std::errc{}) want = 0;
    EXPECT_EQ(ValDbl(std::u16string(text.begin(), text.end())), want) << text;
    EXPECT_EQ(ValDbl(u"-" + std::u16string(text.begin(), text.end())), -want) << text;
  }
}

TEST(DblStr, WritesFifteenSignificantDigits) {
  const struct {
    double value;
    std::u16string_view text;
  } cases[] = {
      {0.0, u"0"},
      {-0.0, u"0"},
      {1200, u"1200"},
      {0.5, u"0.5"},
      {-2.25, u"-2.25"},
      {1, u"1"},
      {0.1, u"0.1"},
      {1.0 / 3, u"0.333333333333333"},
      {2.0 / 3, u"0.666666666666667"},
      {-2.0 / 3, u"-0.666666666666667"},
      {0.1 + 0.2, u"0.3"},
      {1200.0000000000002, u"1200"},
      // The 16th digit of the 18-digit form decides: 7.49787508492401499989... rounds up.
      {7.497875084924015, u"7.49787508492402"},
      {-7.497875084924015, u"-7.49787508492402"},
      // Fixed notation from 0.0001 up to below 10^15.
      {0.0001, u"0.0001"},
      {0.00012, u"0.00012"},
      {0.000123456789012345678, u"0.000123456789012346"},
      {0.00009999999999999999, u"0.0001"},
      {0.0000999999999999999, u"9.99999999999999E-5"},
      {0.00001, u"1E-5"},
      {0.000012345, u"1.2345E-5"},
      {1e15 - 1, u"999999999999999"},
      {999999999999999.4, u"999999999999999"},
      {1e14, u"100000000000000"},
      {123456789012345.6, u"123456789012346"},
      {1e15 - 0.1, u"1E15"},
      {1e15, u"1E15"},
      {-1e15, u"-1E15"},
      {1e18, u"1E18"},
      {1.23456789012345678e17, u"1.23456789012346E17"},
      {1e-300, u"1E-300"},
      // Rounded up, the largest Double would be written past the range: the largest fifteen
      // digits below it are written instead.
      {std::numeric_limits<double>::max(), u"1.79769313486231E308"},
      {-std::numeric_limits<double>::max(), u"-1.79769313486231E308"},
      {1.79769313486231e308, u"1.79769313486231E308"},
      {std::numeric_limits<double>::min(), u"2.2250738585072E-308"},
      {std::numeric_limits<double>::denorm_min(), u"4.94065645841247E-324"},
      {-std::numeric_limits<double>::denorm_min(), u"-4.94065645841247E-324"},
      {std::numeric_limits<double>::infinity(), u"INF"},
      {-std::numeric_limits<double>::infinity(), u"-INF"},
      {std::numeric_limits<double>::quiet_NaN(), u"NAN"},
      {-std::numeric_limits<double>::quiet_NaN(), u"NAN"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Narrow(DblStr(c.value)), Narrow(std::u16string(c.text)));
  }
}

// The digits and exponent of v by the 15-digit rule, found independently of DblStr: the
// exact expansion from printf, rounded to 18 digits, then half up at the 16th digit. How an
// exact tie at the 19th digit is broken cannot reach the 16th, so half up serves there too.
struct Rounded {
  std::string digits;  // d1..dn, no trailing zeros
  int e;               // v = 0.d1..dn x 10^e
};

Rounded ReferenceRounding(double v) {
  char text[80];
  std::snprintf(text, sizeof text, "%.40e", std::fabs(v));
  const std::string s = text;
  std::string digits = s.substr(0, 1) + s.substr(2, 40);  // 41 significant digits
  int e = std::stoi(s.substr(s.find('e') + 1)) + 1;
  const auto carry = [&](size_t length) {
    size_t k = length;
    while (k > 0 && digits[k - 1] == '9') digits[--k] = '0';
    if (k == 0) {
      digits.insert(digits.begin(), '1');
      ++e;
    } else {
      ++digits[k - 1];
    }
  };
  const bool up18 = digits[18] >= '5';
  digits.resize(18);
  if (up18) carry(18);
  const bool up15 = digits[15] >= '5';
  digits.resize(15);
  if (up15) carry(15);
  digits.resize(15);
  digits.erase(digits.find_last_not_of('0') + 1);
  return {digits, e};
}

// Reads the digits and exponent back out of either notation of DblStr.
Rounded Parse(const std::string& text, bool& scientific) {
  std::string body = text[0] == '-' ? text.substr(1) : text;
  scientific = body.find('E') != std::string::npos;
  if (scientific) {
    const size_t mark = body.find('E');
    std::string digits = body.substr(0, mark);
    if (digits.size() > 1) {
      EXPECT_EQ(digits[1], '.') << text;
      digits.erase(1, 1);
    }
    return {digits, std::stoi(body.substr(mark + 1)) + 1};
  }
  const size_t point = body.find('.');
  int e = static_cast<int>(point == std::string::npos ? body.size() : point);
  if (point != std::string::npos) body.erase(point, 1);
  const size_t first = body.find_first_not_of('0');
  e -= static_cast<int>(first);
  body.erase(0, first);
  body.erase(body.find_last_not_of('0') + 1);
  return {body, e};
}

TEST(DblStr, AgreesWithRoundingTheExactExpansion) {
  std::mt19937_64 random(20240611);
  std::uniform_int_distribution<int> digit(0, 9);
  std::uniform_int_distribution<int> places(0, 19);
  std::uniform_int_distribution<int> exponent(-30, 30);
  for (int k = 0; k < 6000; ++k) {
    double v = 0;
    if (k % 3 == 0) {
      // Any finite bit pattern: every exponent, subnormals included.
      do {
        v = std::bit_cast<double>(random());
      } while (!std::isfinite(v) || v == 0);
    } else if (k % 3 == 1) {
      // Values like those of drawings: a few digits, scaled into and around the fixed range.
      v = static_cast<double>(random() % 100000000 + 1) * std::pow(10.0, 10 - places(random));
    } else {
      // The Double nearest a 15-digit halfway point: its 16th to 18th digits are 500 or 499.
      std::string text(1, static_cast<char>('1' + digit(random) % 9));
      for (int d = 0; d < 14; ++d) text += static_cast<char>('0' + digit(random));
      text += "5e" + std::to_string(exponent(random));
      std::from_chars(text.data(), text.data() + text.size(), v);
    }
    if (random() % 2) v = -v;
    const std::string text = Narrow(DblStr(v));
    bool scientific = false;
    const Rounded got = Parse(text, scientific);
    const Rounded want = ReferenceRounding(v);
    EXPECT_EQ(text[0] == '-', v < 0) << text;
    EXPECT_EQ(got.digits, want.digits) << text;
    EXPECT_EQ(got.e, want.e) << text;
    EXPECT_EQ(scientific, want.e < -3 || want.e > 15) << text;
  }
}

TEST(DblStr, ReadsBackThroughValDbl) {
  for (const double v : {1200.0, -0.5, 1e-5, 1.2345e-5, 123456789012345.0, 1e18, 1e-300}) {
    EXPECT_EQ(ValDbl(DblStr(v)), v) << Narrow(DblStr(v));
  }
}

}  // namespace
}  // namespace vorn
