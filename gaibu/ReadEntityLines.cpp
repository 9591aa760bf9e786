#include "ReadEntityLines.h"

#include <vorn/MyFunc.h>

#include <cmath>

#include "NewRecord.h"
#include "NumberText.h"
#include "Rules.h"

namespace vorn::input {

double Words::Num(int k) {
  const std::optional<double> v = ReadDbl(t[k]);
  bad = bad || !v;
  return v.value_or(0);
}

int Words::Int(int k) {
  const std::optional<int> v = ReadInt(t[k]);
  bad = bad || !v;
  return v.value_or(0);
}

namespace {

// Settings from the pending values, then points and content of a text line.
void FillText(const TJGdata& jg, Words& w, TEntText& e) {
  TakeTextSettings(jg, e);
  e.x1 = w.Num(1);
  e.y1 = w.Num(2);
  e.x2 = w.Num(3);
  e.y2 = w.Num(4);
  e.st = w.t[5];
}

// Corners of a solid coincide within 1e-12 on both axes.
bool Same(double xa, double ya, double xb, double yb) {
  return std::fabs(xa - xb) <= 1e-12 && std::fabs(ya - yb) <= 1e-12;
}

struct Pt {
  double x, y;
};

bool Same(Pt a, Pt b) {
  return Same(a.x, a.y, b.x, b.y);
}

void StoreSolid2(TJGdata& jg, Pt a, Pt b) {
  TEntSld2& e = NewRecord(jg, kSolid2, jg.EntSld2, jg.EntSld2N);
  e.Color = jg.w_SlCol;
  e.x1 = a.x, e.y1 = a.y, e.x2 = b.x, e.y2 = b.y;
}

void StoreSolid3(TJGdata& jg, Pt a, Pt b, Pt c) {
  TEntSld3& e = NewRecord(jg, kSolid3, jg.EntSld3, jg.EntSld3N);
  e.Color = jg.w_SlCol;
  e.x1 = a.x, e.y1 = a.y, e.x2 = b.x, e.y2 = b.y, e.x3 = c.x, e.y3 = c.y;
}

void StoreSolid4(TJGdata& jg, Pt a, Pt b, Pt c, Pt d) {
  TEntSld4& e = NewRecord(jg, kSolid4, jg.EntSld4, jg.EntSld4N);
  e.Color = jg.w_SlCol;
  e.x1 = a.x, e.y1 = a.y, e.x2 = b.x, e.y2 = b.y, e.x3 = c.x, e.y3 = c.y, e.x4 = d.x, e.y4 = d.y;
}

}  // namespace

void EndEntity(TJGdata& jg) {
  jg.w_Attr = 0;
  jg.w_IPNo = 0;
  jg.w_CrvFl = false;
  jg.w_DimFl = false;
}

void Circle(TJGdata& jg, Words& w) {
  TEntCircle& e = NewRecord(jg, kCircle, jg.EntCirc, jg.EntCircN);
  e.cx = w.Num(1);
  e.cy = w.Num(2);
  e.cr = w.Num(3);
}

void Arc(TJGdata& jg, Words& w) {
  TEntArc& e = NewRecord(jg, kArc, jg.EntArc, jg.EntArcN);
  e.cx = w.Num(1);
  e.cy = w.Num(2);
  e.cr = w.Num(3);
  e.sa = w.Num(4);
  e.ea = w.Num(5);
  e.he = w.Num(6);
  e.ka = w.Num(7);
}

void Text(TJGdata& jg, Words& w) {
  TEntText& e = NewRecord(jg, kText, jg.EntText, jg.EntTextN);
  e.no = rules::TextKind(w.t[0]);
  FillText(jg, w, e);
}

void Dimension(TJGdata& jg, Words& w) {
  TEntDim& e = NewRecord(jg, kDim, jg.EntDim, jg.EntDimN);
  e.lin.att = jg.EntSunLine.att;
  e.lin.CrvNo = 0;
  e.lin.x1 = jg.EntSunLine.x1;
  e.lin.y1 = jg.EntSunLine.y1;
  e.lin.x2 = jg.EntSunLine.x2;
  e.lin.y2 = jg.EntSunLine.y2;
  jg.SetEntAttr(e.txt.att);
  e.txt.no = 2;
  FillText(jg, w, e.txt);
}

void Point(TJGdata& jg, Words& w) {
  TEntPnt& e = NewRecord(jg, kPoint, jg.EntPnt, jg.EntPntN);
  e.px = w.Num(1);
  e.py = w.Num(2);
  e.att.Col = jg.w_PtCol;
}

void Mark(TJGdata& jg, Words& w) {
  TEntMark& e = NewRecord(jg, kMark, jg.EntMark, jg.EntMarkN);
  e.px = w.Num(1);
  e.py = w.Num(2);
  e.att.Col = jg.w_PtCol;
  e.bai = w.Num(3);
  e.ang = w.Num(4);
  e.cod = w.Int(5);
}

void Block(TJGdata& jg, Words& w) {
  TEntBlk& e = NewRecord(jg, kBlock, jg.EntBlk, jg.EntBlkN);
  e.px = w.Num(1);
  e.py = w.Num(2);
  e.nam = w.t[3];
}

void Solid(TJGdata& jg, Words& w) {
  // Only the corners the line holds are read: the others are no number words of it.
  const int n = w.t.n();
  const auto corner = [&](int k) {
    return n > 2 * k ? Pt{w.Num(2 * k - 1), w.Num(2 * k)} : Pt{0, 0};
  };
  const Pt p1 = corner(1), p2 = corner(2), p3 = corner(3), p4 = corner(4);
  if (n == 5) {
    StoreSolid2(jg, p1, p2);
  } else if (n == 7) {
    if (Same(p1, p2)) {
      StoreSolid2(jg, p1, p3);
    } else if (Same(p2, p3)) {
      StoreSolid2(jg, p1, p2);
    } else {
      StoreSolid3(jg, p1, p2, p3);
    }
  } else {  // nine tokens or more
    if (Same(p1, p2) && Same(p1, p3)) {
      StoreSolid2(jg, p1, p4);
    } else if (Same(p2, p3) && Same(p2, p4)) {
      StoreSolid2(jg, p1, p2);
    } else if (Same(p1, p2) && Same(p3, p4)) {
      StoreSolid2(jg, p1, p3);
    } else if (Same(p4, p1) || Same(p4, p2) || Same(p4, p3)) {
      StoreSolid3(jg, p1, p2, p3);
    } else if (Same(p3, p1) || Same(p3, p2)) {
      StoreSolid3(jg, p1, p2, p4);
    } else if (Same(p2, p1)) {
      StoreSolid3(jg, p1, p3, p4);
    } else {
      StoreSolid4(jg, p1, p2, p3, p4);
    }
  }
}

void CircularSolid(TJGdata& jg, Words& w) {
  const std::u16string_view word = w.t[0];
  if (word == u"sc" || word == u"se") {
    TEntSldC& e = word == u"sc" ? NewRecord(jg, kSolidC, jg.EntSldC, jg.EntSldCN)
                                : NewRecord(jg, kSolidE, jg.EntSldE, jg.EntSldEN);
    e.Color = jg.w_SlCol;
    e.cx = w.Num(1), e.cy = w.Num(2), e.cr = w.Num(3), e.he = w.Num(4);
    e.ka = w.Num(5), e.sa = w.Num(6), e.da = w.Num(7);
    e.fl = w.Int(8);
  } else {
    TEntSldD& e = word == u"so" ? NewRecord(jg, kSolidO, jg.EntSldO, jg.EntSldON)
                                : NewRecord(jg, kSolidG, jg.EntSldG, jg.EntSldGN);
    e.Color = jg.w_SlCol;
    e.cx = w.Num(1), e.cy = w.Num(2), e.cr = w.Num(3), e.he = w.Num(4);
    e.ka = w.Num(5), e.sa = w.Num(6), e.da = w.Num(7), e.ri = w.Num(8);
  }
}

void LineOrDimensionLine(TJGdata& jg, Words& w, bool keep) {
  if (jg.w_DimFl) {
    // The dimension line is state that the dimension's text takes up: kept in either case.
    TEntLine& e = jg.EntSunLine;
    jg.SetEntAttr(e.att);
    e.CrvNo = 0;
    e.x1 = w.Num(0), e.y1 = w.Num(1), e.x2 = w.Num(2), e.y2 = w.Num(3);
  } else if (keep) {
    TEntLine& e = NewRecord(jg, kLine, jg.EntLine, jg.EntLineN);
    e.CrvNo = jg.w_CrvFl ? jg.w_CrvNo : 0;
    e.x1 = w.Num(0), e.y1 = w.Num(1), e.x2 = w.Num(2), e.y2 = w.Num(3);
  }
  // Polyline and dimension state carry on to the next line of four numbers.
  jg.w_Attr = 0;
  jg.w_IPNo = 0;
}

}  // namespace vorn::input
