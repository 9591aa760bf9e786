/*
 * Checks the SVG text that RenderSvg produces, mostly by searching it for fragments, and the frame
 * that FitView computes. Most tests pass drawing lines through Svg, which reads them into a fresh
 * model and renders it. Two tests build the model themselves, because they overwrite a field after
 * reading and before rendering. The order of entries in the document is checked by comparing the
 * offsets at which their paths are found.
 */
#include <gtest/gtest.h>
#include <vorn/Render.h>

#include <cmath>
#include <limits>
#include <string>

#include "Picture.h"
#include "TestSupport.h"

namespace vorn {
namespace {

std::string Svg(const char16_t* lines, const TRenderOptions& options = {}) {
  TJGdata jg;
  jg.ReadText(lines);
  return RenderSvg(jg, options);
}

// One drawing and the fragments expected from it. A fragment stops before any number that depends
// on the view's unit, such as a stroke width or a dot's radius, so these rows do not fix the
// picture's scale.
struct SvgCase {
  const char* name;
  const char16_t* lines;
  std::vector<std::string> parts;  // each found in the document
};

class SvgOfEachKind : public ::testing::TestWithParam<SvgCase> {};

TEST_P(SvgOfEachKind, HoldsItsElements) {
  const std::string svg = Svg(GetParam().lines);
  // Each part is searched from the beginning, so the order of the parts and whatever else the
  // document holds go unchecked.
  for (const std::string& part : GetParam().parts)
    EXPECT_NE(svg.find(part), std::string::npos) << part << " in\n" << svg;
}

// Some expected numbers, traced: the text has six characters of width 2 with five gaps of 1, so
// its length is 17. The clockwise arc has a negative ratio, so its sweep flag is 0, and its 270
// degrees set the large flag and end at (0, 10). The ring piece runs out along the outer edge with
// flag 1, then back along the inner one with flag 0. In the upward text, -0 is the negated cosine,
// written with its sign.
INSTANTIATE_TEST_SUITE_P(
    Table, SvgOfEachKind,
    ::testing::Values(
        // Pen colour 3 is (0, 192, 0); line type 2 a dash pattern; width 4 four pixels.
        SvgCase{"Line",
                u"lc3\nlt2\nlw4\n0 0 100 0",
                {"<path d=\"M0 0L100 0\" stroke=\"#00c000\" stroke-width=\"", "stroke-dasharray"}},
        SvgCase{"Circle",
                u"lc6\nci 50 50 25",
                {"<path d=\"M75 50A25 25 0 0 1 25 50A25 25 0 0 1 75 50\" stroke=\"#0000ff\""}},
        SvgCase{"Arc", u"ci 50 50 25 0 90 1 0", {"<path d=\"M75 50A25 25 0 0 1 50 75\""}},
        SvgCase{"ClockwiseLargeArc", u"ci 0 0 10 0 270 -1 0", {"M10 0A10 10 0 1 0 0 10"}},
        SvgCase{"EllipseArc", u"ci 0 0 10 0 90 0.5 30", {"A10 5 30 0 1 "}},
        SvgCase{
            "Point", u"pn5\npt 10 20", {"<circle cx=\"10\" cy=\"20\" r=\"", "fill=\"#c000c0\""}},
        SvgCase{"Mark", u"pn4\npt 10 20 2 0 3", {"stroke=\"#c0c000\""}},
        // The text upright under the flip: the matrix undoes it; its box from its sizes.
        SvgCase{
            "Text",
            u"cn0 2 3 1 6\ncn\"$<ＭＳ 明朝>\nch 10 20 1 0 \"a<b&\"c",
            {"<text transform=\"matrix(1 0 0 -1 10 20)\" font-size=\"3\"",
             "font-family=\"'ＭＳ 明朝',serif\"", "textLength=\"17\"",
             "lengthAdjust=\"spacingAndGlyphs\"", "fill=\"#0000ff\">a&lt;b&amp;&quot;c</text>"}},
        SvgCase{"TextUpwardsSansSerif",
                u"cn0 2 3 0 1\ncn\"$<ＭＳ ゴシック>\nch 0 0 0 1 \"x",
                {"matrix(0 1 1 -0 0 0)", "font-family=\"'ＭＳ ゴシック',sans-serif\""}},
        SvgCase{"Dimension",
                u"lc5\nmsg\n0 0 30 40\ncs 15 20 1 0 \"50",
                {"<path d=\"M0 0L30 40\" stroke=\"#c000c0\"", ">50</text>"}},
        SvgCase{"Block", u"BL 7 8 door", {"<path d=\"M"}},
        // Pen colour 10 is the solid's own value, red in the lowest byte.
        SvgCase{"Solid2", u"lc10 255\nsl 0 0 10 0", {"M0 0L10 0\" stroke=\"#ff0000\""}},
        SvgCase{
            "Solid3", u"lc6\nsl 0 0 10 0 0 10", {"<path d=\"M0 0L10 0L0 10Z\" fill=\"#0000ff\""}},
        SvgCase{"Solid4",
                u"lc10 65280\nsl 0 0 10 0 10 10 0 10",
                {"M0 0L10 0L10 10L0 10Z\" fill=\"#00ff00\""}},
        SvgCase{"SectorPiece",
                u"lc10 16711680\nsc 0 0 5 1 0 0 90 5",
                {"<path d=\"M0 0L5 0A5 5 0 0 1 0 5Z\" fill=\"#0000ff\""}},
        SvgCase{"RingWhole",
                u"so 0 0 5 1 0 0 360 2",
                {"fill-rule=\"evenodd\" d=\"M5 0A5 5 0 0 1 -5 0A5 5 0 0 1 5 0ZM2 0A2 2"}},
        SvgCase{
            "RingPiece", u"sg 0 0 5 1 0 0 90 2", {"d=\"M5 0A5 5 0 0 1 0 5L0 2A2 2 0 0 0 2 0Z\""}}),
    test::CaseName{});

TEST(RenderSvg, FlipsYAndFitsTheViewWithAMargin) {
  TRenderOptions options;
  options.width = 200;
  options.height = 100;
  // Extents (0, 0)-(100, 20), a margin of 5: 110 by 30, widened to 110 by 55 for 2:1.
  const std::string svg = Svg(u"0 0 100 20", options);
  // Searching backwards from offset 0 can match only at the very start.
  EXPECT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\"", 0), 0u);
  // The view spans y from -17.5 to 37.5; the flip makes its top edge -37.5.
  EXPECT_NE(svg.find("width=\"200\" height=\"100\" viewBox=\"-5 -37.5 110 55\""), std::string::npos)
      << svg;
  EXPECT_NE(svg.find("<g transform=\"scale(1,-1)\""), std::string::npos);
  EXPECT_NE(svg.find("<rect x=\"-5\" y=\"-37.5\" width=\"110\" height=\"55\" fill=\"#ffffff\"/>"),
            std::string::npos);
  EXPECT_EQ(svg.substr(svg.size() - 12), "</g>\n</svg>\n");
}

TEST(RenderSvg, FitView) {
  const auto view = [](std::vector<double> corners, int w, int h) {
    TExtents box;
    // Corners come as x, y pairs; an empty list leaves the box empty.
    for (std::size_t k = 0; k + 1 < corners.size(); k += 2) box.Add(corners[k], corners[k + 1]);
    const render::TView v = render::FitView(box, w, h);
    // To the micro-unit, past the rounding of a twentieth.
    std::vector<double> r = {v.x, v.y, v.w, v.h, v.unit};
    // EXPECT_EQ compares the doubles exactly, so the results are rounded to match the decimals
    // written below.
    for (double& x : r) x = std::round(x * 1e6) / 1e6;
    return r;
  };
  EXPECT_EQ(view({0, 0, 100, 20}, 200, 100), (std::vector{-5.0, -17.5, 110.0, 55.0, 0.55}));
  // Here the width grows instead: 30 by 110 with the margin becomes 110 by 110, moving x from -5
  // to -45.
  EXPECT_EQ(view({0, 0, 20, 100}, 100, 100), (std::vector{-45.0, -5.0, 110.0, 110.0, 1.1}));
  // A point and nothing at all: a square of one unit about it (about the origin).
  EXPECT_EQ(view({3, 4}, 100, 100), (std::vector{2.45, 3.45, 1.1, 1.1, 0.011}));
  EXPECT_EQ(view({}, 100, 100), (std::vector{-0.55, -0.55, 1.1, 1.1, 0.011}));
}

TEST(RenderSvg, BlackBackgroundDrawsBlackPensWhite) {
  TRenderOptions options;
  options.background = TBackground::Black;
  const std::string svg = Svg(u"lc2\n0 0 1 1", options);
  // This fill is the background rectangle; the stroke looked for next is the line's.
  EXPECT_NE(svg.find("fill=\"#000000\"/>"), std::string::npos);
  EXPECT_NE(svg.find("stroke=\"#ffffff\""), std::string::npos) << svg;
  // The same pen on the default background stays black, so the white above comes from the option.
  EXPECT_NE(Svg(u"lc2\n0 0 1 1").find("stroke=\"#000000\""), std::string::npos);
}

TEST(RenderSvg, HighlightedEntriesComeLastInMagenta) {
  TRenderOptions options;
  // Position 5 lies past the two entries and is ignored.
  options.highlighted = {0, 5};
  const std::string svg = Svg(u"lc3\n0 0 1 1\n2 2 3 3", options);
  const std::size_t first = svg.find("M0 0L1 1"), second = svg.find("M2 2L3 3");
  ASSERT_NE(first, std::string::npos);
  EXPECT_LT(second, first);
  // The first stroke after the entry's path must be the magenta one. It always carries a width,
  // since the two extra pixels make it at least three.
  EXPECT_EQ(svg.find("stroke=\"#ff00ff\" stroke-width", first), svg.find("stroke=", first));
  // First and last occurrence coincide, so the other entry keeps its own colour.
  EXPECT_EQ(svg.find("#ff00ff"), svg.rfind("#ff00ff"));
}

TEST(RenderSvg, LeavesOutEntriesWithNumbersThatAreNotFinite) {
  TJGdata jg;
  jg.ReadText(u"0 0 1 1\n5 5 6 6\n");
  // Set after reading, so the model holds an infinity whatever the reader accepts.
  jg.EntLine[1].y2 = std::numeric_limits<double>::infinity();
  const std::string svg = RenderSvg(jg);
  EXPECT_NE(svg.find("M0 0L1 1"), std::string::npos);
  EXPECT_EQ(svg.find("M5 5"), std::string::npos);
  // to_chars writes an infinity as "inf", so this also covers the numbers of the view.
  EXPECT_EQ(svg.find("inf"), std::string::npos);
}

TEST(RenderSvg, TextKeepsBlanksAndReplacesWhatXmlCannotHold) {
  TJGdata jg;
  jg.ReadText(u"ch 0 0 1 0 \"x");
  // The leading and trailing blanks must survive, while the control character in between must not.
  jg.EntText[0].st = u" a\x01 ";
  const std::string svg = RenderSvg(jg);
  EXPECT_NE(svg.find("xml:space=\"preserve\""), std::string::npos);
  // The three bytes are U+FFFD in UTF-8, and the tags on both sides pin the blanks to the ends of
  // the content.
  EXPECT_NE(svg.find("> a\xEF\xBF\xBD </text>"), std::string::npos) << svg;
}

}  // namespace
}  // namespace vorn
