#include "ReadEntityLines.h"

#include <vorn/Entities.h>
#include <vorn/MyFunc.h>

#include <cmath>

#include "CommandWords.h"
#include "NewRecord.h"
#include "NumberText.h"
#include "Rules.h"

namespace vorn::input {

namespace {

// A number word's value; one that is no number reads as 0 and marks the line as bad.
template <class T>
T Checked(std::optional<T> v, bool& bad) {
  bad = bad || !v;
  return v.value_or(0);
}

}  // namespace

double Line::Num(int k) {
  return Checked(ReadDbl(t[k]), bad);
}

int Line::Int(int k) {
  return Checked(ReadInt(t[k]), bad);
}

namespace {

// The record of kind K that the line yields, stamped with the pending attributes.
template <EntKind K>
typename KindTraits<K>::Record& Yield(const TJGstate& s, Line& l) {
  l.out.kind = K;
  auto& e = l.out.record.emplace<typename KindTraits<K>::Record>();
  s.SetEntAttr(e.att);
  return e;
}

// Settings from the pending values, then points and content of a text line.
void FillText(const TJGstate& s, Line& l, TEntText& e) {
  TakeTextSettings(s, e);
  e.x1 = l.Num(1), e.y1 = l.Num(2), e.x2 = l.Num(3), e.y2 = l.Num(4);
  e.st = l.t[5];
}

struct Pt {
  double x, y;
};

// Corners of a solid coincide within the reader's corner tolerance on both axes.
bool Same(Pt a, Pt b) {
  return std::fabs(a.x - b.x) <= rules::kCornerEps && std::fabs(a.y - b.y) <= rules::kCornerEps;
}

void Solid2(const TJGstate& s, Line& l, Pt a, Pt b) {
  auto& e = Yield<kSolid2>(s, l);
  e.Color = s.w_SlCol;
  e.x1 = a.x, e.y1 = a.y, e.x2 = b.x, e.y2 = b.y;
}

void Solid3(const TJGstate& s, Line& l, Pt a, Pt b, Pt c) {
  auto& e = Yield<kSolid3>(s, l);
  e.Color = s.w_SlCol;
  e.x1 = a.x, e.y1 = a.y, e.x2 = b.x, e.y2 = b.y, e.x3 = c.x, e.y3 = c.y;
}

void Solid4(const TJGstate& s, Line& l, Pt a, Pt b, Pt c, Pt d) {
  auto& e = Yield<kSolid4>(s, l);
  e.Color = s.w_SlCol;
  e.x1 = a.x, e.y1 = a.y, e.x2 = b.x, e.y2 = b.y, e.x3 = c.x, e.y3 = c.y, e.x4 = d.x, e.y4 = d.y;
}

// The marks an entity consumes: its flags and indicated-point number go to it alone.
void ConsumeMarks(TJGstate& s) {
  s.w_Attr = 0;
  s.w_IPNo = 0;
}

}  // namespace

void EndEntity(TJGstate& s) {
  ConsumeMarks(s);
  s.w_CrvFl = false;
  s.w_DimFl = false;
}

void Circle(const TJGstate& s, Line& l) {
  auto& e = Yield<kCircle>(s, l);
  e.cx = l.Num(1), e.cy = l.Num(2), e.cr = l.Num(3);
}

void Arc(const TJGstate& s, Line& l) {
  auto& e = Yield<kArc>(s, l);
  e.cx = l.Num(1), e.cy = l.Num(2), e.cr = l.Num(3);
  e.sa = l.Num(4), e.ea = l.Num(5), e.he = l.Num(6), e.ka = l.Num(7);
}

void Text(const TJGstate& s, Line& l) {
  auto& e = Yield<kText>(s, l);
  e.no = words::TextKind(l.t[0]);
  FillText(s, l, e);
}

void Dimension(const TJGstate& s, Line& l) {
  auto& e = Yield<kDim>(s, l);
  e.lin = s.EntSunLine;
  e.lin.CrvNo = 0;
  s.SetEntAttr(e.txt.att);
  e.txt.no = words::kDimTextKind;
  FillText(s, l, e.txt);
}

void Point(const TJGstate& s, Line& l) {
  auto& e = Yield<kPoint>(s, l);
  e.px = l.Num(1), e.py = l.Num(2);
  e.att.Col = s.w_PtCol;
}

void Mark(const TJGstate& s, Line& l) {
  auto& e = Yield<kMark>(s, l);
  e.px = l.Num(1), e.py = l.Num(2), e.bai = l.Num(3), e.ang = l.Num(4), e.cod = l.Int(5);
  e.att.Col = s.w_PtCol;
}

void Block(const TJGstate& s, Line& l) {
  auto& e = Yield<kBlock>(s, l);
  e.px = l.Num(1), e.py = l.Num(2);
  e.nam = l.t[3];
}

void Solid(const TJGstate& s, Line& l) {
  // Only the corners the line holds are read: the others are no number words of it.
  const int n = l.t.n();
  const auto corner = [&](int k) {
    return n > 2 * k ? Pt{l.Num(2 * k - 1), l.Num(2 * k)} : Pt{0, 0};
  };
  const Pt p1 = corner(1), p2 = corner(2), p3 = corner(3), p4 = corner(4);
  // The first test that holds decides which corners remain.
  if (n == 5) return Solid2(s, l, p1, p2);
  if (n == 7) {
    if (Same(p1, p2)) return Solid2(s, l, p1, p3);
    if (Same(p2, p3)) return Solid2(s, l, p1, p2);
    return Solid3(s, l, p1, p2, p3);
  }
  if (Same(p1, p2) && Same(p1, p3)) return Solid2(s, l, p1, p4);
  if (Same(p2, p3) && Same(p2, p4)) return Solid2(s, l, p1, p2);
  if (Same(p1, p2) && Same(p3, p4)) return Solid2(s, l, p1, p3);
  if (Same(p4, p1) || Same(p4, p2) || Same(p4, p3)) return Solid3(s, l, p1, p2, p3);
  if (Same(p3, p1) || Same(p3, p2)) return Solid3(s, l, p1, p2, p4);
  if (Same(p2, p1)) return Solid3(s, l, p1, p3, p4);
  Solid4(s, l, p1, p2, p3, p4);
}

namespace {

// Tokens 1..7 are alike in the four circular solids; token 8 is a code or an inner radius.
template <EntKind K>
typename KindTraits<K>::Record& CircularSolid(const TJGstate& s, Line& l) {
  auto& e = Yield<K>(s, l);
  e.Color = s.w_SlCol;
  e.cx = l.Num(1), e.cy = l.Num(2), e.cr = l.Num(3), e.he = l.Num(4);
  e.ka = l.Num(5), e.sa = l.Num(6), e.da = l.Num(7);
  return e;
}

}  // namespace

void SolidC(const TJGstate& s, Line& l) {
  CircularSolid<kSolidC>(s, l).fl = l.Int(8);
}

void SolidE(const TJGstate& s, Line& l) {
  CircularSolid<kSolidE>(s, l).fl = l.Int(8);
}

void SolidO(const TJGstate& s, Line& l) {
  CircularSolid<kSolidO>(s, l).ri = l.Num(8);
}

void SolidG(const TJGstate& s, Line& l) {
  CircularSolid<kSolidG>(s, l).ri = l.Num(8);
}

void LineOrDimensionLine(TJGstate& s, Line& l) {
  // The line of a dimension being read is state that the dimension's text takes up.
  TEntLine& e = s.w_DimFl ? s.EntSunLine : Yield<kLine>(s, l);
  if (&e == &s.EntSunLine) s.SetEntAttr(e.att);
  e.CrvNo = s.w_CrvFl && !s.w_DimFl ? s.w_CrvNo : 0;
  e.x1 = l.Num(0), e.y1 = l.Num(1), e.x2 = l.Num(2), e.y2 = l.Num(3);
  // Polyline and dimension state carry on to the next line of four numbers.
  ConsumeMarks(s);
}

bool LineKeepsState(const TJGstate& s) {
  // What LineOrDimensionLine changes: the marks it consumes, and the dimension line it fills.
  return s.w_Attr == 0 && s.w_IPNo == 0 && !s.w_DimFl;
}

}  // namespace vorn::input
