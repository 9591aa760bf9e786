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
}

TEST(ReadReport, UndecodableBytesSayWhy) {
  TJGdata jg;
  TReadReport report;
  EXPECT_FALSE(jg.ReadBytes("\xEF\xBB\xBF\xC0\x80", report));  // an overlong NUL after the mark
  EXPECT_EQ(report.status, TReadStatus::Undecodable);
}

}  // namespace
}  // namespace vorn
