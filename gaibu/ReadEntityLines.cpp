/*
 * Turns the tokens of one input line into one entity record. Each entity function has Yield create
 * the record of its kind in the TNewRecord and stamp it, then reads its numbers through Words and
 * may replace stamped values, such as the colour. A dimension takes two lines: LineOrDimensionLine
 * stores the first in EntSunLine, and Dimension later copies it beside its text. The model's
 * arrays are not touched here.
 */
#include "ReadEntityLines.h"

#include <vorn/Entities.h>
#include <vorn/MyFunc.h>

#include <cmath>

#include "NewRecord.h"
#include "NumberText.h"
#include "Rules.h"

namespace vorn::input {

// bad is only ever raised, so a caller can read all the numbers of a line and test it once at the
// end.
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

// The record of kind K that the line yields, stamped with the pending attributes.
template <EntKind K>
typename KindTraits<K>::Record& Yield(const TJGstate& s, TNewRecord& out) {
  // The kind has to be stored beside the record because kinds can share a record type: "sc" and
  // "se" differ in nothing else. The reference returned holds until the next emplace on out.
  out.kind = K;
  auto& e = out.record.emplace<typename KindTraits<K>::Record>();
  s.SetEntAttr(e.att);
  return e;
}

// Settings from the pending values, then points and content of a text line.
void FillText(const TJGstate& s, Words& w, TEntText& e) {
  // Replaces the stamped colour with that of the text, so the attributes must be set before this
  // call.
  TakeTextSettings(s, e);
  e.x1 = w.Num(1);
  e.y1 = w.Num(2);
  e.x2 = w.Num(3);
  e.y2 = w.Num(4);
  e.st = w.t[5];
}

// Corners of a solid coincide within the reader's corner tolerance on both axes.
bool Same(double xa, double ya, double xb, double yb) {
  return std::fabs(xa - xb) <= rules::kCornerEps && std::fabs(ya - yb) <= rules::kCornerEps;
}

struct Pt {
  double x, y;
};

bool Same(Pt a, Pt b) {
  return Same(a.x, a.y, b.x, b.y);
}

void Solid2(const TJGstate& s, TNewRecord& out, Pt a, Pt b) {
  auto& e = Yield<kSolid2>(s, out);
  e.Color = s.w_SlCol;
  e.x1 = a.x, e.y1 = a.y, e.x2 = b.x, e.y2 = b.y;
}

void Solid3(const TJGstate& s, TNewRecord& out, Pt a, Pt b, Pt c) {
  auto& e = Yield<kSolid3>(s, out);
  e.Color = s.w_SlCol;
  e.x1 = a.x, e.y1 = a.y, e.x2 = b.x, e.y2 = b.y, e.x3 = c.x, e.y3 = c.y;
}

void Solid4(const TJGstate& s, TNewRecord& out, Pt a, Pt b, Pt c, Pt d) {
  auto& e = Yield<kSolid4>(s, out);
  e.Color = s.w_SlCol;
  e.x1 = a.x, e.y1 = a.y, e.x2 = b.x, e.y2 = b.y, e.x3 = c.x, e.y3 = c.y, e.x4 = d.x, e.y4 = d.y;
}

}  // namespace

void EndEntity(TJGstate& s) {
  s.w_Attr = 0;
  s.w_IPNo = 0;
  s.w_CrvFl = false;
  s.w_DimFl = false;
}

void Circle(const TJGstate& s, Words& w, TNewRecord& out) {
  auto& e = Yield<kCircle>(s, out);
  e.cx = w.Num(1);
  e.cy = w.Num(2);
  e.cr = w.Num(3);
}

void Arc(const TJGstate& s, Words& w, TNewRecord& out) {
  auto& e = Yield<kArc>(s, out);
  e.cx = w.Num(1);
  e.cy = w.Num(2);
  e.cr = w.Num(3);
  e.sa = w.Num(4);
  e.ea = w.Num(5);
  e.he = w.Num(6);
  e.ka = w.Num(7);
}

void Text(const TJGstate& s, Words& w, TNewRecord& out) {
  auto& e = Yield<kText>(s, out);
  e.no = rules::TextKind(w.t[0]);
  FillText(s, w, e);
}

void Dimension(const TJGstate& s, Words& w, TNewRecord& out) {
  auto& e = Yield<kDim>(s, out);
  e.lin = s.EntSunLine;
  e.lin.CrvNo = 0;
  // Yield stamps only the dimension's own att; the text inside it has a second one, which must be
  // filled before FillText sets its colour.
  s.SetEntAttr(e.txt.att);
  e.txt.no = 2;
  FillText(s, w, e.txt);
}

void Point(const TJGstate& s, Words& w, TNewRecord& out) {
  auto& e = Yield<kPoint>(s, out);
  e.px = w.Num(1);
  e.py = w.Num(2);
  // Overrides the w_Col that Yield has just stamped.
  e.att.Col = s.w_PtCol;
}

void Mark(const TJGstate& s, Words& w, TNewRecord& out) {
  auto& e = Yield<kMark>(s, out);
  e.px = w.Num(1);
  e.py = w.Num(2);
  e.att.Col = s.w_PtCol;
  e.bai = w.Num(3);
  e.ang = w.Num(4);
  e.cod = w.Int(5);
}

void Block(const TJGstate& s, Words& w, TNewRecord& out) {
  auto& e = Yield<kBlock>(s, out);
  e.px = w.Num(1);
  e.py = w.Num(2);
  e.nam = w.t[3];
}

void Solid(const TJGstate& s, Words& w, TNewRecord& out) {
  // Only the corners the line holds are read: the others are no number words of it.
  const int n = w.t.n();
  // Corner k stands in tokens 2k-1 and 2k. With 5 tokens, corner 2 reads tokens 3 and 4, while
  // corner 3 would need token 6 and becomes (0, 0) without raising bad.
  const auto corner = [&](int k) {
    return n > 2 * k ? Pt{w.Num(2 * k - 1), w.Num(2 * k)} : Pt{0, 0};
  };
  const Pt p1 = corner(1), p2 = corner(2), p3 = corner(3), p4 = corner(4);
  if (n == 5) {
    Solid2(s, out, p1, p2);
  } else if (n == 7) {
    if (Same(p1, p2)) {
      Solid2(s, out, p1, p3);
    } else if (Same(p2, p3)) {
      Solid2(s, out, p1, p2);
    } else {
      Solid3(s, out, p1, p2, p3);
    }
  } else {  // nine tokens or more
    // The cases that leave two distinct corners come first, since they also meet the later
    // single-pair tests. With p1, p2 and p3 at (0, 0) and p4 at (5, 0), this test gives a
    // two-point solid; the test of p3 against p1 would give a triangle with a doubled corner.
    if (Same(p1, p2) && Same(p1, p3)) {
      Solid2(s, out, p1, p4);
    } else if (Same(p2, p3) && Same(p2, p4)) {
      Solid2(s, out, p1, p2);
    } else if (Same(p1, p2) && Same(p3, p4)) {
      Solid2(s, out, p1, p3);
    } else if (Same(p4, p1) || Same(p4, p2) || Same(p4, p3)) {
      // From here one corner repeats another and is dropped: (0, 0), (4, 0), (4, 3), (4, 3) leaves
      // the first three.
      Solid3(s, out, p1, p2, p3);
    } else if (Same(p3, p1) || Same(p3, p2)) {
      Solid3(s, out, p1, p2, p4);
    } else if (Same(p2, p1)) {
      Solid3(s, out, p1, p3, p4);
    } else {
      Solid4(s, out, p1, p2, p3, p4);
    }
  }
}

void CircularSolid(const TJGstate& s, Words& w, TNewRecord& out) {
  const std::u16string_view word = w.t[0];
  if (word == u"sc" || word == u"se") {
    auto& e = word == u"sc" ? Yield<kSolidC>(s, out) : Yield<kSolidE>(s, out);
    e.Color = s.w_SlCol;
    e.cx = w.Num(1), e.cy = w.Num(2), e.cr = w.Num(3), e.he = w.Num(4);
    e.ka = w.Num(5), e.sa = w.Num(6), e.da = w.Num(7);
    e.fl = w.Int(8);
  } else {
    // Any word other than "so" becomes kSolidG here, so the caller must pass only the four words
    // of this family.
    auto& e = word == u"so" ? Yield<kSolidO>(s, out) : Yield<kSolidG>(s, out);
    e.Color = s.w_SlCol;
    e.cx = w.Num(1), e.cy = w.Num(2), e.cr = w.Num(3), e.he = w.Num(4);
    e.ka = w.Num(5), e.sa = w.Num(6), e.da = w.Num(7), e.ri = w.Num(8);
  }
}

void LineOrDimensionLine(TJGstate& s, Words& w, TNewRecord& out) {
  // The line of a dimension being read is state that the dimension's text takes up.
  TEntLine& e = s.w_DimFl ? s.EntSunLine : Yield<kLine>(s, out);
  // Yield has stamped an ordinary line already; the dimension line bypasses it, leaves out
  // untouched and is stamped here.
  if (&e == &s.EntSunLine) s.SetEntAttr(e.att);
  e.CrvNo = s.w_CrvFl && !s.w_DimFl ? s.w_CrvNo : 0;
  // Tokens count from 0 because this line has no command word in front.
  e.x1 = w.Num(0), e.y1 = w.Num(1), e.x2 = w.Num(2), e.y2 = w.Num(3);
  // Polyline and dimension state carry on to the next line of four numbers.
  s.w_Attr = 0;
  s.w_IPNo = 0;
}

}  // namespace vorn::input
