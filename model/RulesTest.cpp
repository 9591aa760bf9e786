/*
 * Draws pseudo-random inputs and sends each one down two paths for one entity kind: a direct write
 * command, and an append to the store followed by a walk that writes the store out. Both paths
 * leave their lines in t_Mem of a fresh model, where attribute lines are filtered out before the
 * rest is compared. The kinds are table rows at the end, each a pair of lambdas that must hand the
 * same fields of one input to both paths. A new kind needs only a new row, provided its inputs
 * lead both to written and to dropped entities.
 */
#include <gtest/gtest.h>
#include <vorn/Gaibu.h>

#include <array>
#include <functional>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "Rules.h"
#include "TestSupport.h"

namespace vorn {
namespace {

using test::Lines;
using test::PrintTo;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Few values, so that corners coincide often: values on both sides of the tolerance, a
// negative, a pair whose distance overflows, and the non-finite ones.
constexpr std::array<double, 12> kValues = {0, 5e-11, 1e-10,   -1e-10,   1,    -1,
                                            5, 2.5,   1.5e308, -1.5e308, kNaN, kInf};
// One list serves the mark, the text and the last argument of SolidC and SolidD.
constexpr std::array<int, 9> kCodes = {-8, -7, -3, -1, 0, 5, 11, 12, 100};
// Empty, blanks only (a space and the ideographic space U+3000), plain, and a text with blanks at
// both ends and a quote inside.
constexpr std::array<std::u16string_view, 4> kContents = {u"", u" \u3000", u"a", u" a\"b "};

// Holds the arguments for whichever kind is running, and each row reads just the fields it needs.
// Eight values are enough for the widest rows, which read up to v[7].
struct Input {
  std::array<double, 8> v;
  int code;
  std::u16string content;
};

// Printed when a comparison fails. The content appears as its length, since a narrow stream cannot
// print UTF-16 text: the last entry of kContents shows as 5 units.
std::ostream& operator<<(std::ostream& os, const Input& in) {
  for (double v : in.v) os << v << ' ';
  return os << "code " << in.code << " content of " << in.content.size() << " units";
}

struct KindCase {
  const char* name;
  std::function<void(TJGdata&, const Input&)> write;   // the entity command
  std::function<void(TJGdata&, const Input&)> append;  // the append operation
};

// Matches by prefix only, so an entity line beginning with one of these words would be left out of
// the comparison too.
bool IsAttributeLine(std::u16string_view line) {
  for (std::u16string_view word : {u"lg", u"ly", u"lc", u"lt", u"lw", u"cn", u"cc", u"pn", u"z"}) {
    if (line.starts_with(word)) return true;
  }
  return false;
}

// Keeps the lines in the order written, so the comparison is sensitive to order as well as to
// text.
Lines Written(const TJGdata& jg) {
  Lines lines;
  for (const std::u16string& line : jg.t_Mem) {
    if (!IsAttributeLine(line)) lines.emplace_back(line);
  }
  return lines;
}

// The search is case-sensitive and covers the whole line, quoted text included, so no entry of
// kContents may contain NAN or INF.
bool HoldsNonFiniteNumber(const Lines& lines) {
  for (const std::u16string& line : lines) {
    if (line.find(u"NAN") != line.npos || line.find(u"INF") != line.npos) return true;
  }
  return false;
}

class WriteAndAppend : public testing::TestWithParam<KindCase> {};

// Writing an entity directly and appending it, then writing the store, give the same entity
// lines for every input, degenerate and non-finite ones included; neither writes NaN or INF.
TEST_P(WriteAndAppend, GiveTheSameEntityLines) {
  const KindCase& c = GetParam();
  // The seed is fixed and each input takes ten draws whatever the kind, so every kind meets the
  // same 1000 inputs and a failure repeats.
  std::mt19937 random(12345);
  // A plain remainder rather than a standard distribution, whose results may differ between
  // libraries; the slight bias does not matter here.
  const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
  int drawn = 0;
  int dropped = 0;
  for (int k = 0; k < 1000; ++k) {
    Input in{};
    for (double& v : in.v) v = kValues[pick(kValues.size())];
    in.code = kCodes[pick(kCodes.size())];
    in.content = kContents[pick(kContents.size())];

    TJGdata direct;
    direct.S_Init();
    c.write(direct, in);
    const Lines expected = Written(direct);

    TJGdata appended;
    // The append comes before S_Init, so the stored record has to survive that call for the lines
    // to match.
    c.append(appended, in);
    appended.S_Init();
    appended.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
    const Lines actual = Written(appended);

    ASSERT_EQ(actual, expected) << in;
    // Checking one side is enough, as the assertion above has already found the two equal.
    ASSERT_FALSE(HoldsNonFiniteNumber(expected)) << in;
    (expected.empty() ? dropped : drawn) += 1;
  }
  // The inputs reach both outcomes, so the comparison above is not of empty outputs only.
  EXPECT_GT(drawn, 0);
  EXPECT_GT(dropped, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, WriteAndAppend,
    testing::Values(
        KindCase{"Line", [](TJGdata& jg, const Input& i) { jg.S_Line(i.v[0], 0, i.v[2], 0); },
                 [](TJGdata& jg, const Input& i) { jg.A_Line(i.v[0], 0, i.v[2], 0); }},
        KindCase{"Point", [](TJGdata& jg, const Input& i) { jg.S_Ten(i.v[0], 1); },
                 [](TJGdata& jg, const Input& i) { jg.A_Ten(i.v[0], 1); }},
        KindCase{
            "Mark",
            [](TJGdata& jg, const Input& i) { jg.S_Mark(i.v[0], i.v[1], i.v[2], i.v[3], i.code); },
            [](TJGdata& jg, const Input& i) { jg.A_Mark(i.v[0], i.v[1], i.v[2], i.v[3], i.code); }},
        KindCase{"Circle", [](TJGdata& jg, const Input& i) { jg.S_Circle(i.v[0], i.v[1], i.v[2]); },
                 [](TJGdata& jg, const Input& i) { jg.A_Circle(i.v[0], i.v[1], i.v[2]); }},
        // An appended arc takes a zero ratio as 1, which the writer would drop.
        KindCase{"Arc",
                 [](TJGdata& jg, const Input& i) {
                   jg.S_Arc(i.v[0], i.v[1], i.v[2], i.v[3], i.v[4], rules::RatioOrOne(i.v[5]),
                            i.v[6]);
                 },
                 [](TJGdata& jg, const Input& i) {
                   // The ratio is passed as drawn: for v[5] = 0 the direct side is given 1 and
                   // this side 0, so the lines match only if the append operation makes the same
                   // replacement.
                   jg.A_Arc(i.v[0], i.v[1], i.v[2], i.v[3], i.v[4], i.v[5], i.v[6]);
                 }},
        KindCase{"Text",
                 [](TJGdata& jg, const Input& i) {
                   jg.S_Text(i.code, i.v[0], i.v[1], i.v[2], i.v[3], i.content);
                 },
                 [](TJGdata& jg, const Input& i) {
                   jg.A_Text(i.code, i.v[0], i.v[1], i.v[2], i.v[3], i.content);
                 }},
        KindCase{"Dimension",
                 [](TJGdata& jg, const Input& i) {
                   // With two arguments held at 0, the ends coincide as soon as v[0] equals v[2].
                   // The same entry is drawn twice in 1 of 12 inputs, about 83 of the 1000; with
                   // free ordinates it would be 1 in 144, about 7.
                   jg.S_Dim(i.v[0], 0, i.v[2], 0, i.v[4], i.v[5], i.v[6], i.v[7], i.content);
                 },
                 [](TJGdata& jg, const Input& i) {
                   jg.A_Dim(i.v[0], 0, i.v[2], 0, i.v[4], i.v[5], i.v[6], i.v[7], i.content);
                 }},
        KindCase{"Solid2",
                 [](TJGdata& jg, const Input& i) { jg.S_Solid2(i.v[0], i.v[1], i.v[2], i.v[3]); },
                 [](TJGdata& jg, const Input& i) { jg.A_Solid2(i.v[0], i.v[1], i.v[2], i.v[3]); }},
        KindCase{"Solid3",
                 [](TJGdata& jg, const Input& i) {
                   jg.S_Solid3(i.v[0], i.v[1], i.v[2], i.v[3], i.v[4], i.v[5]);
                 },
                 [](TJGdata& jg, const Input& i) {
                   jg.A_Solid3(i.v[0], i.v[1], i.v[2], i.v[3], i.v[4], i.v[5]);
                 }},
        // Corners on two lines of few values, so that the cascade's pairs coincide.
        KindCase{"Solid4",
                 [](TJGdata& jg, const Input& i) {
                   // Only the first two or the last two corners can coincide, for example when
                   // v[0] = v[1] = 5; any other pair lies 1 apart in y.
                   jg.S_Solid4(i.v[0], 0, i.v[1], 0, i.v[2], 1, i.v[3], 1);
                 },
                 [](TJGdata& jg, const Input& i) {
                   jg.A_Solid4(i.v[0], 0, i.v[1], 0, i.v[2], 1, i.v[3], 1);
                 }},
        KindCase{"SolidC",
                 [](TJGdata& jg, const Input& i) {
                   jg.S_SolidC(i.v[0], i.v[1], i.v[2], i.v[3], i.v[4], i.v[5], i.v[6], i.code);
                 },
                 [](TJGdata& jg, const Input& i) {
                   jg.A_SolidC(i.v[0], i.v[1], i.v[2], i.v[3], i.v[4], i.v[5], i.v[6], i.code);
                 }},
        KindCase{"SolidD",
                 [](TJGdata& jg, const Input& i) {
                   jg.S_SolidD(i.v[0], i.v[1], i.v[2], i.v[3], i.v[4], i.v[5], i.v[6], i.code);
                 },
                 [](TJGdata& jg, const Input& i) {
                   jg.A_SolidD(i.v[0], i.v[1], i.v[2], i.v[3], i.v[4], i.v[5], i.v[6], i.code);
                 }},
        KindCase{"SolidO",
                 [](TJGdata& jg, const Input& i) {
                   // All eight values are used, and they are all finite in about (10/12)^8, or
                   // 23%, of the inputs, which still leaves a few hundred without NaN or infinity.
                   jg.S_SolidO(i.v[0], i.v[1], i.v[2], i.v[3], i.v[4], i.v[5], i.v[6], i.v[7]);
                 },
                 [](TJGdata& jg, const Input& i) {
                   jg.A_SolidO(i.v[0], i.v[1], i.v[2], i.v[3], i.v[4], i.v[5], i.v[6], i.v[7]);
                 }},
        KindCase{"SolidG",
                 [](TJGdata& jg, const Input& i) {
                   jg.S_SolidG(i.v[0], i.v[1], i.v[2], i.v[3], i.v[4], i.v[5], i.v[6], i.v[7]);
                 },
                 [](TJGdata& jg, const Input& i) {
                   jg.A_SolidG(i.v[0], i.v[1], i.v[2], i.v[3], i.v[4], i.v[5], i.v[6], i.v[7]);
                 }}),
    test::CaseName());

}  // namespace
}  // namespace vorn
