// Geometry lines of the output. They take the attributes that the attribute lines before
// them set; degenerate geometry is dropped without a line.
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

#include "DimLength.h"
#include "Gaibu.h"
#include "MyFunc.h"
#include "NumberText.h"

namespace vorn {

namespace {

constexpr double kEps = 1e-10;

bool Coincide(double ax, double ay, double bx, double by) {
  return std::fabs(ax - bx) < kEps && std::fabs(ay - by) < kEps;
}

// A negative radius counts as none.
bool NoRadius(double r) {
  return r <= kEps;
}

bool NoRatio(double h) {
  return std::fabs(h) <= kEps;
}

// A text vector of zero length: the text would have no direction.
bool NoVector(double x, double y) {
  return std::fabs(x) <= kEps && std::fabs(y) <= kEps;
}

// A line under construction. One buffer serves every line, so building one allocates
// nothing; SendMem keeps an exact copy of it.
std::u16string& LineStart(std::u16string_view keyword) {
  thread_local std::u16string line;
  line.assign(keyword.data(), keyword.size());
  return line;
}

// Appends the numbers, each after one blank unless the line is empty or already ends in its
// blank.
std::u16string& AppendNumbers(std::u16string& line, std::initializer_list<double> numbers) {
  for (const double v : numbers) {
    if (!line.empty() && line.back() != u' ') line += u' ';
    AppendDblStr(line, v);
  }
  return line;
}

std::u16string& NumberLine(std::u16string_view keyword, std::initializer_list<double> numbers) {
  return AppendNumbers(LineStart(keyword), numbers);
}

std::u16string_view TextKeyword(int no) {
  static constexpr std::array<std::u16string_view, 10> kKeywords = {
      u"ch", u"cv", u"cs", u"cr", u"co", u"cp", u"ct", u"ck", u"cz", u"c2"};
  return no >= 1 && no <= 9 ? kKeywords[static_cast<std::size_t>(no)] : kKeywords[0];
}

// The content follows a blank and a double quote and runs to the end of the line.
std::u16string& TextLine(std::u16string_view keyword, double x1, double y1, double x2, double y2,
                         std::u16string_view content) {
  std::u16string& line = NumberLine(keyword, {x1, y1, x2, y2});
  line += u" \"";
  line += content;
  return line;
}

// A line of numbers closed by an integer code.
std::u16string& CodeLine(std::u16string_view keyword, std::initializer_list<double> numbers,
                         int code) {
  std::u16string& line = NumberLine(keyword, numbers);
  line += u' ';
  line += IntStr(code);
  return line;
}

// Circular solids: "so" and "sg" need a ring narrower than the radius.
bool NoRing(double r, double h, double ri) {
  return NoRadius(r) || ri <= kEps || ri >= r - kEps || NoRatio(h);
}

}  // namespace

void TJGdata::S_Line(double x1, double y1, double x2, double y2) {
  if (Coincide(x1, y1, x2, y2)) return;
  SendMem(NumberLine(u"", {x1, y1, x2, y2}));
}

void TJGdata::S_PLineStart() {
  SendMem(u"pl");
}

void TJGdata::S_PLineEnd() {
  SendMem(u"#");
}

void TJGdata::S_PLineSet(double px1, double py1, double px2, double py2) {
  ++t_PLineN;
  t_PLine.resize(static_cast<std::size_t>(t_PLineN));
  t_PLine.back() = TPLine{px1, py1, px2, py2};
}

void TJGdata::S_PLineReset() {
  t_PLineN = 0;
  std::vector<TPLine>().swap(t_PLine);
}

void TJGdata::S_PLine() {
  if (t_PLineN <= 0) return;
  if (t_PLineN == 1) {
    const TPLine& p = t_PLine[0];
    S_Line(p.x1, p.y1, p.x2, p.y2);
    return;
  }
  S_PLineStart();
  for (int i = 0; i < t_PLineN; ++i) {
    const TPLine& p = t_PLine[static_cast<std::size_t>(i)];
    S_Line(p.x1, p.y1, p.x2, p.y2);
  }
  S_PLineEnd();
}

void TJGdata::S_Ten(double x, double y) {
  SendMem(NumberLine(u"pt ", {x, y}));
}

void TJGdata::S_Mark(double x, double y, double bai, double ang, int cod) {
  if (cod < -7 || cod > 11) cod = -3;
  if (NoRatio(bai)) bai = 1;
  SendMem(CodeLine(u"pt ", {x, y, bai, ang}, cod));
}

void TJGdata::S_Circle(double x, double y, double r) {
  if (NoRadius(r)) return;
  SendMem(NumberLine(u"ci ", {x, y, r}));
}

void TJGdata::S_Arc(double x, double y, double r, double sa, double ea, double h, double ka) {
  if (NoRadius(r) || NoRatio(h)) return;
  SendMem(NumberLine(u"ci ", {x, y, r, sa, ea, h, ka}));
}

void TJGdata::S_Text(int no, double x1, double y1, double x2, double y2, std::u16string_view m) {
  if (NoVector(x2, y2) || IsBlank(m)) return;
  SendMem(TextLine(TextKeyword(no), x1, y1, x2, y2, m));
}

void TJGdata::S_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1,
                    double tx2, double ty2, std::u16string_view m) {
  if (Coincide(lx1, ly1, lx2, ly2) || NoVector(tx2, ty2)) return;
  // A blank text shows the length of the dimension line.
  const std::u16string text =
      IsBlank(m) ? DblStr(DimLength(lx1, ly1, lx2, ly2)) : std::u16string(m);
  SendMem(u"msg");
  S_Line(lx1, ly1, lx2, ly2);
  SendMem(TextLine(u"cs ", tx1, ty1, tx2, ty2, text));
}

void TJGdata::S_Solid2(double x1, double y1, double x2, double y2) {
  if (Coincide(x1, y1, x2, y2)) return;
  SendMem(NumberLine(u"sl ", {x1, y1, x2, y2}));
}

void TJGdata::S_Solid3(double x1, double y1, double x2, double y2, double x3, double y3) {
  if (Coincide(x1, y1, x2, y2) || Coincide(x1, y1, x3, y3) || Coincide(x2, y2, x3, y3)) return;
  SendMem(NumberLine(u"sl ", {x1, y1, x2, y2, x3, y3}));
}

// A quadrilateral with one pair of coinciding corners is written as the triangle of the
// other three; with P3 on P1 or P4 on P2 it has no area and nothing is written.
void TJGdata::S_Solid4(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                       double y4) {
  if (Coincide(x1, y1, x2, y2)) {
    S_Solid3(x1, y1, x3, y3, x4, y4);
  } else if (Coincide(x3, y3, x1, y1)) {
    return;
  } else if (Coincide(x4, y4, x1, y1)) {
    S_Solid3(x1, y1, x2, y2, x3, y3);
  } else if (Coincide(x3, y3, x2, y2)) {
    S_Solid3(x1, y1, x2, y2, x4, y4);
  } else if (Coincide(x4, y4, x2, y2)) {
    return;
  } else if (Coincide(x4, y4, x3, y3)) {
    S_Solid3(x1, y1, x2, y2, x3, y3);
  } else {
    SendMem(NumberLine(u"sl ", {x1, y1, x2, y2, x3, y3, x4, y4}));
  }
}

void TJGdata::S_SolidC(double x, double y, double r, double h, double ka, double sa, double da,
                       int cod) {
  if (NoRadius(r) || NoRatio(h)) return;
  if (cod != -1 && cod != 0 && cod != 5 && cod != 100) return;
  SendMem(CodeLine(u"sc ", {x, y, r, h, ka, sa, da}, cod));
}

void TJGdata::S_SolidD(double x, double y, double r, double h, double ka, double sa, double da,
                       int cod) {
  if (NoRadius(r) || NoRatio(h)) return;
  if (cod != 0 && cod != 100) return;
  SendMem(CodeLine(u"se ", {x, y, r, h, ka, sa, da}, cod));
}

void TJGdata::S_SolidO(double x, double y, double r, double h, double ka, double sa, double da,
                       double ri) {
  if (NoRing(r, h, ri)) return;
  SendMem(NumberLine(u"so ", {x, y, r, h, ka, sa, da, ri}));
}

void TJGdata::S_SolidG(double x, double y, double r, double h, double ka, double sa, double da,
                       double ri) {
  if (NoRing(r, h, ri)) return;
  SendMem(NumberLine(u"sg ", {x, y, r, h, ka, sa, da, ri}));
}

}  // namespace vorn
