// A write-back is a fixed point and brings back what its report says, whatever the encoding
// and however the work is cut: read, written back, read again, every entry that is not left
// out comes back in order with every value the file carries, but those the change report
// names; and the write-back of the write-back gives the same bytes.
#include <gtest/gtest.h>
#include <vorn/Changes.h>
#include <vorn/Gaibu.h>
#include <vorn/WriteBack.h>

#include <string>
#include <vector>

#include "ModelInternals.h"
#include "TestSupport.h"

namespace vorn {
namespace {

// Every kind, every attribute and a value the writer brings into its range, in three
// encodings: flags and widths, fonts and size kinds the file cannot hold as they stand, marks
// out of range, a dimension with a blank text, polylines broken by a colour, a solid whose
// corners collapse, a block reference and lines of no length.
std::vector<std::string> Inputs() {
  const std::string drawing =
      "lw3\r\nlc2\r\nz1\r\n0 0 1 1\r\npl\r\n1 1 2 2\r\nlc3\r\n2 2 3 3\r\n3 3 3 3\r\n4 4 5 "
      "5\r\n#\r\n"
      "cn-3\r\ncn\"$<>\r\nch 0 0 1 0 \"size\r\ncn0 2.5 3 0.5 6\r\ncc9\r\ncv 1 1 0 1 \"free\r\n"
      "pt 1 2 0 45 20\r\npt 3 4 2 0 5\r\nmsg\r\n0 0 30 40\r\nz2\r\ncs 15 20 10 0 \" \r\n"
      "sl 0 0 1 0 1 0 0 1\r\nsl 0 0 2 0 2 2 0 2\r\nBL 1 2 door\r\nci 5 5 1\r\n"
      "ci 5 5 2 0 90 1 0\r\nsc 0 0 5 1 0 0 360 5\r\nso 0 0 5 1 0 0 360 2\r\nlw40000\r\n"
      "9 9 10 10\r\nz4\r\nz5\r\nch 5 5 1 0 \"flags\r\n";
  // The drawing is ASCII: the byte-order marks name UTF-8 and UTF-16.
  std::string utf16 = "\xFF\xFE";
  for (const char c : drawing) utf16 += std::string{c, '\0'};
  std::vector<std::string> inputs = {drawing, "\xEF\xBB\xBF" + drawing, utf16};
  for (const char* name :
       {"every-input-command.txt", "every-kind-but-blocks.txt", "cp932-windows.txt"})
    inputs.push_back(test::FixtureBytes(name));
  return inputs;
}

TEST(FixedPoint, AWriteBackBringsBackWhatItsReportSaysInPiecesOrWhole) {
  for (const std::string& bytes : Inputs()) {
    for (const std::size_t entities : {std::size_t{0}, std::size_t{1}, std::size_t{3}}) {
      TJGdata jg;
      TModelInternals::PieceUnits(jg) = entities == 0 ? 0 : 16;
      TModelInternals::PieceEntities(jg) = entities;
      ASSERT_TRUE(jg.ReadBytes(bytes));
      std::string written;
      const WriteBackReport report = WriteBackBytes(jg, written, {.pollEscape = false});
      ASSERT_FALSE(report.refused);

      TJGdata back;
      TModelInternals::PieceEntities(back) = entities;
      ASSERT_TRUE(back.ReadBytes(written));
      EXPECT_EQ(WrittenBackDifference(jg, back), "")
          << bytes.substr(0, 30) << " in pieces of " << entities;
      std::string again;
      WriteBackBytes(back, again, {.pollEscape = false});
      EXPECT_EQ(again, written) << bytes.substr(0, 30) << " in pieces of " << entities;
    }
  }
}

// The comparison sees a value the report does not name: the test above would catch a rule
// the writer applies without saying so.
TEST(FixedPoint, ADifferenceTheReportDoesNotNameIsFound) {
  TJGdata jg;
  jg.ReadText(u"lc3\n0 0 1 1\nch 0 0 1 0 \"a\n");
  TJGdata recoloured;
  recoloured.ReadText(u"lc4\n0 0 1 1\nch 0 0 1 0 \"a\n");
  EXPECT_EQ(WrittenBackDifference(jg, recoloured), "entry 0 (Line): att.Col 3 -> 4");
  TJGdata shorter;
  shorter.ReadText(u"0 0 1 1\n");
  EXPECT_EQ(WrittenBackDifference(jg, shorter), "1 entry comes back, not 2");
}

}  // namespace
}  // namespace vorn
