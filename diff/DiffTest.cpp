#include <gtest/gtest.h>
#include <vorn/Diff.h>
#include <vorn/WriteBack.h>

#include <string>
#include <vector>

#include "Align.h"
#include "TestSupport.h"

namespace vorn {
namespace {

// The diff as one line per entry: "- A kind", "+ B kind", "~ A B kind field old new, ...".
std::vector<std::string> Lines(const TDiff& diff) {
  std::vector<std::string> lines;
  for (const TDiffEntry& e : diff.entries) {
    std::string line;
    switch (e.change) {
      case TDiffChange::Removed:
        line = "- " + std::to_string(e.posA);
        break;
      case TDiffChange::Added:
        line = "+ " + std::to_string(e.posB);
        break;
      case TDiffChange::Changed:
        line = "~ " + std::to_string(e.posA) + " " + std::to_string(e.posB);
        break;
    }
    line += " " + std::to_string(e.kind);
    for (const TFieldChange& f : e.fields)
      line += " " + f.field + " " + f.before.value_or("none") + " " + f.after.value_or("none");
    lines.push_back(line);
  }
  return lines;
}

struct DiffCase {
  const char* name;
  const char16_t* a;
  const char16_t* b;
  std::vector<std::string> lines;
  int same;
};

class DiffCases : public ::testing::TestWithParam<DiffCase> {};

TEST_P(DiffCases, Report) {
  TJGdata a, b;
  a.ReadText(GetParam().a);
  b.ReadText(GetParam().b);
  const TDiff diff = Diff(a, b);
  EXPECT_EQ(Lines(diff), GetParam().lines);
  EXPECT_EQ(diff.same, GetParam().same);
  EXPECT_EQ(diff.Same(), GetParam().lines.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, DiffCases,
    ::testing::Values(
        DiffCase{"Same", u"0 0 1 1\nci 0 0 5", u"0 0 1 1\nci 0 0 5", {}, 2},
        DiffCase{"Empty", u"", u"", {}, 0},
        DiffCase{"Inserted", u"0 0 1 1\n2 2 3 3", u"0 0 1 1\npt 5 5\n2 2 3 3", {"+ 1 5"}, 2},
        DiffCase{"Removed", u"0 0 1 1\npt 5 5\n2 2 3 3", u"0 0 1 1\n2 2 3 3", {"- 1 5"}, 2},
        // A removed and an added entry of one kind between the same neighbours: one change.
        DiffCase{"Changed",
                 u"0 0 1 1\nci 0 0 5\n2 2 3 3",
                 u"0 0 1 1\nci 0 1 6\n2 2 3 3",
                 {"~ 1 1 2 cy 0 1 cr 5 6"},
                 2},
        // Of other kinds they stay a removal and an addition.
        DiffCase{"ReplacedByAnotherKind",
                 u"0 0 1 1\nci 0 0 5",
                 u"0 0 1 1\npt 0 0",
                 {"- 1 2", "+ 1 5"},
                 1},
        // An attribute is an entry's value too.
        DiffCase{"Recoloured", u"lc1\n0 0 1 1", u"lc2\n0 0 1 1", {"~ 0 0 1 att.Col 1 2"}, 0},
        // A field the file carries for one of the two only.
        DiffCase{"SizeKindFromFree",
                 u"cn0 2 3 0 5\nch 0 0 1 0 \"a",
                 u"cn2\nch 0 0 1 0 \"a",
                 {"~ 0 0 4 txt.cn 0 2 txt.mw 2 none txt.mh 3 none txt.md 0 none "
                  "txt.att.Col 5 none"},
                 0},
        // Moved: removed where it stood, added where it stands.
        DiffCase{"Moved",
                 u"pt 1 1\n0 0 1 1\n2 2 3 3",
                 u"0 0 1 1\n2 2 3 3\npt 1 1",
                 {"- 0 5", "+ 2 5"},
                 2},
        // Two changes of one kind in one run pair in order.
        DiffCase{"TwoChangesInARun",
                 u"ci 0 0 1\nci 0 0 2\npt 0 0",
                 u"ci 0 0 3\nci 0 0 4\npt 0 0",
                 {"~ 0 0 2 cr 1 3", "~ 1 1 2 cr 2 4"},
                 1},
        // Values the file does not carry (a point number) change nothing.
        DiffCase{"NotCarried", u"hhp3\nci 0 0 5", u"ci 0 0 5", {}, 1}),
    test::CaseName{});

TEST(Diff, AFileAndItsWriteBackAreTheSame) {
  TJGdata a;
  ASSERT_TRUE(a.ReadBytes(test::FixtureBytes("every-kind-but-blocks.txt")));
  std::string bytes;
  TJGdata source;
  ASSERT_TRUE(source.ReadBytes(test::FixtureBytes("every-kind-but-blocks.txt")));
  WriteBackBytes(source, bytes);
  TJGdata b;
  ASSERT_TRUE(b.ReadBytes(bytes));
  const TDiff diff = Diff(a, b);
  // The circle of radius 0 is not written back: it is the one difference.
  EXPECT_EQ(Lines(diff), (std::vector<std::string>{"- 17 2"}));
}

// A long drawing with many scattered changes: past what the shortest edit script looks for,
// the anchors still align every unchanged entry, and each change is found.
TEST(Diff, ManyScatteredChangesInALongDrawing) {
  std::u16string a, b;
  for (int k = 0; k < 20000; ++k) {
    const std::string n = std::to_string(k);
    const std::u16string y(n.begin(), n.end());
    a += u"0 0 1 " + y + u"\n";
    b += (k % 10 == 0 ? u"0 0 2 " : u"0 0 1 ") + y + u"\n";
  }
  TJGdata ma, mb;
  ma.ReadText(a);
  mb.ReadText(b);
  const TDiff diff = Diff(ma, mb);
  ASSERT_EQ(diff.entries.size(), 2000u);
  EXPECT_EQ(diff.same, 18000);
  for (const TDiffEntry& e : diff.entries) {
    EXPECT_EQ(e.change, TDiffChange::Changed);
    EXPECT_EQ(e.posA, e.posB);
    ASSERT_EQ(e.fields.size(), 1u);
    EXPECT_EQ(e.fields[0].field, "x2");
  }
}

TEST(Align, ShortestEditScript) {
  using diff::TIdentity;
  const auto ids = [](std::string s) {
    std::vector<TIdentity> v;
    for (const char c : s) v.push_back({static_cast<std::uint64_t>(c), 0});
    return v;
  };
  // The classic example: ABCABBA to CBABAC keeps four.
  EXPECT_EQ(diff::Align(ids("ABCABBA"), ids("CBABAC")).size(), 4u);
  EXPECT_EQ(diff::Align(ids("abc"), ids("")).size(), 0u);
  EXPECT_EQ(diff::Align(ids(""), ids("abc")).size(), 0u);
  const auto pairs = diff::Align(ids("xaybz"), ids("aqbr"));
  EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{1, 0}, {3, 2}}));
}

TEST(DiffSvg, ColoursSharedRemovedAndAdded) {
  TJGdata a, b;
  a.ReadText(u"0 0 1 1\nci 0 0 5\npt 3 3");
  b.ReadText(u"0 0 1 1\nci 0 0 6\n9 9 8 8");
  const std::string svg = RenderDiffSvg(a, b, Diff(a, b));
  const auto colourOf = [&](const std::string& path) {
    const std::size_t at = svg.find(path);
    if (at == std::string::npos) return std::string("missing");
    const std::size_t colour = svg.find("=\"#", at + path.size());
    return svg.substr(colour + 2, 7);
  };
  EXPECT_EQ(colourOf("M0 0L1 1"), "#a0a0a0");
  EXPECT_EQ(colourOf("M5 0A5"), "#ff0000");
  EXPECT_EQ(colourOf("<circle cx=\"3\" cy=\"3\""), "#ff0000");
  EXPECT_EQ(colourOf("M6 0A6"), "#00c000");
  EXPECT_EQ(colourOf("M9 9L8 8"), "#00c000");
}

}  // namespace
}  // namespace vorn
