/*
 * Feeds short texts to a model and checks the records, counts and reading order they leave. The
 * first word of a line and its number of tokens decide what it yields, while setting lines such as
 * lc or pn only change the state that later entities take over. The order of lines therefore
 * matters, and a test starts from a new model so no state carries over.
 */
#include <gtest/gtest.h>
#include <vorn/Gaibu.h>

#include <string>
#include <vector>

namespace vorn {
namespace {

// Pairs of kind and index in reading order. The loop stops at EntN because the array grows in
// blocks and can be longer than the count.
std::vector<std::pair<int, int>> Order(const TJGdata& jg) {
  std::vector<std::pair<int, int>> out;
  for (int i = 0; i < jg.EntN; ++i) out.emplace_back(jg.EntNo[i].yn, jg.EntNo[i].no);
  return out;
}

// Three operands make a circle and seven an arc; four to six store nothing. The blank ending the
// last line counts too: without it there would be a second circle.
TEST(ReadEntityLines, CircleArcAndTheCountsThatStoreNothing) {
  TJGdata jg;
  jg.ReadText(u"ci 1 2 3\nci 1 2 3 4 5 6 7\nci 1 2 3 4\nci 1 2 3 4 5\nci 1 2 3 4 5 6\nci 1 2 3 \n");
  ASSERT_EQ(jg.EntCircN, 1);
  ASSERT_EQ(jg.EntArcN, 1);
  EXPECT_EQ(jg.EntN, 2);
  EXPECT_EQ(jg.EntCirc[0].cr, 3);
  const TEntArc& a = jg.EntArc[0];
  EXPECT_EQ(std::vector<double>({a.cx, a.cy, a.cr, a.sa, a.ea, a.he, a.ka}),
            std::vector<double>({1, 2, 3, 4, 5, 6, 7}));
}

TEST(ReadEntityLines, ReadingOrderIndexesEachKind) {
  TJGdata jg;
  jg.ReadText(u"ci 0 0 1\nci 0 0 2\n0 0 1 1\n");
  EXPECT_EQ(Order(jg), (std::vector<std::pair<int, int>>{{2, 0}, {2, 1}, {1, 0}}));
}

// cn3 picks the third entries of hcw and hcc, so the first text gets width 3 and colour 13, not
// the 5 of lc5. Quoted content runs to the end of the line, inner quotes included; unquoted
// content is one word.
TEST(ReadEntityLines, TextsTakeKindSizeColourFontAndContent) {
  TJGdata jg;
  jg.ReadText(
      u"hcw 1 2 3 4 5 6 7 8 9 10\nhcc 11 12 13 14 15 16 17 18 19 20\n"
      u"lg1\nly2\nlc5\ncc4\ncn3\n"
      u"c2 100 50 300 0 \"1.2,3.4V \"x\"\n"
      u"cn0 2 2.5 0.5 6\ncn$Font\nch 1 2 3 4 \"a\n"
      u"cn11\ncz 1 2 3 4 only first\n"
      u"cs 1 2 3\n");
  ASSERT_EQ(jg.EntTextN, 3);
  const TEntText& t = jg.EntText[0];
  EXPECT_EQ(t.no, 9);
  EXPECT_EQ(t.cc, 4);
  EXPECT_EQ(t.cn, 3);
  EXPECT_EQ(t.mw, 3);
  EXPECT_EQ(t.mh, 3);
  EXPECT_EQ(t.att.Col, 13);
  EXPECT_EQ(t.att.LGrp, 1);
  EXPECT_EQ(t.att.Lay, 2);
  EXPECT_EQ(t.x1, 100);
  EXPECT_EQ(t.x2, 300);
  EXPECT_EQ(t.fo, u"<ＭＳ ゴシック>");
  EXPECT_EQ(t.st, u"1.2,3.4V \"x\"");
  const TEntText& free = jg.EntText[1];
  EXPECT_EQ(free.no, 0);
  EXPECT_EQ(free.cn, 0);
  EXPECT_EQ(free.mh, 2.5);
  EXPECT_EQ(free.att.Col, 6);
  EXPECT_EQ(free.fo, u"Font");
  const TEntText& eleven = jg.EntText[2];
  EXPECT_EQ(eleven.no, 8);
  EXPECT_EQ(eleven.cn, 11);
  EXPECT_EQ(eleven.mw, 2);  // the free size
  EXPECT_EQ(eleven.st, u"only");
  // The short "cs" line of four tokens is a line segment with x1 read as 0.
  ASSERT_EQ(jg.EntLineN, 1);
  EXPECT_EQ(jg.EntLine[0].x1, 0);
  EXPECT_EQ(jg.EntLine[0].y1, 1);
}

TEST(ReadEntityLines, PendingMarksApplyToTheNextEntityOnly) {
  TJGdata jg;
  jg.ReadText(u"z3\nhhp7\nci 0 0 1\nci 0 0 2\n");
  EXPECT_EQ(jg.EntCirc[0].att.Attr, 4);
  EXPECT_EQ(jg.EntCirc[0].att.IPNo, 7);
  EXPECT_EQ(jg.EntCirc[1].att.Attr, 0);
  EXPECT_EQ(jg.EntCirc[1].att.IPNo, 0);
}

// Plain lines carry a group on, while lc2 and the point each end one. The second pl starts group
// 2; lines outside a group get 0.
TEST(ReadEntityLines, PolylineGroupsRunUntilAnAttributeOrEntity) {
  TJGdata jg;
  jg.ReadText(u"pl\n0 0 1 0\n1 0 1 1\n1 1 0 1\nlc2\n0 1 0 0\npl\n5 5 6 6\npt 1 1\n7 7 8 8\n");
  ASSERT_EQ(jg.EntLineN, 6);
  EXPECT_EQ(jg.EntLine[0].CrvNo, 1);
  EXPECT_EQ(jg.EntLine[2].CrvNo, 1);
  EXPECT_EQ(jg.EntLine[3].CrvNo, 0);
  EXPECT_EQ(jg.EntLine[3].att.Col, 2);
  EXPECT_EQ(jg.EntLine[4].CrvNo, 2);
  EXPECT_EQ(jg.EntLine[5].CrvNo, 0);
}

// After msg the line is only held as state until the cs text joins it into one record. The lc4
// between them does not end the dimension, as it would a polyline.
TEST(ReadEntityLines, DimensionIsALineAndACsText) {
  TJGdata jg;
  jg.ReadText(u"msg\nlc3\n0 0 100 0\nlc4\ncs 50 5 10 0 \"100\n");
  ASSERT_EQ(jg.EntDimN, 1);
  EXPECT_EQ(jg.EntLineN, 0);
  EXPECT_EQ(jg.EntN, 1);
  EXPECT_EQ(jg.EntNo[0].yn, kDim);
  const TEntDim& d = jg.EntDim[0];
  EXPECT_EQ(d.lin.x2, 100);
  EXPECT_EQ(d.lin.att.Col, 3);  // attributes at the line
  EXPECT_EQ(d.att.Col, 4);      // attributes at the text line
  EXPECT_EQ(d.txt.no, 2);
  EXPECT_EQ(d.txt.st, u"100");
  EXPECT_EQ(d.txt.x1, 50);
  EXPECT_FALSE(jg.w_DimFl);
}

// The ch text ends the dimension, so the held line is never stored, though its values stay in
// EntSunLine.
TEST(ReadEntityLines, DimensionLineFollowedByAnotherTextIsDropped) {
  TJGdata jg;
  jg.ReadText(u"msg\n0 0 100 0\nch 1 1 2 0 \"t\n");
  EXPECT_EQ(jg.EntDimN, 0);
  EXPECT_EQ(jg.EntLineN, 0);
  EXPECT_EQ(jg.EntTextN, 1);
  EXPECT_EQ(jg.EntText[0].no, 0);
  EXPECT_EQ(jg.EntSunLine.x2, 100);
  EXPECT_FALSE(jg.w_DimFl);
  // A dimension text without its own line takes the default line.
  TJGdata fresh;
  fresh.ReadText(u"msg\ncs 1 1 2 0 \"t\n");
  ASSERT_EQ(fresh.EntDimN, 1);
  EXPECT_EQ(fresh.EntDim[0].lin.x2, 1.0);
}

// Two operands make a point, five a mark, four nothing. The colour is that of pn5, not lc3.
TEST(ReadEntityLines, PointsMarksAndBlocks) {
  TJGdata jg;
  jg.ReadText(u"lc3\npn5\npt 1 2\npt 1 2 3 4 5\npt 1 2 3 4\nBL 7 8 Door name\n");
  ASSERT_EQ(jg.EntPntN, 1);
  ASSERT_EQ(jg.EntMarkN, 1);
  EXPECT_EQ(jg.EntPnt[0].att.Col, 5);
  EXPECT_EQ(jg.EntMark[0].att.Col, 5);
  EXPECT_EQ(jg.EntMark[0].bai, 3);
  EXPECT_EQ(jg.EntMark[0].cod, 5);
  ASSERT_EQ(jg.EntBlkN, 1);
  EXPECT_EQ(jg.EntBlk[0].nam, u"Door");
  EXPECT_EQ(jg.EntBlk[0].py, 8);
}

TEST(ReadEntityLines, SolidsCollapseCoincidentCorners) {
  struct Case {
    std::u16string line;
    int kind;  // 0 = nothing stored
    std::vector<double> corners;
  };
  // With four corners a repeated one is dropped and the rest keep their order: in 0,0 5,0 5,5 5,0
  // the fourth equals the second, leaving three. The two tiny offsets lie on either side of the
  // tolerance, and an odd number of operands stores nothing.
  const Case cases[] = {
      {u"sl 0 0 1 1", kSolid2, {0, 0, 1, 1}},
      {u"sl 0 0 0 0 5 5", kSolid2, {0, 0, 5, 5}},
      {u"sl 0 0 5 5 5 5", kSolid2, {0, 0, 5, 5}},
      {u"sl 0 0 5 0 5 5", kSolid3, {0, 0, 5, 0, 5, 5}},
      {u"sl 0 0 0 0 0 0 9 9", kSolid2, {0, 0, 9, 9}},
      {u"sl 0 0 5 5 5 5 5 5", kSolid2, {0, 0, 5, 5}},
      {u"sl 0 0 0 0 5 5 5 5", kSolid2, {0, 0, 5, 5}},
      {u"sl 0 0 5 0 5 5 5 0", kSolid3, {0, 0, 5, 0, 5, 5}},
      {u"sl 0 0 5 0 0 0 5 5", kSolid3, {0, 0, 5, 0, 5, 5}},
      {u"sl 0 0 0 0 5 0 5 5", kSolid3, {0, 0, 5, 0, 5, 5}},
      {u"sl 0 0 5 0 5 5 0 5", kSolid4, {0, 0, 5, 0, 5, 5, 0, 5}},
      {u"sl 0 0 0.0000000000001 0 5 5 0 5", kSolid3, {0, 0, 5, 5, 0, 5}},
      {u"sl 0 0 0.00000000001 0 5 5 0 5", kSolid4, {0, 0, 0.00000000001, 0, 5, 5, 0, 5}},
      {u"sl 0 0 1 1 2", 0, {}},
      {u"sl 0 0 1 1 2 2 3", 0, {}},
  };
  for (const Case& c : cases) {
    TJGdata jg;
    // Reading starts from the state the model already has, so this colour must reach the record.
    jg.w_SlCol = 77;
    jg.ReadText(c.line);
    SCOPED_TRACE(std::string(c.line.begin(), c.line.end()));
    if (c.kind == 0) {
      EXPECT_EQ(jg.EntN, 0);
      continue;
    }
    ASSERT_EQ(jg.EntN, 1);
    EXPECT_EQ(jg.EntNo[0].yn, c.kind);
    std::vector<double> got;
    if (c.kind == kSolid2) {
      const auto& s = jg.EntSld2[0];
      got = {s.x1, s.y1, s.x2, s.y2};
      EXPECT_EQ(s.Color, 77);
    } else if (c.kind == kSolid3) {
      const auto& s = jg.EntSld3[0];
      got = {s.x1, s.y1, s.x2, s.y2, s.x3, s.y3};
    } else {
      const auto& s = jg.EntSld4[0];
      got = {s.x1, s.y1, s.x2, s.y2, s.x3, s.y3, s.x4, s.y4};
    }
    // Exact comparison holds because corners are copied, never averaged: the merged pair keeps the
    // first corner's 0.
    EXPECT_EQ(got, c.corners);
  }
}

// Operand eight is fl for sc and se but ri for so and sg; the last sc lacks it and stores nothing.
TEST(ReadEntityLines, CircularSolidsGoToTheirOwnArrays) {
  TJGdata jg;
  jg.ReadText(
      u"lc10 123\nsc 1 2 3 4 5 6 7 100\nse 1 2 3 4 5 6 7 0\nso 1 2 3 4 5 6 7 2\nsg 1 2 3 4 5 6 7 "
      u"2.5\nsc 1 2 3 4 5 6 7\n");
  EXPECT_EQ(Order(jg), (std::vector<std::pair<int, int>>{{12, 0}, {13, 0}, {14, 0}, {15, 0}}));
  EXPECT_EQ(jg.EntSldC[0].fl, 100);
  EXPECT_EQ(jg.EntSldC[0].Color, 123);
  EXPECT_EQ(jg.EntSldE[0].da, 7);
  EXPECT_EQ(jg.EntSldO[0].ri, 2);
  EXPECT_EQ(jg.EntSldG[0].ri, 2.5);
}

// Four tokens no other entity claims become a line, with words read as 0: "pt 1 2 3" runs from 0,1
// to 2,3. Circle and block claim their four tokens first.
TEST(ReadEntityLines, FourWordsAreALineAndThreeOperandsOfOtherWordsToo) {
  TJGdata jg;
  jg.ReadText(u"a b c d\npt 1 2 3\nsl 1 2 3\nci 1 2 3\nBL 1 2 3\n");
  EXPECT_EQ(jg.EntLineN, 3);  // the words, "pt" and "sl"
  EXPECT_EQ(jg.EntLine[0].x2, 0);
  EXPECT_EQ(jg.EntLine[2].y2, 3);
  EXPECT_EQ(jg.EntLine[1].x1, 0);
  EXPECT_EQ(jg.EntLine[1].y1, 1);
  EXPECT_EQ(jg.EntCircN, 1);
  EXPECT_EQ(jg.EntBlkN, 1);
}

}  // namespace
}  // namespace vorn
