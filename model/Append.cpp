// Appending entities to the model in memory: the A_ setters fill the pending attributes,
// the entity operations store a record stamped with them and enter it in the reading order,
// so the output walks write it after everything stored before it.
#include <vorn/Entities.h>
#include <vorn/Gaibu.h>

#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "NewRecord.h"
#include "Rules.h"

namespace vorn {

namespace {

// Runs a plain append operation; the record it appended, if any, takes the attributes at. The
// record of a dimension is its own, not its line's or its text's. Attributes whose layer group
// or layer the file cannot carry append nothing.
template <class Append>
TEntAttr* WithAttr(TJGdata& jg, const TEntAttr& at, Append&& append) {
  if (!LayerNumber(at.LGrp) || !LayerNumber(at.Lay)) return nullptr;
  const int before = jg.EntN;
  append();
  TEntAttr* att =
      jg.EntN > before ? EntryAttr(jg, jg.EntNo[static_cast<std::size_t>(jg.EntN) - 1]) : nullptr;
  if (att != nullptr) *att = at;
  return att;
}

// Colour and the geometry shared by the four circular solids, in the order of their line.
template <class T>
T& FillCircular(T& r, int color, double ax, double ay, double ar, double ah, double aka, double asa,
                double ada) {
  r.Color = color;
  r.cx = ax;
  r.cy = ay;
  r.cr = ar;
  r.he = ah;
  r.ka = aka;
  r.sa = asa;
  r.da = ada;
  return r;
}

}  // namespace

// ---- Attribute setters: they set the pending values and write nothing.

bool TJGdata::A_LGrp(int lgrp) {
  if (!LayerNumber(lgrp)) return false;
  w_LGrp = lgrp;
  return true;
}

bool TJGdata::A_Lay(int lay) {
  if (!LayerNumber(lay)) return false;
  w_Lay = lay;
  return true;
}

void TJGdata::A_Col(int col, int mode) {
  w_Col = ColCode(col, mode);
  aCol = GetColorDisp(w_Col);
}

void TJGdata::A_Ltp(int ltp, int mode) {
  w_Ltp = LtpCode(ltp, mode);
}

void TJGdata::A_Wid(int wid) {
  w_Wid = rules::LineWidth(wid, CurWid);
}

void TJGdata::A_Mjs(int mjs, double mw, double mh, double md, int col, int mode) {
  const rules::TextSize size = rules::TextSizeOr({mjs, mw, mh, md, ColCode(col, mode)}, *this);
  w_MjsW = size.w;
  w_MjsH = size.h;
  w_MjsD = size.d;
  w_MjsC = size.col;
  w_Mjs = size.kind;
  aCol = GetColorDisp(size.col);
}

void TJGdata::A_Mbs(int mbs) {
  w_Mbs = rules::BasePoint(mbs);
}

bool TJGdata::A_Font(std::u16string fnt) {
  if (!HoldsNoControl(fnt)) return false;
  w_Font = rules::FontOr(fnt, CurFont);
  return true;
}

void TJGdata::A_PCol(int col, int mode) {
  w_PtCol = ColCode(col, mode);
  aCol = GetColorDisp(w_PtCol);
}

// A solid colour value is itself a packed display colour, so it is also what aSCol shows.
void TJGdata::A_SCol(int col) {
  w_SlCol = rules::SolidColour(col);
  aSCol = w_SlCol;
}

void TJGdata::A_SColRGB(int r, int g, int b) {
  w_SlCol = rules::PackRGB(r, g, b);
  aSCol = w_SlCol;
}

// "z4" gives way to "z5", as in the written attribute lines.
void TJGdata::A_Attr(int att) {
  w_Attr = rules::AttrBits(att);
}

// ---- Entity operations with the pending attributes.

void TJGdata::A_Line(double ax1, double ay1, double ax2, double ay2) {
  if (!rules::LineShape(ax1, ay1, ax2, ay2)) return;
  TEntLine& r = NewRecord(*this, kLine, EntLine, EntLineN);
  r.x1 = ax1;
  r.y1 = ay1;
  r.x2 = ax2;
  r.y2 = ay2;
}

void TJGdata::A_Ten(double ax, double ay) {
  if (!rules::Finite(ax, ay)) return;
  TEntPnt& r = NewRecord(*this, kPoint, EntPnt, EntPntN);
  r.att.Col = w_PtCol;
  r.px = ax;
  r.py = ay;
}

void TJGdata::A_Mark(double ax, double ay, double abai, double aang, int acod) {
  if (!rules::Finite(ax, ay, abai, aang)) return;
  TEntMark& r = NewRecord(*this, kMark, EntMark, EntMarkN);
  r.att.Col = w_PtCol;
  r.px = ax;
  r.py = ay;
  r.bai = rules::RatioOrOne(abai);
  r.ang = aang;
  r.cod = rules::MarkCode(acod);
}

void TJGdata::A_Circle(double ax, double ay, double ar) {
  if (!rules::CircleShape(ax, ay, ar)) return;
  TEntCircle& r = NewRecord(*this, kCircle, EntCirc, EntCircN);
  r.cx = ax;
  r.cy = ay;
  r.cr = ar;
}

void TJGdata::A_Arc(double ax, double ay, double ar, double asa, double aea, double ah,
                    double aka) {
  // An appended arc of ratio zero is kept as a circular one; the writer drops a zero ratio.
  ah = rules::RatioOrOne(ah);
  if (!rules::ArcShape(ax, ay, ar, asa, aea, ah, aka)) return;
  TEntArc& r = NewRecord(*this, kArc, EntArc, EntArcN);
  r.cx = ax;
  r.cy = ay;
  r.cr = ar;
  r.sa = asa;
  r.ea = aea;
  r.he = ah;
  r.ka = aka;
}

void TJGdata::A_Text(int ano, double ax1, double ay1, double ax2, double ay2, std::u16string am) {
  if (!HoldsNoControl(am) || !rules::TextShape(ax1, ay1, ax2, ay2, am)) return;
  TEntText& r = NewRecord(*this, kText, EntText, EntTextN);
  r.no = rules::TextKindNo(ano);
  TakeTextSettings(*this, r);
  r.x1 = ax1;
  r.y1 = ay1;
  r.x2 = ax2;
  r.y2 = ay2;
  r.st = std::move(am);
}

// A blank content becomes the length of the dimension line, as the host would show it.
void TJGdata::A_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1,
                    double tx2, double ty2, std::u16string m) {
  if (!HoldsNoControl(m) || !rules::DimShape(lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2, m)) return;
  m = rules::DimText(m, lx1, ly1, lx2, ly2);
  TEntDim& r = NewRecord(*this, kDim, EntDim, EntDimN);
  SetEntAttr(r.lin.att);
  r.lin.CrvNo = 0;
  r.lin.x1 = lx1;
  r.lin.y1 = ly1;
  r.lin.x2 = lx2;
  r.lin.y2 = ly2;
  SetEntAttr(r.txt.att);
  r.txt.no = 2;
  TakeTextSettings(*this, r.txt);
  r.txt.x1 = tx1;
  r.txt.y1 = ty1;
  r.txt.x2 = tx2;
  r.txt.y2 = ty2;
  r.txt.st = std::move(m);
}

void TJGdata::A_Solid2(double ax1, double ay1, double ax2, double ay2) {
  if (!rules::Solid2Shape(ax1, ay1, ax2, ay2)) return;
  TEntSld2& r = NewRecord(*this, kSolid2, EntSld2, EntSld2N);
  r.Color = w_SlCol;
  r.x1 = ax1;
  r.y1 = ay1;
  r.x2 = ax2;
  r.y2 = ay2;
}

void TJGdata::A_Solid3(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3) {
  if (!rules::Solid3Shape(ax1, ay1, ax2, ay2, ax3, ay3)) return;
  TEntSld3& r = NewRecord(*this, kSolid3, EntSld3, EntSld3N);
  r.Color = w_SlCol;
  r.x1 = ax1;
  r.y1 = ay1;
  r.x2 = ax2;
  r.y2 = ay2;
  r.x3 = ax3;
  r.y3 = ay3;
}

// A quadrilateral with coinciding corners becomes the triangle that remains, or nothing
// when the shape collapses.
void TJGdata::A_Solid4(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3,
                       double ax4, double ay4) {
  const rules::SolidCorners kept =
      rules::Solid4Corners({{{ax1, ay1}, {ax2, ay2}, {ax3, ay3}, {ax4, ay4}}});
  if (kept.count == 3) {
    const auto& c = kept.p;
    return A_Solid3(c[0].x, c[0].y, c[1].x, c[1].y, c[2].x, c[2].y);
  }
  if (kept.count == 0) return;
  TEntSld4& r = NewRecord(*this, kSolid4, EntSld4, EntSld4N);
  r.Color = w_SlCol;
  r.x1 = ax1;
  r.y1 = ay1;
  r.x2 = ax2;
  r.y2 = ay2;
  r.x3 = ax3;
  r.y3 = ay3;
  r.x4 = ax4;
  r.y4 = ay4;
}

void TJGdata::A_SolidC(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, int acod) {
  if (!rules::CircularShape(ax, ay, ar, ah, aka, asa, ada) || !rules::SolidCCode(acod)) return;
  FillCircular(NewRecord(*this, kSolidC, EntSldC, EntSldCN), w_SlCol, ax, ay, ar, ah, aka, asa, ada)
      .fl = acod;
}

void TJGdata::A_SolidD(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, int acod) {
  if (!rules::CircularShape(ax, ay, ar, ah, aka, asa, ada) || !rules::SolidECode(acod)) return;
  FillCircular(NewRecord(*this, kSolidE, EntSldE, EntSldEN), w_SlCol, ax, ay, ar, ah, aka, asa, ada)
      .fl = acod;
}

void TJGdata::A_SolidO(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, double ari) {
  if (!rules::RingShape(ax, ay, ar, ah, aka, asa, ada, ari)) return;
  FillCircular(NewRecord(*this, kSolidO, EntSldO, EntSldON), w_SlCol, ax, ay, ar, ah, aka, asa, ada)
      .ri = ari;
}

void TJGdata::A_SolidG(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, double ari) {
  if (!rules::RingShape(ax, ay, ar, ah, aka, asa, ada, ari)) return;
  FillCircular(NewRecord(*this, kSolidG, EntSldG, EntSldGN), w_SlCol, ax, ay, ar, ah, aka, asa, ada)
      .ri = ari;
}

// ---- Overloads with an attribute record. `at` is a copy taken at the call, so it may
// come from the model's own arrays even when the append moves them.

void TJGdata::A_Line(TEntAttr at, double ax1, double ay1, double ax2, double ay2) {
  WithAttr(*this, at, [&] { A_Line(ax1, ay1, ax2, ay2); });
}

void TJGdata::A_Ten(TEntAttr at, double ax, double ay) {
  WithAttr(*this, at, [&] { A_Ten(ax, ay); });
}

void TJGdata::A_Mark(TEntAttr at, double ax, double ay, double abai, double aang, int acod) {
  WithAttr(*this, at, [&] { A_Mark(ax, ay, abai, aang, acod); });
}

void TJGdata::A_Circle(TEntAttr at, double ax, double ay, double ar) {
  WithAttr(*this, at, [&] { A_Circle(ax, ay, ar); });
}

void TJGdata::A_Arc(TEntAttr at, double ax, double ay, double ar, double asa, double aea, double ah,
                    double aka) {
  WithAttr(*this, at, [&] { A_Arc(ax, ay, ar, asa, aea, ah, aka); });
}

// The text colour becomes at.Col, whatever the size kind.
void TJGdata::A_Text(TEntAttr at, int ano, double ax1, double ay1, double ax2, double ay2,
                     std::u16string am) {
  WithAttr(*this, at, [&] { A_Text(ano, ax1, ay1, ax2, ay2, std::move(am)); });
}

// All three attribute records take `at`; a standard size kind keeps its table colour.
void TJGdata::A_Dim(TEntAttr at, double lx1, double ly1, double lx2, double ly2, double tx1,
                    double ty1, double tx2, double ty2, std::u16string m) {
  if (!WithAttr(*this, at, [&] { A_Dim(lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2, std::move(m)); }))
    return;
  TEntDim& r = EntDim[static_cast<std::size_t>(EntDimN) - 1];
  r.lin.att = at;
  r.txt.att = at;
  if (rules::TableSizeKind(r.txt.cn))
    r.txt.att.Col = Mojisyu[static_cast<std::size_t>(r.txt.cn)].MjsC;
}

void TJGdata::A_Solid2(TEntAttr at, double ax1, double ay1, double ax2, double ay2) {
  WithAttr(*this, at, [&] { A_Solid2(ax1, ay1, ax2, ay2); });
}

void TJGdata::A_Solid3(TEntAttr at, double ax1, double ay1, double ax2, double ay2, double ax3,
                       double ay3) {
  WithAttr(*this, at, [&] { A_Solid3(ax1, ay1, ax2, ay2, ax3, ay3); });
}

// The rules above may store a three-point solid instead; `at` goes to whichever was stored.
void TJGdata::A_Solid4(TEntAttr at, double ax1, double ay1, double ax2, double ay2, double ax3,
                       double ay3, double ax4, double ay4) {
  WithAttr(*this, at, [&] { A_Solid4(ax1, ay1, ax2, ay2, ax3, ay3, ax4, ay4); });
}

void TJGdata::A_SolidC(TEntAttr at, double ax, double ay, double ar, double ah, double aka,
                       double asa, double ada, int acod) {
  WithAttr(*this, at, [&] { A_SolidC(ax, ay, ar, ah, aka, asa, ada, acod); });
}

void TJGdata::A_SolidD(TEntAttr at, double ax, double ay, double ar, double ah, double aka,
                       double asa, double ada, int acod) {
  WithAttr(*this, at, [&] { A_SolidD(ax, ay, ar, ah, aka, asa, ada, acod); });
}

void TJGdata::A_SolidO(TEntAttr at, double ax, double ay, double ar, double ah, double aka,
                       double asa, double ada, double ari) {
  WithAttr(*this, at, [&] { A_SolidO(ax, ay, ar, ah, aka, asa, ada, ari); });
}

void TJGdata::A_SolidG(TEntAttr at, double ax, double ay, double ar, double ah, double aka,
                       double asa, double ada, double ari) {
  WithAttr(*this, at, [&] { A_SolidG(ax, ay, ar, ah, aka, asa, ada, ari); });
}

}  // namespace vorn
