/*
 * Holds AnsiCodec to iconv's own answers: each test converts the same input both ways and
 * compares. Sequences of one and two bytes, and UTF-16 units from 0x80 up outside the surrogates,
 * are tried exhaustively; longer byte strings are random mixtures. The helpers open a new iconv
 * descriptor for each conversion, while the tests for CP932 share one codec, whose encoding table
 * stays filled between them.
 */
#include <gtest/gtest.h>
#include <iconv.h>

#include <optional>
#include <random>
#include <string>

#include "AnsiCodec.h"

namespace vorn::platform {
namespace {

// What converting the whole input with iconv gives, or nullopt when iconv refuses it.
std::optional<std::string> Iconv(const char* to, const char* from, std::string_view in) {
  const iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  // Neither direction used here needs more than two output bytes per input byte, so a refusal
  // never comes from a full buffer.
  std::string out(in.size() * 4 + 8, '\0');
  char* src = const_cast<char*>(in.data());
  std::size_t srcLeft = in.size();
  char* dst = out.data();
  std::size_t dstLeft = out.size();
  const bool ok =
      iconv(cd, &src, &srcLeft, &dst, &dstLeft) != static_cast<std::size_t>(-1) && srcLeft == 0;
  iconv_close(cd);
  if (!ok) return std::nullopt;
  // Cuts the unused tail: two input bytes reserve 16, and if 14 are left the result is 2 bytes
  // long.
  out.resize(out.size() - dstLeft);
  return out;
}

std::optional<std::u16string> IconvDecode(std::string_view bytes) {
  const auto units = Iconv("UTF-16LE", "CP932", bytes);
  if (!units) return std::nullopt;
  std::u16string text;
  for (std::size_t i = 0; i + 1 < units->size(); i += 2)
    text.push_back(static_cast<char16_t>(static_cast<unsigned char>((*units)[i]) |
                                         static_cast<unsigned char>((*units)[i + 1]) << 8));
  return text;
}

const AnsiCodec& Cp932() {
  static const AnsiCodec codec("CP932");
  return codec;
}

TEST(AnsiCodecTest, DecodesEverySequenceAsIconvDoes) {
  for (int b = 0; b < 0x100; ++b) {
    const std::string one(1, static_cast<char>(b));
    EXPECT_EQ(Cp932().Decode(one), IconvDecode(one)) << b;
    // Also covers two single characters in a row and an ASCII byte before a lead byte, such as
    // 0x41 0x82, which both sides must refuse.
    for (int t = 0; t < 0x100; ++t) {
      const std::string two = one + static_cast<char>(t);
      ASSERT_EQ(Cp932().Decode(two), IconvDecode(two)) << b << " " << t;
    }
  }
}

TEST(AnsiCodecTest, DecodesMixedTextAsIconvDoes) {
  // ASCII, lead bytes, trail bytes, half-width katakana and bytes valid in no place, mixed.
  const std::string pieces[] = {"a",        "1 2",  "\r\n", "\x82\xA0",
                                "\x88\x9F", "\xB1", "\x81", "\x40",
                                "\xFC\x4B", "\xA0", "\xFF", std::string(1, '\0')};
  // The fixed seed makes a failure repeatable. Pieces may join into new sequences: "\x81" followed
  // by "\x40" is one valid pair.
  std::mt19937 random(3);
  for (int k = 0; k < 20000; ++k) {
    std::string bytes;
    for (int n = static_cast<int>(random() % 12); n > 0; --n) bytes += pieces[random() % 12];
    ASSERT_EQ(Cp932().Decode(bytes), IconvDecode(bytes)) << bytes;
  }
}

// The character by iconv, or '?' when iconv cannot hold it or gives a single ASCII byte.
std::string ExpectedBytes(char16_t c) {
  const char unit[2] = {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
  const auto mapped = Iconv("CP932", "UTF-16LE", {unit, 2});
  if (!mapped || mapped->empty() ||
      (mapped->size() == 1 && static_cast<unsigned char>((*mapped)[0]) < 0x80)) {
    return "?";
  }
  return *mapped;
}

TEST(AnsiCodecTest, EncodesEveryCharacterAsIconvDoes) {
  // The counter is wider than char16_t, which would wrap to 0 after 0xFFFF and never end the loop.
  for (char32_t c = 0x80; c < 0x10000; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    const std::u16string text(1, static_cast<char16_t>(c));
    const std::string want = ExpectedBytes(static_cast<char16_t>(c));
    ASSERT_EQ(Cp932().Encode(text), want) << static_cast<unsigned>(c);
    // The call before has stored the answer, even a "not held" one, so this one is served without
    // iconv.
    ASSERT_EQ(Cp932().Encode(text), want) << "from the table " << static_cast<unsigned>(c);
  }
}

TEST(AnsiCodecTest, EncodesTextWithSurrogatesAndAscii) {
  // "A", あ, a pair (one '?'), a lone high and a lone low surrogate (one '?' each), ¥, "z".
  const std::u16string text = u"A\u3042\U0001F600\xD800x\xDC00\u00A5z";
  // The x between the lone surrogates keeps them from forming a pair.
  EXPECT_EQ(Cp932().Encode(text), "A\x82\xA0?\?x??z");
}

TEST(AnsiCodecTest, WithoutTheCodePageOnlyAsciiConverts) {
  // iconv_open fails for this name, so bytes from 0x80 stay Lead::Invalid and the absent pair
  // table is never read.
  const AnsiCodec missing("VORN-NO-SUCH-CODE-PAGE");
  EXPECT_EQ(missing.Decode("ab\r\n"), u"ab\r\n");
  EXPECT_EQ(missing.Decode("a\x82\xA0"), std::nullopt);
  EXPECT_EQ(missing.Encode(u"a\u3042"), "a?");
}

}  // namespace
}  // namespace vorn::platform
