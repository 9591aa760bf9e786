#include <gtest/gtest.h>
#include <vorn/Gaibu.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "TestSupport.h"

namespace vorn {
namespace {

TReadReport Report(std::u16string_view text) {
  TJGdata jg;
  TReadReport report;
  jg.ReadText(text, report);
  return report;
}

TEST(ReadReport, CountsLinesAndKeepsWhereTheIgnoredOnesAre) {
  // Line 3 begins with no command letter, line 5 has a count "ci" does not take, line 7 has
  // two numbers where a line needs four; blank lines are neither taken nor ignored.
  const TReadReport r = Report(u"lg0\n\nfoo bar\n0 0 1 0\nci 1 2\n  \n12 3\n");
  EXPECT_EQ(r.lines, 7);
  EXPECT_EQ(r.ignored, 3);
  EXPECT_EQ(r.firstIgnored, (std::vector<int>{3, 5, 7}));
  EXPECT_TRUE(r.recognised);
}

TEST(ReadReport, LineEndingsAndTheNulDecideWhatALineIs) {
  const std::pair<std::u16string_view, int> cases[] = {
      {u"", 0},
      {u"lg0", 1},
      {u"lg0\r\nly1\rlc2\n", 3},
      {u"lg0\n\n", 2},
      {std::u16string_view(u"lg0\n\0zzz\n", 9), 1},  // a NUL ends the text
  };
  for (const auto& [text, lines] : cases) EXPECT_EQ(Report(text).lines, lines);
}

// A NUL followed by more than NULs, blanks and line ends cuts lines of the selection off: the
// report names the line it stands on. Padding after it cuts nothing.
TEST(ReadReport, NulThatCutsTheTextShortGivesItsLine) {
  using namespace std::string_view_literals;
  const std::pair<std::u16string_view, int> cases[] = {
      {u"lg0\n0 0 1 1\n\0"
       u"0 0 2 2\n"sv,
       3},                         // at the start of line 3
      {u"lg0\n0 0\0 1 1\n"sv, 2},  // inside line 2
      {u"\0lg0"sv, 1},
      {u"lg0\r\n\0\x1A"sv, 2},       // an end-of-file mark is no padding
      {u"lg0\n\0\0 \t\r\n\0"sv, 0},  // padding
      {u"lg0\n\0"sv, 0},
      {u"lg0\n"sv, 0},
  };
  for (const auto& [text, line] : cases) {
    SCOPED_TRACE(testing::PrintToString(std::u16string(text)));
    EXPECT_EQ(Report(text).nulLine, line);
  }
}

// Every encoding looks at what follows the NUL in its own code units: in UTF-16 a zero byte
// inside a character is no NUL, and the padding is made of whole units.
TEST(ReadReport, NulCutIsFoundInTheFileBytesOfEveryEncoding) {
  using namespace std::string_view_literals;
  const std::pair<std::string_view, int> cases[] = {
      {"lg0\r\n\0ly1\r\n"sv, 2},                // code page
      {"\xEF\xBB\xBFlg0\r\n\0ly1"sv, 2},        // UTF-8
      {"\xFF\xFEl\0g\0\n\0\0\0l\0"sv, 2},       // UTF-16 LE
      {"\xFE\xFF\0l\0g\0\n\0\0\0l"sv, 2},       // UTF-16 BE
      {"\xFF\xFEl\0\0\0 \0\r\0\n\0\0\0"sv, 0},  // UTF-16 padding
      {"\xFF\xFE\0\x01\0\0 \x01"sv, 1},         // U+2000 after the NUL
      {"lg0\r\n\0\0\r\n  "sv, 0},
  };
  for (const auto& [bytes, line] : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(bytes)));
    TJGdata jg;
    TReadReport report;
    ASSERT_TRUE(jg.ReadBytes(bytes, report));
    EXPECT_EQ(report.nulLine, line);
  }
}

// The library's own output reads back clean: "hd" is a known line.
TEST(ReadReport, OpeningLineOfTheOutputIsKnown) {
  const TReadReport r = Report(u"hd\nlg0\n0 0 1 1\n");
  EXPECT_EQ(r.ignored, 0);
  EXPECT_EQ(r.badNumbers, 0);
}

// What a line counts as: blank (nothing but blanks and characters below U+0020, or those and a
// double quote followed by characters below U+0020 alone); ignored (no command word took it with
// its token count, and it is not a line of four tokens); or taken, also when the command then
// stores nothing, and listed as bad numbers when it is an entity line with a word where a number
// belongs.
TEST(ReadReport, EachLineIsBlankTakenOrIgnored) {
  enum Use { kBlank, kTaken, kBadNumbers, kIgnored };
  const std::pair<std::u16string_view, Use> cases[] = {
      {u"hq", kTaken},        // known: the whole of an empty output
      {u"hq 1 2 3", kTaken},  // the word takes it whatever follows: no line segment
      {u"hqx", kIgnored},     // the word is matched whole
      {u"hd", kTaken},
      {u" \t\x1A", kBlank},
      {u"\"", kBlank},
      {u" \"\t", kBlank},
      {u"\" ", kIgnored},          // after a double quote a blank is part of a word
      {u"\"\"", kIgnored},         // a word of one double quote
      {u"\x3000", kIgnored},       // a full-width blank is a word
      {u"ci 1 2 3 4", kIgnored},   // a count "ci" does not take
      {u"sl 1 2 3", kBadNumbers},  // four tokens: a line segment whose x1 is no number
      {u"1 2 3 4", kTaken},
      {u"hp0 1 2", kTaken},     // taken, though point 0 is not stored
      {u"x file=y", kIgnored},  // "file=" counts only in the first word
      {u"xfile=y", kTaken},
  };
  for (const auto& [line, use] : cases) {
    SCOPED_TRACE(testing::PrintToString(std::u16string(line)));
    const TReadReport r = Report(line);
    EXPECT_EQ(r.lines, 1);
    EXPECT_EQ(r.ignored, use == kIgnored ? 1 : 0);
    EXPECT_EQ(r.badNumbers, use == kBadNumbers ? 1 : 0);
    EXPECT_EQ(r.recognised, use == kTaken);
  }
}

// An empty output is the single line "hq": written and read back, it is a known line.
TEST(ReadReport, EmptyOutputReadsBackAsKnown) {
  const TJGdata empty;
  const std::string bytes = empty.OutputBytes();
  ASSERT_NE(bytes.find("hq\r\n"), std::string::npos);
  TJGdata back;
  TReadReport r;
  ASSERT_TRUE(back.ReadBytes(bytes, r));
  EXPECT_EQ(r.lines, 1);
  EXPECT_EQ(r.ignored, 0);
  EXPECT_TRUE(r.recognised);
  EXPECT_EQ(back.EntN, 0);
}

// A line taken as an entity whose number words are not numbers reads them as 0: the report
// counts and lists it, and such lines alone do not make a text an exchange file.
TEST(ReadReport, EntityLinesWithWordsThatAreNoNumbersAreListed) {
  const TReadReport r = Report(
      u"abc 10 20 30\n"           // 1: four words, taken as a line
      u"0 0 1 1\n"                // 2: a line
      u"ci 1 2 x\n"               // 3
      u"sl 0 0 1 0\n"             // 4: a two-corner solid reads only its own corners
      u"pt 1 2 1 0 $A\n"          // 5: a mark code may be hexadecimal
      u"c2 1 2 3 four \"a b\n"    // 6: the content is no number word
      u"ci 1 2 3 4 5 6 1e999\n"   // 7: too large for a Double: no number
      u"ci 1 2 3 4 5 6 1e-999\n"  // 8: too small reads as 0, a number
      u"pt 1 2 1 0 9999999999\n"  // 9: an integer out of range is none
  );
  EXPECT_EQ(r.badNumbers, 5);
  EXPECT_EQ(r.firstBadNumbers, (std::vector<int>{1, 3, 6, 7, 9}));
  EXPECT_EQ(r.ignored, 0);
  EXPECT_TRUE(r.recognised);
  EXPECT_FALSE(Report(u"abc 10 20 30\nx y z w\n").recognised);
}

// A text file that is no exchange file reads without complaint and without entities; only
// the report tells it apart.
TEST(ReadReport, TextThatIsNoExchangeFileIsRecognisedAsNone) {
  TJGdata jg;
  TReadReport report;
  EXPECT_TRUE(jg.ReadBytes("Dear reader,\r\nthank you.\r\n", report));
  EXPECT_EQ(jg.EntN, 0);
  EXPECT_FALSE(report.recognised);
  EXPECT_EQ(report.ignored, 2);
  EXPECT_EQ(report.firstIgnored, (std::vector<int>{1, 2}));
}

TEST(ReadReport, KeepsTheNumbersOfTheFirstTenIgnoredLinesOnly) {
  std::u16string text = u"bz\n";
  for (int k = 0; k < 25; ++k) text += u"x\n";
  const TReadReport r = Report(text);
  EXPECT_EQ(r.ignored, 25);
  EXPECT_EQ(r.firstIgnored, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

// A file that cannot be read keeps the reason, so a caller never probes it again to say why.
TEST(ReadReport, AFileThatIsNotReadSaysWhy) {
  const test::TempFolder folder;
  folder.Write("plain.txt", "lg0\r\n");
  folder.Write("bad-utf8.txt", "\xEF\xBB\xBFlg0\r\n\xFF\r\n");  // the mark, then no UTF-8
  std::filesystem::create_directory(folder / "folder");
  const std::pair<const char*, TReadStatus> cases[] = {
      {"plain.txt", TReadStatus::Read},
      {"missing.txt", TReadStatus::Missing},
      {"folder", TReadStatus::Folder},
      {"bad-utf8.txt", TReadStatus::Undecodable},
  };
  for (const auto& [name, status] : cases) {
    SCOPED_TRACE(name);
    TJGdata jg;
    TReadReport report;
    EXPECT_EQ(jg.OpenTempFile((folder / name).u16string(), report), status == TReadStatus::Read);
    EXPECT_EQ(report.status, status);
    EXPECT_EQ(report.recognised, status == TReadStatus::Read);
  }
  // A name with a NUL is no file's, though the system would read the name before it, plain.txt.
  for (const std::u16string& name :
       {(folder / "plain.txt").u16string() + u'\0' + u".bak", std::u16string()}) {
    TJGdata jg;
    TReadReport report;
    EXPECT_FALSE(jg.OpenTempFile(name, report));
    EXPECT_EQ(report.status, TReadStatus::BadName);
    EXPECT_EQ(jg.EntN, 0);
  }
}

// The last byte of a UTF-16 file of odd length, half a code unit, is not read, and the report
// says so; a NUL that ends the text before it leaves nothing to say.
TEST(ReadReport, OddTrailingByteOfUtf16IsReported) {
  using namespace std::string_view_literals;
  const std::pair<std::string_view, bool> cases[] = {
      {"\xFF\xFE"
       "0\0 \0"
       "0\0 \0"
       "1\0 \0"
       "1\0"sv,
       false},
      {"\xFF\xFE"
       "0\0 \0"
       "0\0 \0"
       "1\0 \0"
       "1\0"
       "7"sv,
       true},
      {"\xFE\xFF"
       "\0"
       "0\0 \0"
       "0\0 \0"
       "1\0 \0"
       "1"
       "\0"sv,
       true},
      {"\xFF\xFE"
       "0\0 \0"
       "0\0 \0"
       "1\0 \0"
       "1\0"
       "\0\0"
       "7"sv,
       false},  // after a NUL
      {"\xFF\xFE"
       "7"sv,
       true},
      {"0 0 1 1\r"sv, false},  // the code page's bytes are whole characters
      {"\xEF\xBB\xBF"
       "0 0 1 1"sv,
       false},
  };
  for (const auto& [bytes, odd] : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(bytes)));
    TJGdata jg;
    TReadReport report;
    ASSERT_TRUE(jg.ReadBytes(bytes, report));
    EXPECT_EQ(report.oddByte, odd);
    EXPECT_EQ(jg.EntLineN, bytes.size() > 3 ? 1 : 0);
  }
}

TEST(ReadReport, UndecodableBytesSayWhy) {
  TJGdata jg;
  TReadReport report;
  EXPECT_FALSE(jg.ReadBytes("\xEF\xBB\xBF\xC0\x80", report));  // an overlong NUL after the mark
  EXPECT_EQ(report.status, TReadStatus::Undecodable);
}

}  // namespace
}  // namespace vorn
