#include <gtest/gtest.h>
#include <vorn/Conversion.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorn {
namespace {

struct ConvertCase {
  std::u16string content;
  std::u16string converted;
};

TEST(ConvertText, ConvertsByClosingLetter) {
  const std::vector<ConvertCase> cases = {
      {u"1.2,3.4V", u"1200,3400V"},
      {u"1.2,3.4v", u"1200,3400v"},
      {u"1.2V", u"1200V"},
      {u"1,2,3V", u"1000,2000V"},  // V/H keeps two fields
      {u"-1.5,2H", u"-1500,2000H"},
      {u"1,2 V", u"1000,2000V"},  // the letter alone is a field, which becomes empty
      {u"1,2V ", u"1000,2000V"},
      {u"0.5,1.25,2,3D", u"500,1250,2000,3D"},
      {u"1.5,2.5,0.3T", u"1500,2500,300T"},
      {u"5D", u"5000,0D"},  // D/T always writes the second field
      {u"1.5G", u"1500G"},
      {u"1,2,3,4G", u"1000,2,3,4G"},
      {u"0.1,0.2,0.3,0.4,0.5,0.6,0.7,0.8,0.9,1.0,1.1",
       u"100,200,0.3,400,500,600,700,0.8,900,1000,1.1"},
      {u"1.2, 3.4 ,5", u"1200,3400,5"},
      {u"1,,3", u"1000,0,3"},
      {u"1,2V,", u"1000,0,"},  // a closing comma makes the text plain
      {u"2.5 m", u"2500,0"},
      {u"abc", u"0"},
      {u"V", u"0V"},
      {u",1V", u"0,1000V"},
      {u"0.0015,2", u"1.5,2000"},
      {u"1e-8,1V", u"1E-5,1000V"},
      {u"12.345678901234567,1V", u"12345.6789012346,1000V"},
      {u"\u3000\uFF11\uFF0C\uFF12V", u"0V"},  // full-width digits and comma are no number
      {u" \u3000\t", u" \u3000\t"},           // blank: given back unchanged
      // Fields that no run of the text shows (spaces inside, a doubled quote), and later ones.
      {u"\"1 .5\",\"2\"\"\",0.\u30003,\"4 \"\"5\"D", u"1500,0,300,4\"5,D"},
      {u"1\u30002,\"3\"\",4,5,6,7,8,9\"", u"12000,0"},
      {u"", u""},
      {std::u16string(u"\0 1V", 4), std::u16string(u"\0 1V", 4)},  // no field before the NUL
  };
  for (const ConvertCase& c : cases)
    EXPECT_EQ(ConvertText(c.content), c.converted)
        << "content " << ::testing::PrintToString(c.content);
}

// Fields past the hundredth follow the rule of the eleventh and later fields: kept as they are.
TEST(ConvertText, KeepsFieldsPastTheHundredth) {
  std::u16string input = u"0.5";
  std::u16string kept;  // the 95 fields after the tenth, unchanged
  for (int k = 1; k < 105; ++k) input += u",0.5";
  for (int k = 10; k < 105; ++k) kept += u",0.5";

  EXPECT_EQ(ConvertText(input), u"500,500,0.5,500,500,500,500,0.5,500,500" + kept);
  EXPECT_EQ(ConvertText(input + u"V"), u"500,500V");
  EXPECT_EQ(ConvertText(input + u"D"), u"500,500,500,0.5,0.5,0.5,0.5,0.5,0.5,0.5" + kept + u"D");
  EXPECT_EQ(ConvertText(input + u"g"), u"500,0.5,0.5,0.5,0.5,0.5,0.5,0.5,0.5,0.5" + kept + u"g");
}

TEntText& AddText(TJGdata& jg, int no, std::u16string st) {
  jg.SetEntNo(kText, jg.EntTextN);
  TEntText& t = GrowAppend(jg.EntText, jg.EntTextN);
  t.no = no;
  t.st = std::move(st);
  return t;
}

TEST(Conversion, ListsPreviewsAndConvertsOnlyNonBlank25DTexts) {
  TJGdata jg;
  AddText(jg, 9, u"1.2V");
  AddText(jg, 0, u"5");        // kind "ch": not a 2.5D text
  AddText(jg, 9, u" \u3000");  // blank: not listed
  AddText(jg, 9, u" 2D");
  AddText(jg, 9, u"3,4");

  const std::vector<std::u16string> items = ListTexts(jg);
  EXPECT_EQ(items, (std::vector<std::u16string>{u"1.2V", u" 2D", u"3,4"}));
  EXPECT_EQ(CountTexts(jg), 3u);

  EXPECT_EQ(PreviewTexts(items, {true, false}),
            (std::vector<std::u16string>{u"1200V", u" 2D", u"3,4"}))
      << "missing flags count as not selected";
  EXPECT_EQ(PreviewTexts({u"", u"1"}, {false, true}),
            (std::vector<std::u16string>{u"\u3000", u"1000"}));

  ConvertSelected(jg, {false, true});
  EXPECT_EQ(jg.EntText[0].st, u"1.2V");
  EXPECT_EQ(jg.EntText[1].st, u"5");
  EXPECT_EQ(jg.EntText[2].st, u" \u3000");
  EXPECT_EQ(jg.EntText[3].st, u"2000,0D");
  EXPECT_EQ(jg.EntText[4].st, u"3,4");
  EXPECT_EQ(jg.EntTextN, 5);
}

TEST(Conversion, ModelWithoutNonBlank25DTextListsNothing) {
  TJGdata jg;
  AddText(jg, 2, u"1.2V");
  AddText(jg, 9, u"   ");
  EXPECT_TRUE(ListTexts(jg).empty());
  EXPECT_EQ(CountTexts(jg), 0u);
  ConvertSelected(jg, {true, true});
  EXPECT_EQ(jg.EntText[0].st, u"1.2V");
  EXPECT_EQ(jg.EntText[1].st, u"   ");
}

TEST(Conversion, OkIsRefusedWithoutTextsOrWithoutSelection) {
  struct Case {
    std::size_t listed;
    std::vector<bool> selected;
    std::u16string_view refusal;
  };
  const Case cases[] = {
      {0, {}, kNoTexts},
      {0, {true}, kNoTexts},
      {2, {}, kNothingSelected},
      {2, {false, false}, kNothingSelected},
      {2, {false, false, true}, kNothingSelected},  // a flag past the listed items counts not
      {2, {false, true}, u""},
      {1, {true}, u""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(OkRefusal(c.listed, c.selected), c.refusal) << c.listed << " " << c.selected.size();
}

// The run after OK converts the selected texts, then writes "hd" and every entity with the
// writer reset: the reader leaves lg2 and ly3 in the writer's memory without a force flag,
// so only a reset writes them again.
TEST(Conversion, ConvertAndWriteConvertsThenWritesEverything) {
  TJGdata jg;
  jg.ReadText(u"lg2\nly3\n0 0 1 0\nc2 0 0 1 0 \"1.5,2V\nc2 0 0 1 0 \"7D\n");
  const WriteBackReport report = ConvertAndWrite(jg, {false, true}, {.pollEscape = false});
  EXPECT_EQ(jg.EntText[0].st, u"1.5,2V");
  EXPECT_EQ(jg.EntText[1].st, u"7000,0D");
  EXPECT_EQ(report.blocksLeftOut, 0);
  const std::vector<std::u16string> lines(jg.t_Mem.begin(), jg.t_Mem.end());
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], u"hd");
  EXPECT_EQ(lines[1], u"lg2");
  EXPECT_EQ(lines[2], u"ly3");
  EXPECT_TRUE(lines.back().ends_with(u"\"7000,0D"));
}

}  // namespace
}  // namespace vorn
