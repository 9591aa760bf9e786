// The conventions docs/format.md states for the numbers the host gives meaning to: angles,
// ellipses, circular solids, texts. Vorn draws nothing, so what it can hold to is that each
// number reaches the field the page names and comes back as it came, and that the page's
// worked examples compute from the fields as the reader fills them.
#include <gtest/gtest.h>
#include <vorn/Conversion.h>
#include <vorn/Gaibu.h>
#include <vorn/MyFunc.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "TestSupport.h"

namespace vorn {
namespace {

using test::Lines;
using test::PrintTo;

using Numbers = std::vector<double>;

// The model's lines after a write with nothing forced, as the write-back writes them.
Lines Written(TJGdata& jg) {
  jg.S_Init();
  jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
  return test::BufferedLines(jg);
}

bool Holds(const Lines& lines, std::u16string_view line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// One entity as a line of the file and as the append that gives the same record: the numbers
// the page talks about, by field name, and the line both are written as.
struct CarriedCase {
  const char* name;
  std::u16string_view line;
  void (*append)(TJGdata&);
  Numbers (*numbers)(const TJGdata&);
  Numbers expected;
};

// Values no unit conversion, normalisation or reordering would leave alone: negative angles
// and angles past a turn, a tilt that would be a quarter turn in radians, sweeps that cross 0,
// text vectors of a unit and of a length unrelated to the content.
const CarriedCase kCarried[] = {
    {"ArcStartEndRatioTilt",
     u"ci 10 20 5 -30 400 0.5 1.5707963267949",
     [](TJGdata& jg) { jg.A_Arc(10, 20, 5, -30, 400, 0.5, 1.5707963267949); },
     [](const TJGdata& jg) -> Numbers {
       const TEntArc& a = jg.EntArc[0];
       return {a.cx, a.cy, a.cr, a.sa, a.ea, a.he, a.ka};
     },
     {10, 20, 5, -30, 400, 0.5, 1.5707963267949}},
    {"MarkScaleAndAngle",
     u"pt 1 2 1.5 -33.5 3",
     [](TJGdata& jg) { jg.A_Mark(1, 2, 1.5, -33.5, 3); },
     [](const TJGdata& jg) -> Numbers {
       const TEntMark& m = jg.EntMark[0];
       return {m.px, m.py, m.bai, m.ang, static_cast<double>(m.cod)};
     },
     {1, 2, 1.5, -33.5, 3}},
    {"SolidCSweepAcrossZero",
     u"sc 1 2 3 0.5 30 350 20 -1",
     [](TJGdata& jg) { jg.A_SolidC(1, 2, 3, 0.5, 30, 350, 20, -1); },
     [](const TJGdata& jg) -> Numbers {
       const TEntSldC& s = jg.EntSldC[0];
       return {s.cx, s.cy, s.cr, s.he, s.ka, s.sa, s.da, static_cast<double>(s.fl)};
     },
     {1, 2, 3, 0.5, 30, 350, 20, -1}},
    {"SolidERatioAboveOne",
     u"se 1 2 3 2 -45 10 350 100",
     [](TJGdata& jg) { jg.A_SolidD(1, 2, 3, 2, -45, 10, 350, 100); },
     [](const TJGdata& jg) -> Numbers {
       const TEntSldC& s = jg.EntSldE[0];
       return {s.cx, s.cy, s.cr, s.he, s.ka, s.sa, s.da, static_cast<double>(s.fl)};
     },
     {1, 2, 3, 2, -45, 10, 350, 100}},
    {"SolidOInnerRadius",
     u"so 1 2 5 0.5 30 10 350 2",
     [](TJGdata& jg) { jg.A_SolidO(1, 2, 5, 0.5, 30, 10, 350, 2); },
     [](const TJGdata& jg) -> Numbers {
       const TEntSldD& s = jg.EntSldO[0];
       return {s.cx, s.cy, s.cr, s.he, s.ka, s.sa, s.da, s.ri};
     },
     {1, 2, 5, 0.5, 30, 10, 350, 2}},
    {"SolidGSweepOfTwoTurns",
     u"sg -1.5 2.25 5 0.5 400 -10 720 4.5",
     [](TJGdata& jg) { jg.A_SolidG(-1.5, 2.25, 5, 0.5, 400, -10, 720, 4.5); },
     [](const TJGdata& jg) -> Numbers {
       const TEntSldD& s = jg.EntSldG[0];
       return {s.cx, s.cy, s.cr, s.he, s.ka, s.sa, s.da, s.ri};
     },
     {-1.5, 2.25, 5, 0.5, 400, -10, 720, 4.5}},
    {"TextVectorLongerThanItsContent",
     u"ch 100 50 300 0 \"1.2,3.4V",
     [](TJGdata& jg) { jg.A_Text(0, 100, 50, 300, 0, u"1.2,3.4V"); },
     [](const TJGdata& jg) -> Numbers {
       const TEntText& t = jg.EntText[0];
       return {t.x1, t.y1, t.x2, t.y2};
     },
     {100, 50, 300, 0}},
    {"TextVectorOfUnitLength",
     u"ch 1 2 0.6 0.8 \"a",
     [](TJGdata& jg) { jg.A_Text(0, 1, 2, 0.6, 0.8, u"a"); },
     [](const TJGdata& jg) -> Numbers {
       const TEntText& t = jg.EntText[0];
       return {t.x1, t.y1, t.x2, t.y2};
     },
     {1, 2, 0.6, 0.8}},
};

class Carried : public testing::TestWithParam<CarriedCase> {};

// Read from a line or appended with the same numbers, each number lands in the field the page
// names and is written back, in the line's order, exactly as given.
TEST_P(Carried, ReadOrAppendedAndWrittenUnchanged) {
  const CarriedCase& c = GetParam();
  TJGdata read;
  read.ReadText(c.line);
  ASSERT_EQ(read.EntN, 1);
  EXPECT_EQ(c.numbers(read), c.expected);
  EXPECT_TRUE(Holds(Written(read), c.line));

  TJGdata appended;
  c.append(appended);
  ASSERT_EQ(appended.EntN, 1);
  EXPECT_EQ(appended.EntNo[0].yn, read.EntNo[0].yn);
  EXPECT_EQ(c.numbers(appended), c.expected);
  EXPECT_TRUE(Holds(Written(appended), c.line));
}

INSTANTIATE_TEST_SUITE_P(Conventions, Carried, testing::ValuesIn(kCarried), test::CaseName());

// ---- The ellipse of docs/format.md

struct Point {
  double x, y;
};

double Radians(double degrees) {
  return degrees * std::numbers::pi / 180;
}

// The point at parameter t (degrees) of the ellipse with centre (cx, cy), semi-axis cr along
// the tilt ka, and semi-axis cr * he across it.
Point OnEllipse(double cx, double cy, double cr, double he, double ka, double t) {
  const double u = cr * std::cos(Radians(t)), v = cr * he * std::sin(Radians(t));
  const double c = std::cos(Radians(ka)), s = std::sin(Radians(ka));
  return {cx + u * c - v * s, cy + u * s + v * c};
}

void ExpectNear(Point got, Point want) {
  EXPECT_NEAR(got.x, want.x, 1e-9);
  EXPECT_NEAR(got.y, want.y, 1e-9);
}

// The page's worked examples: the ends of arcs and of a filled part, from the fields as the
// reader fills them. An arc runs from sa to ea; a circular solid from sa through the sweep da.
TEST(Conventions, EllipseEndsOfThePagesExamples) {
  TJGdata example;
  example.ReadText(u"ci 100 50 20 0 90 0.5 30\n");
  ASSERT_EQ(example.EntArcN, 1);
  const TEntArc& e = example.EntArc[0];
  ExpectNear(OnEllipse(e.cx, e.cy, e.cr, e.he, e.ka, e.sa), {117.32050807568877, 60});
  ExpectNear(OnEllipse(e.cx, e.cy, e.cr, e.he, e.ka, e.ea), {95, 58.66025403784439});

  TJGdata fixture;
  ASSERT_TRUE(fixture.OpenTempFile(test::FixturePath16("every-kind-but-blocks.txt")));
  ASSERT_EQ(fixture.EntArcN, 1);  // ci 50 50 25 0 90 1 0
  const TEntArc& a = fixture.EntArc[0];
  ExpectNear(OnEllipse(a.cx, a.cy, a.cr, a.he, a.ka, a.sa), {75, 50});
  ExpectNear(OnEllipse(a.cx, a.cy, a.cr, a.he, a.ka, a.ea), {50, 75});
  ASSERT_EQ(fixture.EntSldGN, 1);  // sg -1.5 2.25 5 0.5 30 10 350 2
  const TEntSldD& g = fixture.EntSldG[0];
  ExpectNear(OnEllipse(g.cx, g.cy, g.cr, g.he, g.ka, g.sa),
             {2.5472824376785526, 5.087978715481607});
  ExpectNear(OnEllipse(g.cx, g.cy, g.cr, g.he, g.ka, g.sa + g.da), {2.830127018922194, 4.75});
}

// ---- Texts

// The Vorn program writes a converted content, longer than the one it read, with the vector it
// read: nothing in Vorn fits a text's vector to its content.
TEST(Conventions, ConvertedTextKeepsTheVectorItWasReadWith) {
  TJGdata jg;
  jg.ReadText(u"cn1\nc2 100 50 300 0 \"1.2,3.4V\n");
  ConvertAndWrite(jg, {true}, {.pollEscape = false});
  EXPECT_TRUE(Holds(test::BufferedLines(jg), u"c2 100 50 300 0 \"1200,3400V"));
}

// The base-point number travels with its text, read or appended, and is written as the "cc"
// line before it; a number outside 0..8 becomes 0.
TEST(Conventions, BasePointTravelsWithItsText) {
  for (int cc = -1; cc <= 9; ++cc) {
    SCOPED_TRACE(cc);
    const int kept = cc >= 0 && cc <= 8 ? cc : 0;
    TJGdata read;
    read.ReadText(u"cc" + (cc >= 0 ? IntStr(cc) : u"-") + u"\nch 1 2 3 0 \"a\n");
    TJGdata appended;
    appended.A_Mbs(cc);
    appended.A_Text(0, 1, 2, 3, 0, u"a");
    for (TJGdata* jg : {&read, &appended}) {
      ASSERT_EQ(jg->EntTextN, 1);
      EXPECT_EQ(jg->EntText[0].cc, kept);
      const Lines lines = Written(*jg);
      const auto text = std::find(lines.begin(), lines.end(), u"ch 1 2 3 0 \"a");
      ASSERT_NE(text, lines.end());
      const auto base = std::find_if(lines.begin(), text,
                                     [](const std::u16string& l) { return l.starts_with(u"cc"); });
      ASSERT_NE(base, text);
      EXPECT_EQ(*base, u"cc" + IntStr(kept));
    }
  }
}

}  // namespace
}  // namespace vorn
