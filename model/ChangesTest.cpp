// Every rule by which a write-back brings a value back different, each with its field and its
// values before and after, found without writing.
#include <gtest/gtest.h>
#include <vorn/Changes.h>
#include <vorn/Gaibu.h>

#include <string>
#include <vector>

namespace vorn {
namespace {

struct ChangeCase {
  const char* name;
  std::u16string text;
  TPolylines polylines;
  std::vector<std::string> changes;  // "pos rule field before -> after", in reading order
};

std::vector<std::string> Found(const TJGdata& jg, TPolylines polylines) {
  std::vector<std::string> found;
  ForEachChange(jg, polylines, [&](const TChangeAt& c) {
    found.push_back(std::to_string(c.pos) + " " + std::string(ChangeName(c.rule)) + " " + c.field +
                    " " + c.before + " -> " + c.after);
  });
  return found;
}

class Changes : public testing::TestWithParam<ChangeCase> {};

TEST_P(Changes, NamesTheRuleTheFieldAndBothValues) {
  const ChangeCase& c = GetParam();
  TJGdata jg;
  jg.ReadText(c.text);
  EXPECT_EQ(Found(jg, c.polylines), c.changes);
  const TChangeReport report = FindChanges(jg, c.polylines);
  EXPECT_EQ(report.Unchanged(), c.changes.empty());
  EXPECT_EQ(report.first.size(), c.changes.size());
}

constexpr auto kInPlace = TPolylines::InPlace;

INSTANTIATE_TEST_SUITE_P(
    Every, Changes,
    testing::Values(
        ChangeCase{"NothingChanges", u"lc3\n0 0 1 1\nch 0 0 1 0 \"a\n", kInPlace, {}},
        // The current size kind (read first) is out of range too: the writer's first kind.
        ChangeCase{"SizeKind", u"cn-3\nch 0 0 1 0 \"a\n", kInPlace, {"0 SizeKind txt.cn -3 -> 1"}},
        ChangeCase{"Font",
                   u"cn\"$<A>\nch 0 0 1 0 \"a\ncn\"$<>\nch 0 0 1 0 \"b\n",
                   kInPlace,
                   {"1 Font txt.fo <> -> <A>"}},
        ChangeCase{"Flags", u"z4\nz5\n0 0 1 1\n", kInPlace, {"0 Flags att.Attr 24 -> 16"}},
        ChangeCase{"MarkScaleAndCode",
                   u"pt 1 1 0 0 20\n",
                   kInPlace,
                   {"0 MarkScale bai 0 -> 1", "0 MarkCode cod 20 -> -3"}},
        ChangeCase{"Width", u"lw40000\n0 0 1 1\n", kInPlace, {"0 Width att.Wid 40000 -> 0"}},
        ChangeCase{"DimText",
                   u"msg\n0 0 30 40\ncs 15 20 10 0 \" \n",
                   kInPlace,
                   {"0 DimText txt.st   -> 50"}},
        // Two corners apart by less than the writer's tolerance, more than the reader's.
        ChangeCase{"SolidCorners",
                   u"sl 0 0 1 0 1.00000000001 0 0 1\n",
                   kInPlace,
                   {"0 SolidCorners yn 11 -> 10"}},
        ChangeCase{"PolylineApart",
                   u"pl\n0 0 1 0\n1 0 1 1\n#\n",
                   TPolylines::Apart,
                   {"0 Polyline CrvNo 1 -> 0", "1 Polyline CrvNo 1 -> 0"}},
        ChangeCase{"PolylineAfterTheRest",
                   u"pl\n0 0 1 0\n1 0 1 1\n#\nci 0 0 1\n",
                   TPolylines::AtTheEnd,
                   {"0 Polyline position 0 -> 1", "1 Polyline position 1 -> 2"}},
        ChangeCase{"PolylineAlreadyLast",
                   u"ci 0 0 1\npl\n0 0 1 0\n1 0 1 1\n#\n",
                   TPolylines::AtTheEnd,
                   {}}),
    [](const testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

// Values a tool sets that the file cannot hold as they stand. A colour set on one line of a
// polyline breaks it into two groups: the reader ends a group at an attribute line.
TEST(Changes, ValuesAToolSetsComeBackInTheirRanges) {
  TJGdata jg;
  jg.ReadText(u"lw1\n0 0 1 1\nch 0 0 1 0 \"a\nsl 0 0 1 0\npl\n5 0 6 0\n6 0 6 1\n#\n");
  jg.EntLine[0].att.IPNo = 7;
  jg.EntText[0].no = 12;
  jg.EntText[0].cc = 12;
  jg.EntSld2[0].att.Col = 10;
  jg.EntSld2[0].Color = -5;
  jg.EntLine[2].att.Col = 4;
  EXPECT_EQ(Found(jg, kInPlace),
            (std::vector<std::string>{"0 PointNumber att.IPNo 7 -> 0", "1 TextKind txt.no 12 -> 0",
                                      "1 BasePoint txt.cc 12 -> 0", "2 SolidColour Color -5 -> 0",
                                      "4 Polyline CrvNo 1 -> 2"}));
  TJGdata unwritten;
  unwritten.ReadText(u"0 0 1 1\n");
  unwritten.EntLine[0].att.Wid = 3;
  EXPECT_EQ(Found(unwritten, kInPlace),
            (std::vector<std::string>{"0 WidthUnwritten att.Wid 3 -> 0"}));
}

}  // namespace
}  // namespace vorn
