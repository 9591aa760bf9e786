// Geometry lines of the output. They take the attributes that the attribute lines before
// them set; degenerate or non-finite geometry is dropped without a line (Rules.h).
#include <vorn/Gaibu.h>
#include <vorn/MyFunc.h>

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "CommandWords.h"
#include "EntityLines.h"
#include "ModelInternals.h"
#include "NumberText.h"
#include "Rules.h"

namespace vorn {

namespace {

// The keyword, then the numbers, each after one blank unless the line is empty. The line buffer is
// reused for every line, so building one allocates nothing once it has grown; SendMem keeps an
// exact copy of the line.
std::u16string& NumberLine(std::u16string& line, std::u16string_view keyword,
                           std::initializer_list<double> numbers) {
  line.assign(keyword.data(), keyword.size());
  for (const double v : numbers) {
    if (!line.empty()) line += u' ';
    AppendDblStr(line, v);
  }
  return line;
}

// The content follows a blank and a double quote and runs to the end of the line.
std::u16string& TextLine(std::u16string& line, std::u16string_view keyword, double x1, double y1,
                         double x2, double y2, std::u16string_view content) {
  NumberLine(line, keyword, {x1, y1, x2, y2});
  line += u" \"";
  line += content;
  return line;
}

// A line of numbers closed by an integer code.
std::u16string& CodeLine(std::u16string& line, std::u16string_view keyword,
                         std::initializer_list<double> numbers, int code) {
  NumberLine(line, keyword, numbers);
  line += u' ';
  line += IntStr(code);
  return line;
}

// The word of a text kind; any kind outside 0..9 is written as "ch".
std::u16string_view TextWord(int no) {
  return words::kTextWords[static_cast<std::size_t>(rules::TextKindNo(no))];
}

// Sends the line that build(line) makes in the writer's line buffer; a writer that only
// follows its state builds none, which spares it the numbers.
template <class Build>
void Send(TJGdata& jg, Build&& build) {
  if (TModelInternals::Follow(jg)) return;
  std::u16string& line = TModelInternals::Line(jg);
  TModelInternals::LineEnd(jg).at = std::u16string::npos;
  build(line);
  jg.SendMem(line);
}

}  // namespace

void TJGdata::S_Line(double x1, double y1, double x2, double y2) {
  if (!rules::LineShape(x1, y1, x2, y2)) return;
  TModelInternals::TLineEnd& end = TModelInternals::LineEnd(*this);
  const TModelInternals::TLineEnd before = end;
  Send(*this, [&](std::u16string& l) {
    // A line that begins where the line before it ended starts with that line's last two
    // numbers as written (equal values have one text, 0 and -0 included).
    if (before.at != std::u16string::npos && x1 == before.x && y1 == before.y) {
      l.erase(0, before.at);
    } else {
      NumberLine(l, u"", {x1, y1});
    }
    const std::size_t at = l.size() + 1;
    l += u' ';
    AppendDblStr(l, x2);
    l += u' ';
    AppendDblStr(l, y2);
    end = {x2, y2, at};
  });
}

void TJGdata::S_PLineStart() {
  SendMem(words::kPolyline);
}

void TJGdata::S_PLineEnd() {
  SendMem(words::kGroupEnd);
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
  // A single segment is a line of its own; more are a polyline group.
  const bool group = t_PLineN > 1;
  if (group) S_PLineStart();
  for (int i = 0; i < t_PLineN; ++i) {
    const TPLine& p = t_PLine[static_cast<std::size_t>(i)];
    S_Line(p.x1, p.y1, p.x2, p.y2);
  }
  if (group) S_PLineEnd();
}

void TJGdata::S_Ten(double x, double y) {
  if (!rules::PointShape(x, y)) return;
  Send(*this, [&](std::u16string& l) { NumberLine(l, words::kPoint, {x, y}); });
}

void TJGdata::S_Mark(double x, double y, double bai, double ang, int cod) {
  if (!rules::MarkShape(x, y, bai, ang)) return;
  Send(*this, [&](std::u16string& l) {
    CodeLine(l, words::kPoint, {x, y, rules::RatioOrOne(bai), ang}, rules::MarkCode(cod));
  });
}

void TJGdata::S_Circle(double x, double y, double r) {
  if (!rules::CircleShape(x, y, r)) return;
  Send(*this, [&](std::u16string& l) { NumberLine(l, words::kCircle, {x, y, r}); });
}

void TJGdata::S_Arc(double x, double y, double r, double sa, double ea, double h, double ka) {
  if (!rules::ArcShape(x, y, r, sa, ea, h, ka)) return;
  Send(*this, [&](std::u16string& l) { NumberLine(l, words::kCircle, {x, y, r, sa, ea, h, ka}); });
}

void TJGdata::S_Text(int no, double x1, double y1, double x2, double y2, std::u16string_view m) {
  if (!rules::TextShape(x1, y1, x2, y2, m)) return;
  Send(*this, [&](std::u16string& l) { TextLine(l, TextWord(no), x1, y1, x2, y2, m); });
}

void WriteDimension(TJGdata& jg, const TDimGeometry& g, std::u16string_view m, int flags) {
  if (!rules::DimShape(g.lx1, g.ly1, g.lx2, g.ly2, g.tx1, g.ty1, g.tx2, g.ty2, m)) return;
  jg.SendMem(words::kDimension);
  jg.S_Line(g.lx1, g.ly1, g.lx2, g.ly2);
  jg.S_Attr(flags);
  Send(jg, [&](std::u16string& l) {
    TextLine(l, words::kDimText, g.tx1, g.ty1, g.tx2, g.ty2,
             rules::DimText(m, g.lx1, g.ly1, g.lx2, g.ly2));
  });
}

void TJGdata::S_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1,
                    double tx2, double ty2, std::u16string_view m) {
  WriteDimension(*this, {lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2}, m, 0);
}

void TJGdata::S_Solid2(double x1, double y1, double x2, double y2) {
  if (!rules::Solid2Shape(x1, y1, x2, y2)) return;
  Send(*this, [&](std::u16string& l) { NumberLine(l, words::kSolid, {x1, y1, x2, y2}); });
}

void TJGdata::S_Solid3(double x1, double y1, double x2, double y2, double x3, double y3) {
  if (!rules::Solid3Shape(x1, y1, x2, y2, x3, y3)) return;
  Send(*this, [&](std::u16string& l) { NumberLine(l, words::kSolid, {x1, y1, x2, y2, x3, y3}); });
}

void TJGdata::S_Solid4(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                       double y4) {
  const rules::SolidCorners kept = rules::Solid4Corners({{{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}}});
  if (kept.count == 4) {
    Send(*this, [&](std::u16string& l) {
      NumberLine(l, words::kSolid, {x1, y1, x2, y2, x3, y3, x4, y4});
    });
  } else if (kept.count == 3) {
    const auto& c = kept.p;
    S_Solid3(c[0].x, c[0].y, c[1].x, c[1].y, c[2].x, c[2].y);
  }
}

void TJGdata::S_SolidC(double x, double y, double r, double h, double ka, double sa, double da,
                       int cod) {
  if (!rules::SolidCShape(x, y, r, h, ka, sa, da, cod)) return;
  Send(*this, [&](std::u16string& l) {
    CodeLine(l, words::kSolidC, {x, y, r, h, ka, sa, da}, cod);
  });
}

void TJGdata::S_SolidD(double x, double y, double r, double h, double ka, double sa, double da,
                       int cod) {
  if (!rules::SolidEShape(x, y, r, h, ka, sa, da, cod)) return;
  Send(*this, [&](std::u16string& l) {
    CodeLine(l, words::kSolidE, {x, y, r, h, ka, sa, da}, cod);
  });
}

void TJGdata::S_SolidO(double x, double y, double r, double h, double ka, double sa, double da,
                       double ri) {
  if (!rules::RingShape(x, y, r, h, ka, sa, da, ri)) return;
  Send(*this, [&](std::u16string& l) {
    NumberLine(l, words::kSolidO, {x, y, r, h, ka, sa, da, ri});
  });
}

void TJGdata::S_SolidG(double x, double y, double r, double h, double ka, double sa, double da,
                       double ri) {
  if (!rules::RingShape(x, y, r, h, ka, sa, da, ri)) return;
  Send(*this, [&](std::u16string& l) {
    NumberLine(l, words::kSolidG, {x, y, r, h, ka, sa, da, ri});
  });
}

}  // namespace vorn
