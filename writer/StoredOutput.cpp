// Output of the stored entities: the reading order walked once, each entity written with
// the attribute commands that give it its attributes and the entity command that draws it.
#include "StoredOutput.h"

#include <vorn/Entities.h>
#include <vorn/Gaibu.h>

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <vector>

#include "CommandWords.h"
#include "EntityLines.h"
#include "ModelInternals.h"
#include "Rules.h"
#include "Runner.h"
#include "WritePlan.h"

namespace vorn {

namespace {

// Records are looked up bounds-checked (RecordAt), so an index entry a client damaged writes
// nothing instead of reading outside an array.

// The entry at position pos of the reading order, or null outside it.
const TEntNo* Entry(const TJGdata& jg, int pos) {
  const auto order = ReadingOrder(jg);
  return pos >= 0 && static_cast<std::size_t>(pos) < order.size()
             ? &order[static_cast<std::size_t>(pos)]
             : nullptr;
}

using rules::Forced;
using rules::ForcedLayer;

void WriteLayer(TJGdata& jg, const TEntAttr& att, int a1, int a2) {
  jg.S_LGrp(ForcedLayer(a1, att.LGrp));
  jg.S_Lay(ForcedLayer(a2, att.Lay));
}

// Pen colour, line type and width of lines, circles, arcs and dimension lines.
void WritePen(TJGdata& jg, const TEntAttr& att, int a3, int a4, int a5) {
  jg.S_Col(Forced(a3, att.Col), 0);
  jg.S_Ltp(Forced(a4, att.Ltp), 0);
  jg.S_Wid(Forced(a5, att.Wid));
}

// A forced text colour writes the explicit size form, also for a standard size kind.
void WriteTextSettings(TJGdata& jg, const TEntText& t, int a6, int a7) {
  jg.S_Mjs(a6 == -1 ? t.cn : 0, t.mw, t.mh, t.md, Forced(a6, t.att.Col), 0);
  jg.S_Mbs(Forced(a7, t.cc));
  jg.S_Font(t.fo);
}

// A solid stored with pen colour 10 carries its own colour value; a3 = 10 forces a8.
void WriteSolidColour(TJGdata& jg, const TEntAttr& att, int color, int a3, int a8) {
  const int col = Forced(a3, att.Col);
  if (col == 10) {
    jg.S_SCol(a3 == 10 ? a8 : color);
  } else {
    jg.S_Col(col, 0);
  }
}

// ---- One writer per record type: the attribute lines the record needs besides its layer,
// its flag lines when its line is drawn, and its line. out writes; w.src holds the records.

void Write(TJGdata& out, const TWalk& w, EntKind, const TEntLine& r) {
  WritePen(out, r.att, w.a3, w.a4, w.a5);
  if (rules::LineShape(r.x1, r.y1, r.x2, r.y2)) out.S_Attr(r.att.Attr);
  out.S_Line(r.x1, r.y1, r.x2, r.y2);
}

void Write(TJGdata& out, const TWalk& w, EntKind, const TEntCircle& r) {
  WritePen(out, r.att, w.a3, w.a4, w.a5);
  if (rules::CircleShape(r.cx, r.cy, r.cr)) out.S_Attr(r.att.Attr);
  out.S_Circle(r.cx, r.cy, r.cr);
}

void Write(TJGdata& out, const TWalk& w, EntKind, const TEntArc& r) {
  WritePen(out, r.att, w.a3, w.a4, w.a5);
  if (rules::ArcShape(r.cx, r.cy, r.cr, r.sa, r.ea, r.he, r.ka)) out.S_Attr(r.att.Attr);
  out.S_Arc(r.cx, r.cy, r.cr, r.sa, r.ea, r.he, r.ka);
}

void Write(TJGdata& out, const TWalk& w, EntKind, const TEntText& r) {
  WriteTextSettings(out, r, w.a6, w.a7);
  if (rules::TextShape(r.x1, r.y1, r.x2, r.y2, r.st)) out.S_Attr(r.att.Attr);
  out.S_Text(r.no, r.x1, r.y1, r.x2, r.y2, r.st);
}

void Write(TJGdata& out, const TWalk& w, EntKind, const TEntPnt& r) {
  out.S_PCol(Forced(w.a3, r.att.Col), 0);
  out.S_Wid(Forced(w.a5, r.att.Wid));
  if (rules::PointShape(r.px, r.py)) out.S_Attr(r.att.Attr);
  out.S_Ten(r.px, r.py);
}

void Write(TJGdata& out, const TWalk& w, EntKind, const TEntMark& r) {
  out.S_PCol(Forced(w.a3, r.att.Col), 0);
  out.S_Wid(Forced(w.a5, r.att.Wid));
  if (rules::MarkShape(r.px, r.py, r.bai, r.ang)) out.S_Attr(r.att.Attr);
  out.S_Mark(r.px, r.py, r.bai, r.ang, r.cod);
}

// Group, layer and Attr come from the dimension's own record, pen settings from its line,
// text settings from its text. The flags of its line stand before the line, its own before
// its text, where the reader gives each back to its owner.
void Write(TJGdata& out, const TWalk& w, EntKind, const TEntDim& r) {
  const TEntLine& l = r.lin;
  const TEntText& t = r.txt;
  WritePen(out, l.att, w.a3, w.a4, w.a5);
  WriteTextSettings(out, t, w.a6, w.a7);
  if (rules::DimShape(l.x1, l.y1, l.x2, l.y2, t.x1, t.y1, t.x2, t.y2, t.st)) out.S_Attr(l.att.Attr);
  WriteDimension(out, {l.x1, l.y1, l.x2, l.y2, t.x1, t.y1, t.x2, t.y2}, t.st, r.att.Attr);
}

void Write(TJGdata& out, const TWalk& w, EntKind, const TEntSld2& r) {
  WriteSolidColour(out, r.att, r.Color, w.a3, w.a8);
  out.S_Wid(Forced(w.a5, r.att.Wid));
  if (rules::Solid2Shape(r.x1, r.y1, r.x2, r.y2)) out.S_Attr(r.att.Attr);
  out.S_Solid2(r.x1, r.y1, r.x2, r.y2);
}

void Write(TJGdata& out, const TWalk& w, EntKind, const TEntSld3& r) {
  WriteSolidColour(out, r.att, r.Color, w.a3, w.a8);
  if (rules::Solid3Shape(r.x1, r.y1, r.x2, r.y2, r.x3, r.y3)) out.S_Attr(r.att.Attr);
  out.S_Solid3(r.x1, r.y1, r.x2, r.y2, r.x3, r.y3);
}

void Write(TJGdata& out, const TWalk& w, EntKind, const TEntSld4& r) {
  WriteSolidColour(out, r.att, r.Color, w.a3, w.a8);
  if (rules::Solid4Shape(r.x1, r.y1, r.x2, r.y2, r.x3, r.y3, r.x4, r.y4)) out.S_Attr(r.att.Attr);
  out.S_Solid4(r.x1, r.y1, r.x2, r.y2, r.x3, r.y3, r.x4, r.y4);
}

// "sc" and "se" share their record; "se" also carries a width.
void Write(TJGdata& out, const TWalk& w, EntKind kind, const TEntSldC& r) {
  WriteSolidColour(out, r.att, r.Color, w.a3, w.a8);
  if (kind == kSolidE) {
    out.S_Wid(Forced(w.a5, r.att.Wid));
    if (rules::SolidEShape(r.cx, r.cy, r.cr, r.he, r.ka, r.sa, r.da, r.fl)) out.S_Attr(r.att.Attr);
    out.S_SolidD(r.cx, r.cy, r.cr, r.he, r.ka, r.sa, r.da, r.fl);
  } else {
    if (rules::SolidCShape(r.cx, r.cy, r.cr, r.he, r.ka, r.sa, r.da, r.fl)) out.S_Attr(r.att.Attr);
    out.S_SolidC(r.cx, r.cy, r.cr, r.he, r.ka, r.sa, r.da, r.fl);
  }
}

// "so" and "sg" share their record.
void Write(TJGdata& out, const TWalk& w, EntKind kind, const TEntSldD& r) {
  WriteSolidColour(out, r.att, r.Color, w.a3, w.a8);
  if (rules::RingShape(r.cx, r.cy, r.cr, r.he, r.ka, r.sa, r.da, r.ri)) out.S_Attr(r.att.Attr);
  if (kind == kSolidO) {
    out.S_SolidO(r.cx, r.cy, r.cr, r.he, r.ka, r.sa, r.da, r.ri);
  } else {
    out.S_SolidG(r.cx, r.cy, r.cr, r.he, r.ka, r.sa, r.da, r.ri);
  }
}

// A line of a polyline group: "pl" opens the group before its first line, "#" closes it after
// its last.
void WriteGroupLine(TJGdata& out, const TWalk& w, const TEntLine& r, bool first, bool last) {
  WriteLayer(out, r.att, w.a1, w.a2);
  WritePen(out, r.att, w.a3, w.a4, w.a5);
  if (first) out.S_PLineStart();
  if (rules::LineShape(r.x1, r.y1, r.x2, r.y2)) out.S_Attr(r.att.Attr);
  out.S_Line(r.x1, r.y1, r.x2, r.y2);
  if (last) out.S_PLineEnd();
}

}  // namespace

void WriteEntry(TJGdata& out, const TWalk& w, int pos) {
  const TEntNo* e = Entry(w.src, pos);
  if (e == nullptr) return;
  const std::uint8_t planned = w.plan != nullptr ? (*w.plan)[static_cast<std::size_t>(pos)] : 0;
  if ((planned & kLeftOut) != 0) return;
  if ((planned & kInGroup) != 0) {
    WriteGroupLine(out, w, *RecordAt<kLine>(w.src, e->no), (planned & kOpens) != 0,
                   (planned & kCloses) != 0);
    return;
  }
  VisitEntry(w.src, *e, [&](EntKind kind, const TEntAttr& att, const auto& r) {
    // The exchange file cannot carry block references back.
    if constexpr (!std::is_same_v<std::decay_t<decltype(r)>, TEntBlk>) {
      WriteLayer(out, att, w.a1, w.a2);
      Write(out, w, kind, r);
    }
  });
}

void FollowEntries(TJGdata& out, const TWalk& w, int from, int to) {
  bool& follow = TModelInternals::Follow(out);
  follow = true;
  for (int i = from; i < to; ++i) WriteEntry(out, w, i);
  follow = false;
}

void WriteStoredEntities(TJGdata& jg, const TWalk& w, bool currentFirst) {
  if (jg.Zusun) jg.SendMem(words::kRealSize);
  if (currentFirst) {
    jg.S_LGrp(jg.CurLGrp);
    jg.S_Lay(jg.CurLay);
  }
  WalkEntries(jg, w);
  jg.S_LGrp(jg.CurLGrp);
  jg.S_Lay(jg.CurLay);
}

void TJGdata::S_EntAll(int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8) {
  WriteStoredEntities(*this, TWalk{*this, a1, a2, a3, a4, a5, a6, a7, a8, nullptr}, false);
}

void TJGdata::S_EntAllp(int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8) {
  // The lines of polyline groups, held back to be written group by group after the rest.
  struct HeldLine {
    int crv;
    const TEntLine* line;
  };
  std::vector<HeldLine> held;
  TRunner runner(*this, TWork::Writing, EntN);

  if (Zusun) SendMem(words::kRealSize);
  const TWalk walk{*this, a1, a2, a3, a4, a5, a6, a7, a8, nullptr};
  for (int i = 0; i < EntN && !runner.StopAt(i); ++i) {
    const TEntNo* e = Entry(*this, i);
    const TEntLine* line = e != nullptr && e->yn == kLine ? RecordAt<kLine>(*this, e->no) : nullptr;
    if (line != nullptr && line->CrvNo > 0) {
      held.push_back({line->CrvNo, line});
    } else {
      WriteEntry(*this, walk, i);
    }
  }

  // In order of curve number, each group in reading order. Escape is asked once before each
  // group: once for every number when the numbers have no gaps, and never for a number that
  // no line carries, so a tool's curve number of 2^31 - 1 costs one poll, not two billion.
  std::stable_sort(held.begin(), held.end(),
                   [](const HeldLine& x, const HeldLine& y) { return x.crv < y.crv; });
  for (std::size_t k = 0; k < held.size() && !runner.StopBefore(EntN);) {
    const int crv = held[k].crv;
    for (const std::size_t first = k; k < held.size() && held[k].crv == crv; ++k) {
      const bool last = k + 1 == held.size() || held[k + 1].crv != crv;
      WriteGroupLine(*this, walk, *held[k].line, k == first, last);
    }
  }

  if (runner.stopped()) StopGaibu();
  runner.End();
  S_LGrp(CurLGrp);
  S_Lay(CurLay);
}

}  // namespace vorn
