/*
 * Feeds short drawing texts to the reader and checks the state and entity arrays they leave in the
 * model. Nearly every test goes through Read, which parses in its constructor and then exposes the
 * model; tests that need preset state, raw bytes or a file use a TJGdata directly. A second
 * ReadText on the same model carries on from the state the first one left, and the polyline test
 * relies on this. Expected values therefore depend on the order of the lines, since an early line
 * sets what later ones work with.
 */
#include <gtest/gtest.h>
#include <vorn/Gaibu.h>
#include <vorn/ModelJson.h>

#include <string>

namespace vorn {
namespace {

// A model read from the given lines.
struct Read {
  TJGdata jg;
  explicit Read(std::u16string_view text) { jg.ReadText(text); }
  TJGdata* operator->() { return &jg; }
};

TEST(Reader, SplitsLinesAtCrLfCrAndLfAndStopsAtNul) {
  // The four circles before the blank line end in CR LF, CR, LF and CR LF, and the fifth has no
  // line end at all, so a count of 5 needs every ending recognised and the unfinished last line
  // read.
  Read r(u"ci 0 0 1\r\nci 0 0 2\rci 0 0 3\nci 0 0 4\r\n\r\nci 0 0 5");
  EXPECT_EQ(r->EntCircN, 5);
  // The length 35 must be given: built from the bare literal, the string would stop at its NUL and
  // the test would not see whether the reader does.
  Read nul(std::u16string(u"ci 0 0 1\nci 0 0 2\0ci 0 0 3\nci 0 0 4", 35));
  EXPECT_EQ(nul->EntCircN, 2);
  EXPECT_EQ(nul->EntCirc[1].cr, 2);
}

TEST(Reader, BlankAndQuoteOnlyLinesChangeNothing) {
  Read r(u"   \n\n\"\n\t\n");
  EXPECT_EQ(r->EntN, 0);
  EXPECT_EQ(r->ZumenFile, u"");
}

TEST(Reader, HeaderCommands) {
  Read r(
      u"file=C:\\drw\\my drawing.drw\n"
      u"hk 30.5\n"
      u"hs 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16\n"
      u"hzs 841 594\n"
      u"hcw 1 2 3 4 5 6 7 8 9 10\n"
      u"hch 11 12 13 14 15 16 17 18 19 20\n"
      u"hcd 0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9 1\n"
      u"hcc 1 2 3 4 5 6 7 8 9 10\n"
      u"bz\n"
      u"hn 0 0 841 594\n"
      u"hrgb 1 2 3 4 5 6 7 8\n");
  EXPECT_EQ(r->ZumenFile, u"C:\\drw\\my drawing.drw");
  EXPECT_EQ(r->Jikukaku, 30.5);
  EXPECT_EQ(r->LGrpScale[0], 1);
  EXPECT_EQ(r->LGrpScale[15], 16);
  EXPECT_EQ(r->ZumenXsize, 841);
  EXPECT_EQ(r->ZumenYsize, 594);
  EXPECT_EQ(r->Mojisyu[1].MjsW, 1);
  EXPECT_EQ(r->Mojisyu[10].MjsH, 20);
  EXPECT_EQ(r->Mojisyu[3].MjsD, 0.3);
  EXPECT_EQ(r->Mojisyu[10].MjsC, 10);
  EXPECT_TRUE(r->Zusun);
  EXPECT_EQ(r->AreaX2, 841);
  EXPECT_EQ(r->AreaY2, 594);
  EXPECT_EQ(r->RGB[1], 1);
  EXPECT_EQ(r->RGB[8], 8);
  EXPECT_EQ(r->EntN, 0);
}

// "hs 1 2 3" has four tokens, the count of a line segment, so its word becomes x1 = 0 and 1
// becomes y1. The other two lines have three and eight tokens and leave no trace: the width stays
// 3.0 instead of becoming 1.
TEST(Reader, TooShortHeaderLinesFallThrough) {
  // Four tokens are taken as a line segment whose first number reads 0.
  Read r(u"hs 1 2 3\nhcw 1 2\nhrgb 1 2 3 4 5 6 7\n");
  ASSERT_EQ(r->EntLineN, 1);
  EXPECT_EQ(r->EntLine[0].x1, 0);
  EXPECT_EQ(r->EntLine[0].y1, 1);
  EXPECT_EQ(r->Mojisyu[1].MjsW, 3.0);
  EXPECT_EQ(r->RGB[1], 0);
}

// The command word takes one of the 400 tokens a line can keep, so at most 399 numbers arrive,
// still more than index 356. Numbers are stored from index 1, which leaves slot 0 at zero.
TEST(Reader, RgbKeepsOnlyItsSlots) {
  std::u16string line = u"hrgb";
  for (int k = 1; k <= 400; ++k) line += u" " + std::u16string(1, u'7');
  Read r(line);
  EXPECT_EQ(r->RGB[356], 7);
  EXPECT_EQ(r->RGB[0], 0);
}

TEST(Reader, LayerGroupReadsOneHexDigit) {
  // Only the character right after "lg" counts: "lg12" gives 1, not 12 or 18, and a missing or
  // non-hexadecimal digit gives 0.
  const std::pair<std::u16string, int> cases[] = {{u"lg1", 1},  {u"lgA", 10}, {u"lgz", 0},
                                                  {u"lg12", 1}, {u"lg", 0},   {u"lgf", 15}};
  for (const auto& [line, group] : cases) {
    Read r(line);
    EXPECT_EQ(r->w_LGrp, group) << std::string(line.begin(), line.end());
    EXPECT_EQ(r->CurLGrp, group);
  }
}

TEST(Reader, FirstOccurrenceSetsTheHostsCurrentValues) {
  Read r(u"lg2\nly3 5\nlc4\nlt5\nlw6\nlg7 9\nly8\nlc9\nlt2\nlw1\n");
  EXPECT_EQ(r->CurLGrp, 2);
  EXPECT_EQ(r->CurLay, 3);
  EXPECT_EQ(r->CurCol, 4);
  EXPECT_EQ(r->CurLtp, 5);
  EXPECT_EQ(r->CurWid, 6);
  EXPECT_EQ(r->w_LGrp, 7);
  EXPECT_EQ(r->w_Lay, 8);
  EXPECT_EQ(r->w_Col, 9);
  EXPECT_EQ(r->w_Ltp, 2);
  EXPECT_EQ(r->w_Wid, 1);
  EXPECT_TRUE(r->WidF);
  // A layer's state is filed under the group in force when its line is read: ly3 comes while group
  // 2 is set, hence index 2 * 16 + 3 = 35.
  EXPECT_EQ(r->LayStat[2 * 16 + 3], 5);
  EXPECT_EQ(r->LGrpStat[7], 9);
  EXPECT_FALSE(r->w_FlgLGrp || r->w_FlgLay || r->w_FlgCol || r->w_FlgLtp || r->w_FlgWid);
}

TEST(Reader, LayerNamesJoinTheirTokensWithSingleBlanks) {
  Read r(u"lg3\nlgn Walls  and doors\nly4\nlynDoors\n");
  // The name starts with what follows "lgn" in the first token, here nothing, and each further
  // token is added after one blank. That gives the leading blank and shrinks the double one.
  EXPECT_EQ(r->LGrpName[3], u" Walls and doors");
  EXPECT_EQ(r->LayName[3 * 16 + 4], u"Doors");
}

TEST(Reader, NamesFollowingAnOutOfRangeGroupAreIgnored) {
  TJGdata jg;
  // These indices are set by hand because a single hex digit after "lg" cannot produce them. Used
  // unchecked, group 99 would give a layer index of 99 * 16 or more.
  jg.w_LGrp = 99;
  jg.w_Lay = -1;
  jg.ReadText(u"lgnX\nlynY\nly 7\n");
  for (const auto& name : jg.LGrpName) EXPECT_TRUE(name.empty());
  for (const auto& name : jg.LayName) EXPECT_TRUE(name.empty());
}

TEST(Reader, PenColourTenCarriesTheSolidColour) {
  Read r(u"lc10 255\n");
  EXPECT_EQ(r->w_Col, 10);
  EXPECT_EQ(r->w_SlCol, 255);
  // A bare "lc10" keeps the solid colour given earlier, even with another pen colour in between.
  Read bare(u"lc10 255\nlc3\nlc10\n");
  EXPECT_EQ(bare->w_SlCol, 255);
  EXPECT_EQ(bare->CurCol, 10);
}

TEST(Reader, TextSizeFontAndBasePoint) {
  // The double quote is dropped but keeps the blank of the font name inside the token; without it
  // "Black>" would be a token of its own.
  Read r(u"cn0 2.5 3 0.5 4\ncn\"$<Arial Black>\ncc7\n");
  EXPECT_EQ(r->w_Mjs, 0);
  EXPECT_EQ(r->CurMjs, 0);
  EXPECT_EQ(r->w_MjsW, 2.5);
  EXPECT_EQ(r->CurMjsH, 3);
  EXPECT_EQ(r->w_MjsD, 0.5);
  EXPECT_EQ(r->w_MjsC, 4);
  EXPECT_EQ(r->w_Font, u"<Arial Black>");
  EXPECT_EQ(r->CurFont, u"<Arial Black>");
  EXPECT_EQ(r->w_Mbs, 7);

  Read keep(u"cn0 2.5 3 0.5 4\ncn5\ncn0\ncn$Second\ncc9\n");
  EXPECT_EQ(keep->w_Mjs, 0);
  EXPECT_EQ(keep->w_MjsW, 2.5);  // kind 0 alone keeps the free size
  EXPECT_EQ(keep->CurMjs, 0);
  EXPECT_EQ(keep->w_Font, u"Second");
  EXPECT_EQ(keep->CurFont, u"Second");
  EXPECT_EQ(keep->w_Mbs, 0);  // 9 is no base point
  EXPECT_EQ(keep->CurMbs, 0);

  // The first base point is the current one, as the first of every setting is.
  Read first(u"cc3\ncc6\n");
  EXPECT_EQ(first->CurMbs, 3);
  EXPECT_EQ(first->w_Mbs, 6);
  EXPECT_EQ(Read(u"0 0 1 1\n")->CurMbs, -1);
}

TEST(Reader, AttributeBitsAreSetOnce) {
  Read r(u"z1\nz1\nz5\nz6\nz12\n");
  // z1 stands for 1 and z5 for 16, so the sum is 17. The bits are combined, not added, or the
  // repeated z1 would give 18; z6 and z12 contribute nothing.
  EXPECT_EQ(r->w_Attr, 17);
}

TEST(Reader, IndicatedPoints) {
  Read r(u"hp5- 1.5 2.5\nhp0 1 1\nhp100 1 1\nhp3 1\nhp7ln 3 4\nhp8ci 1 1\nhp9ch 1 1\nhp2 6 7\n");
  EXPECT_TRUE(r->IPoints[5].flg);
  EXPECT_EQ(r->IPoints[5].sta, 1);
  EXPECT_EQ(r->IPoints[5].x, 1.5);
  EXPECT_EQ(r->IPoints[5].y, 2.5);
  EXPECT_FALSE(r->IPoints[0].flg);
  EXPECT_FALSE(r->IPoints[3].flg);
  EXPECT_EQ(r->IPoints[7].sta, 2);
  EXPECT_EQ(r->IPoints[8].sta, 3);
  EXPECT_EQ(r->IPoints[9].sta, 4);
  EXPECT_EQ(r->IPoints[2].sta, 0);
  // Points 5, 7, 8, 9 and 2 are counted. Numbers 0 and 100 are refused, and "hp3 1" lacks its
  // second coordinate.
  EXPECT_EQ(r->IPointN, 5);
}

TEST(Reader, NextEntityPointNumber) {
  const std::pair<std::u16string, int> cases[] = {
      {u"hhp12ln", 12}, {u"hhp7", 7}, {u"hhp3ci", 3}, {u"hhp4ch", 4}, {u"hhpx", 0}};
  for (const auto& [line, no] : cases) {
    Read r(line);
    EXPECT_EQ(r->w_IPNo, no);
  }
}

TEST(Reader, PolylineAndDimensionFlags) {
  // Each step reads into the same model, so the flags carry over: "msg" closes the polyline, the
  // next "pl" ends the dimension and takes number 2, and "#" and "pn3" each close an open
  // polyline.
  Read r(u"pl\n");
  EXPECT_EQ(r->w_CrvNo, 1);
  EXPECT_TRUE(r->w_CrvFl);
  r->ReadText(u"msg\n");
  EXPECT_TRUE(r->w_DimFl);
  EXPECT_FALSE(r->w_CrvFl);
  r->ReadText(u"pl\n");
  EXPECT_FALSE(r->w_DimFl);
  EXPECT_EQ(r->w_CrvNo, 2);
  r->ReadText(u"#\n");
  EXPECT_FALSE(r->w_CrvFl);
  r->ReadText(u"pl\npn3\n");
  EXPECT_FALSE(r->w_CrvFl);
  EXPECT_EQ(r->w_PtCol, 3);
  // Names, marks and indicated points leave the polyline open.
  r->ReadText(u"pl\nlgnA\nz2\nhp1 0 0\nhhp1\n");
  EXPECT_TRUE(r->w_CrvFl);
}

// "hq" is known and changes nothing: with it after every line, the same text reads to the same
// model, a polyline, the pending marks and a dimension running on across it.
TEST(Reader, HqLinesChangeNothing) {
  const std::u16string_view lines[] = {
      u"lg1",
      u"pl",
      u"0 0 1 0",
      u"1 0 1 1",
      u"#",
      u"z1",
      u"hhp4",
      u"0 0 2 0",
      u"msg",
      u"0 0 3 4",
      u"cs 1 1 5 0 \"5",
      u"cn0 2 3 0.5 6",
      u"cc4",
      u"ch 0 0 1 0 \"a",
  };
  std::u16string plain, withHq;
  for (const std::u16string_view line : lines) {
    plain.append(line).append(u"\n");
    withHq.append(line).append(u"\nhq\nhq 1 2 3\n");
  }
  const Read a(plain), b(withHq);
  // Four segments and two texts make only five entities, because the segment after "msg" and its
  // "cs" text are stored together as one dimension.
  EXPECT_EQ(a.jg.EntN, 5);
  EXPECT_EQ(ModelJson(b.jg), ModelJson(a.jg));
}

TEST(Reader, ByteOrderMarksChooseTheEncoding) {
  TJGdata utf8;
  // The literal is split after the mark because a hex escape takes every hex digit that follows:
  // "\xBFc2" would be read as one escape.
  EXPECT_TRUE(
      utf8.ReadBytes("\xEF\xBB\xBF"
                     "c2 1 2 3 4 \"\xE3\x81\x82"));  // あ
  EXPECT_TRUE(utf8.MojiCode);
  ASSERT_EQ(utf8.EntTextN, 1);
  EXPECT_EQ(utf8.EntText[0].st, u"あ");

  TJGdata le;
  // The zero bytes make the explicit length necessary: 2 for the mark and 26 for thirteen code
  // units. The last unit is the bytes 0x42 0x30, low byte first, which is U+3042.
  EXPECT_TRUE(
      le.ReadBytes(std::string("\xFF\xFE"
                               "c\0002\000 \0001\000 \0002\000 \0003\000 \0004\000 "
                               "\000\"\000B\060",
                               28)));
  EXPECT_FALSE(le.MojiCode);
  ASSERT_EQ(le.EntTextN, 1);
  EXPECT_EQ(le.EntText[0].st, u"あ");

  TJGdata bad;
  EXPECT_FALSE(
      bad.ReadBytes("\xEF\xBB\xBF"
                    "ci 0 0 1\n\xFF\n"));
  // The circle before the bad byte is not kept either: the whole body is checked for decodability
  // before any line is read, and MojiCode is set only after that check.
  EXPECT_EQ(bad.EntN, 0);
  EXPECT_FALSE(bad.MojiCode);
}

TEST(Reader, MissingFileLeavesTheModelEmpty) {
  TJGdata jg;
  EXPECT_FALSE(jg.OpenTempFile(u"/no/such/folder/JWC_TEMP.TXT"));
  EXPECT_EQ(jg.EntN, 0);
  EXPECT_FALSE(jg.MojiCode);
}

}  // namespace
}  // namespace vorn
