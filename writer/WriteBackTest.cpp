#include <gtest/gtest.h>
#include <vorn/Gaibu.h>
#include <vorn/WriteBack.h>

#include <array>
#include <string>
#include <vector>

#include "Platform.h"
#include "TestSupport.h"

namespace vorn {
namespace {

using test::BufferedLines;
using test::Lines;

// Two block references, a polyline of two lines around a circle, and a free line.
constexpr std::u16string_view kInput =
    u"lg1\nly2\nlc3\nBL 7 8 Door\npl\n0 0 1 0\n#\nci 0 0 5\npl\n1 0 1 1\n#\nBL 1 1 Window\n"
    u"5 5 6 6\n";

// What the write-back stands for with the polylines at the end or apart: "hd" and a walk with
// nothing forced, the writer reset.
Lines ByHand(TPolylines polylines) {
  TJGdata jg;
  jg.ReadText(kInput);
  jg.S_Init();
  jg.SendMem(u"hd");
  if (polylines == TPolylines::AtTheEnd) {
    jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
  } else {
    jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
  }
  return BufferedLines(jg);
}

Lines Written(std::u16string_view input, const WriteBackOptions& options = {}) {
  TJGdata jg;
  jg.ReadText(input);  // no S_Init: the write-back resets the writer itself
  WriteEntities(jg, options);
  return BufferedLines(jg);
}

TEST(WriteBack, WritesWhatTheWalkWritesAndCountsTheBlocksLeftOut) {
  for (const TPolylines polylines : {TPolylines::AtTheEnd, TPolylines::Apart}) {
    TJGdata jg;
    jg.ReadText(kInput);
    const WriteBackReport report = WriteEntities(jg, {.polylines = polylines});
    // The first entity stands on the current layer: its lines name it first, as they would.
    EXPECT_EQ(BufferedLines(jg), ByHand(polylines)) << static_cast<int>(polylines);
    EXPECT_EQ(report.blocksLeftOut, 2);
    EXPECT_FALSE(report.escaped);
    EXPECT_FALSE(report.saved);
  }
  // By default each polyline stays a group in its place.
  EXPECT_EQ(Written(kInput), (Lines{u"hd", u"lg1", u"ly2", u"lc3", u"lt1", u"pl", u"0 0 1 0", u"#",
                                    u"ci 0 0 5", u"pl", u"1 0 1 1", u"#", u"5 5 6 6"}));
}

// Runs of one curve come back as one group each: an attribute line would end the group, so
// lines of one curve that need one, or that other entries part, start a new group.
TEST(WriteBack, WritesEachRunOfAPolylineAsOneGroup) {
  TJGdata jg;
  jg.ReadText(u"pl\n0 0 1 0\nz1\n1 0 1 1\n#\n");
  jg.A_Col(5, 0);
  jg.A_Line(7, 7, 8, 8);
  jg.EntLine[1].att.Col = 4;  // the group's second line takes another colour
  jg.EntLine[2].CrvNo = 1;    // and the appended line joins the curve, after nothing between
  WriteEntities(jg);
  EXPECT_EQ(BufferedLines(jg),
            (Lines{u"hd", u"lg0", u"ly0", u"lc1", u"lt1", u"pl", u"0 0 1 0", u"#", u"lc4", u"pl",
                   u"z1", u"1 0 1 1", u"#", u"lc5", u"pl", u"7 7 8 8", u"#"}));
}

// The host's current layer is written before the entities, so a file read back names it as
// current again, and the layer lines at the end come back too.
TEST(WriteBack, NamesTheCurrentLayerFirst) {
  EXPECT_EQ(
      Written(u"lg2\nly3\nlg4\nly5\nci 0 0 1\n"),
      (Lines{u"hd", u"lg2", u"ly3", u"lg4", u"ly5", u"lc1", u"lt1", u"ci 0 0 1", u"lg2", u"ly3"}));
}

// An entry that names no stored block is no block left out.
TEST(WriteBack, CountsOnlyBlocksThatExist) {
  TJGdata jg;
  jg.ReadText(kInput);
  jg.EntNo[0].no = 5;
  EXPECT_EQ(WriteEntities(jg).blocksLeftOut, 1);
}

// A tool that must not lose block references asks for a refusal: nothing is appended and the
// target stays as it was. Without blocks the option changes nothing.
TEST(WriteBack, RefuseBlocksLeavesBufferAndFileAlone) {
  const test::TempFolder dir;
  dir.Write("JWC_TEMP.TXT", "old");
  const std::u16string target = (dir / "JWC_TEMP.TXT").u16string();
  TJGdata jg;
  jg.ReadText(kInput);
  EXPECT_EQ(CountBlockReferences(jg), 2);
  const WriteBackReport refused = WriteBack(jg, target, {.refuseBlocks = true});
  EXPECT_TRUE(refused.refused);
  EXPECT_FALSE(refused.saved);
  EXPECT_EQ(refused.blocksLeftOut, 2);
  EXPECT_TRUE(jg.t_Mem.empty());
  EXPECT_EQ(dir.Read("JWC_TEMP.TXT"), "old");

  TJGdata plain;
  plain.ReadText(u"0 0 1 1\n");
  const WriteBackReport written = WriteBack(plain, target, {.refuseBlocks = true});
  EXPECT_FALSE(written.refused);
  EXPECT_TRUE(written.saved);
  EXPECT_EQ(written.save.failure, TSaveFailure::None);
}

// The verdict names every risk a file runs, each refused only by its own option, in one
// sentence a tool prints as it stands.
struct VerdictCase {
  const char* name;
  std::string bytes;
  WriteBackOptions options;  // read is set to the file's read report
  std::array<int, kRisks> risks;
  bool refused;
  const char* text;
};

class Verdict : public testing::TestWithParam<VerdictCase> {};

TEST_P(Verdict, NamesEveryRiskAndRefusesOnlyWhatIsAsked) {
  const VerdictCase& c = GetParam();
  TJGdata jg;
  TReadReport read;
  ASSERT_TRUE(jg.ReadBytes(c.bytes, read));
  WriteBackOptions options = c.options;
  options.read = &read;
  const WriteBackReport checked = CheckWriteBack(jg, options);
  EXPECT_EQ(checked.risks, c.risks);
  EXPECT_EQ(checked.refused, c.refused);
  EXPECT_EQ(checked.Safe(), (c.risks == std::array<int, kRisks>{}));
  EXPECT_EQ(VerdictText(checked), c.text);
  std::string bytes;
  const WriteBackReport written = WriteBackBytes(jg, bytes, options);
  EXPECT_EQ(written.refused, c.refused);
  EXPECT_EQ(written.refusedBy, checked.refusedBy);
  EXPECT_EQ(bytes.empty(), c.refused);
}

INSTANTIATE_TEST_SUITE_P(
    WriteBack, Verdict,
    testing::Values(
        VerdictCase{"Safe",
                    "hd\r\n0 0 1 1\r\n",
                    {.refuseChanges = true, .refuseNulCut = true},
                    {},
                    false,
                    ""},
        VerdictCase{"NulCut",
                    std::string("0 0 1 1\r\n2 2 3 3\0\r\n4 4 5 5\r\n", 25),
                    {.refuseNulCut = true},
                    {1, 0, 0, 0, 0, 0},
                    true,
                    "a NUL character on line 2 cuts the file short; nothing is written"},
        VerdictCase{"NulCutWarnedOnly",
                    std::string("0 0 1 1\r\n2 2 3 3\0\r\n4 4 5 5\r\n", 25),
                    {.refuseBadNumbers = true},
                    {1, 0, 0, 0, 0, 0},
                    false,
                    "a NUL character on line 2 cuts the file short"},
        VerdictCase{"BadNumbersAndIgnoredLines",
                    "0 0 1 x\r\nwhat\r\nci 0 0 y\r\n",
                    {.refuseIgnoredLines = true},
                    {0, 2, 1, 0, 1, 0},
                    true,
                    "2 lines hold numbers that are no numbers, read as 0 (lines 1, 3); 1 line that "
                    "no command takes is left out (line 2); 1 entity by CircleShape is left out "
                    "of the output; nothing is written"},
        VerdictCase{"BlocksAreLossesToo",
                    "BL 1 2 door\r\n0 0 1 1\r\n",
                    {.refuseLosses = true},
                    {0, 0, 0, 1, 1, 0},
                    true,
                    "1 block reference is left out of the output; nothing is written"},
        VerdictCase{"Changes",
                    "cn-3\r\nch 0 0 1 0 \"a\r\n",
                    {.refuseLosses = true, .refuseChanges = true},
                    {0, 0, 0, 0, 0, 1},
                    true,
                    "1 value comes back different in 1 entity: 1 by SizeKind; nothing is written"}),
    [](const testing::TestParamInfo<VerdictCase>& info) { return std::string(info.param.name); });

// Without the reset the writer remembers what it wrote: a second write-back leaves out the
// setting lines that did not change.
TEST(WriteBack, ResetWriterDecidesWhetherSettingsAreWrittenAgain) {
  TJGdata jg;
  jg.ReadText(u"lg1\nly2\nlc3\n0 0 1 0\n");
  WriteEntities(jg);
  const Lines first = BufferedLines(jg);
  ASSERT_EQ(first, (Lines{u"hd", u"lg1", u"ly2", u"lc3", u"lt1", u"0 0 1 0"}));

  jg.t_Mem.clear();
  WriteEntities(jg, {.resetWriter = false});
  EXPECT_EQ(BufferedLines(jg), (Lines{u"hd", u"0 0 1 0"}));
  jg.t_Mem.clear();
  WriteEntities(jg);
  EXPECT_EQ(BufferedLines(jg), first);
}

TEST(WriteBack, EscapeIsPolledOnlyWhenAskedAndThePollIsKept) {
  int polls = 0;
  const auto held = [&polls] {
    ++polls;
    return true;
  };
  TJGdata jg;
  jg.ReadText(kInput);
  jg.EscPoll = held;
  const WriteBackReport ignored = WriteEntities(jg, {.pollEscape = false});
  EXPECT_EQ(polls, 0);
  EXPECT_FALSE(ignored.escaped);
  EXPECT_EQ(BufferedLines(jg), Written(kInput));

  jg.t_Mem.clear();
  const WriteBackReport stopped = WriteEntities(jg);
  EXPECT_EQ(polls, 1);
  EXPECT_TRUE(stopped.escaped);
  // "hd" went with the rest; the current layer, written first, needs no line again.
  EXPECT_EQ(BufferedLines(jg), Lines{});

  ASSERT_TRUE(jg.EscPoll);  // the model's own poll is back in place
  EXPECT_TRUE(jg.EscPoll());
  EXPECT_EQ(polls, 2);
}

TEST(WriteBack, SavesTheBufferAndReportsATargetItCannotWrite) {
  const test::TempFolder dir;
  TJGdata jg;
  jg.ReadText(kInput);
  const std::u16string target = (dir / "JWC_TEMP.TXT").u16string();
  const WriteBackReport saved = WriteBack(jg, target);
  EXPECT_TRUE(saved.saved);
  EXPECT_EQ(saved.save.failure, TSaveFailure::None);
  std::string bytes;
  WriteBackBytes(jg, bytes);
  EXPECT_EQ(platform::ReadFileBytes(target), bytes);
  EXPECT_EQ(bytes.substr(0, 4), "hd\r\n");

  TJGdata other;
  other.ReadText(kInput);
  const WriteBackReport failed = WriteBack(other, (dir / "missing" / "JWC_TEMP.TXT").u16string());
  EXPECT_FALSE(failed.saved);
  EXPECT_EQ(failed.save.failure, TSaveFailure::NoFolder);
  EXPECT_FALSE(failed.save.systemText.empty());
}

// A model written back again gives the same file, not the model twice: each write-back starts
// from an empty output buffer and leaves it empty, in a file and in memory alike.
TEST(WriteBack, EveryWriteBackHoldsTheModelOnce) {
  const test::TempFolder dir;
  const std::u16string target = (dir / "JWC_TEMP.TXT").u16string();
  TJGdata jg;
  jg.ReadText(u"lg1\nly2\n0 0 1 0\nci 0 0 5\n");
  jg.SendMem(u"left over");
  ASSERT_TRUE(WriteBack(jg, target).saved);
  const std::string first = platform::ReadFileBytes(target).value_or("none");
  EXPECT_TRUE(jg.t_Mem.empty());
  ASSERT_TRUE(WriteBack(jg, target).saved);
  EXPECT_EQ(platform::ReadFileBytes(target), first);
  EXPECT_EQ(first.find("left over"), std::string::npos);
  std::string bytes = "stale";
  for (int twice = 0; twice < 2; ++twice) {
    EXPECT_FALSE(WriteBackBytes(jg, bytes).refused);
    EXPECT_EQ(bytes, first);
    EXPECT_TRUE(jg.t_Mem.empty());
  }
  TJGdata blocks;
  blocks.ReadText(kInput);
  EXPECT_TRUE(WriteBackBytes(blocks, bytes, {.refuseBlocks = true}).refused);
  EXPECT_TRUE(bytes.empty());
}

}  // namespace
}  // namespace vorn
