// Output of the stored entities: the reading order walked once, each entity written with
// the attribute commands that give it its attributes and the entity command that draws it.
#include "StoredOutput.h"

#include <vorn/Entities.h>
#include <vorn/Gaibu.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "EscapePoll.h"
#include "ModelInternals.h"
#include "Rules.h"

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

// The line the entry at position pos names, or null when it names no stored line.
const TEntLine* LineAt(const TJGdata& jg, int pos) {
  const TEntNo* e = Entry(jg, pos);
  if (e == nullptr || e->yn != kLine) return nullptr;
  return RecordAt<kLine>(jg, e->no);
}

// -1 keeps the stored value; any other value, negative ones included, is forced.
int Pick(int forced, int stored) {
  return forced != -1 ? forced : stored;
}

// Layer groups and layers are forced only by a value in 0..15.
int PickLayer(int forced, int stored) {
  return forced >= 0 && forced <= 15 ? forced : stored;
}

void WriteLayer(TJGdata& jg, const TEntAttr& att, int a1, int a2) {
  jg.S_LGrp(PickLayer(a1, att.LGrp));
  jg.S_Lay(PickLayer(a2, att.Lay));
}

// Pen colour, line type and width of lines, circles, arcs and dimension lines.
void WritePen(TJGdata& jg, const TEntAttr& att, int a3, int a4, int a5) {
  jg.S_Col(Pick(a3, att.Col), 0);
  jg.S_Ltp(Pick(a4, att.Ltp), 0);
  jg.S_Wid(Pick(a5, att.Wid));
}

// A forced text colour writes the explicit size form, also for a standard size kind.
void WriteTextSettings(TJGdata& jg, const TEntText& t, int a6, int a7) {
  if (a6 == -1) {
    jg.S_Mjs(t.cn, t.mw, t.mh, t.md, t.att.Col, 0);
  } else {
    jg.S_Mjs(0, t.mw, t.mh, t.md, a6, 0);
  }
  jg.S_Mbs(Pick(a7, t.cc));
  jg.S_Font(t.fo);
}

// A solid stored with pen colour 10 carries its own colour value; a3 = 10 forces a8.
void WriteSolidColour(TJGdata& jg, const TEntAttr& att, int color, int a3, int a8) {
  if (a3 == -1) {
    if (att.Col == 10) {
      jg.S_SCol(color);
    } else {
      jg.S_Col(att.Col, 0);
    }
  } else if (a3 == 10) {
    jg.S_SCol(a8);
  } else {
    jg.S_Col(a3, 0);
  }
}

// ---- One writer per record type: the attribute lines the record needs, its flag lines when
// its line is drawn, and its line. out writes; w.src holds the records.

void Write(TJGdata& out, const TWalk& w, EntKind, const TEntLine& r) {
  WriteLayer(out, r.att, w.a1, w.a2);
  WritePen(out, r.att, w.a3, w.a4, w.a5);
  if (rules::LineShape(r.x1, r.y1, r.x2, r.y2)) out.S_Attr(r.att.Attr);
  out.S_Line(r.x1, r.y1, r.x2, r.y2);
}

void Write(TJGdata& out, const TWalk& w, EntKind, const TEntCircle& r) {
  WriteLayer(out, r.att, w.a1, w.a2);
  WritePen(out, r.att, w.a3, w.a4, w.a5);
  if (rules::CircleShape(r.cx, r.cy, r.cr)) out.S_Attr(r.att.Attr);
  out.S_Circle(r.cx, r.cy, r.cr);
}

void Write(TJGdata& out, const TWalk& w, EntKind, const TEntArc& r) {
  WriteLayer(out, r.att, w.a1, w.a2);
  WritePen(out, r.att, w.a3, w.a4, w.a5);
  if (rules::ArcShape(r.cx, r.cy, r.cr, r.sa, r.ea, r.he, r.ka)) out.S_Attr(r.att.Attr);
  out.S_Arc(r.cx, r.cy, r.cr, r.sa, r.ea, r.he, r.ka);
}

void Write(TJGdata& out, const TWalk& w, EntKind, const TEntText& r) {
  WriteLayer(out, r.att, w.a1, w.a2);
  WriteTextSettings(out, r, w.a6, w.a7);
  if (rules::TextShape(r.x1, r.y1, r.x2, r.y2, r.st)) out.S_Attr(r.att.Attr);
  out.S_Text(r.no, r.x1, r.y1, r.x2, r.y2, r.st);
}

void Write(TJGdata& out, const TWalk& w, EntKind, const TEntPnt& r) {
  WriteLayer(out, r.att, w.a1, w.a2);
  out.S_PCol(Pick(w.a3, r.att.Col), 0);
  out.S_Wid(Pick(w.a5, r.att.Wid));
  if (rules::PointShape(r.px, r.py)) out.S_Attr(r.att.Attr);
  out.S_Ten(r.px, r.py);
}

void Write(TJGdata& out, const TWalk& w, EntKind, const TEntMark& r) {
  WriteLayer(out, r.att, w.a1, w.a2);
  out.S_PCol(Pick(w.a3, r.att.Col), 0);
  out.S_Wid(Pick(w.a5, r.att.Wid));
  if (rules::MarkShape(r.px, r.py, r.bai, r.ang)) out.S_Attr(r.att.Attr);
  out.S_Mark(r.px, r.py, r.bai, r.ang, r.cod);
}

// Group, layer and Attr come from the dimension's own record, pen settings from its line,
// text settings from its text.
void Write(TJGdata& out, const TWalk& w, EntKind, const TEntDim& r) {
  const TEntLine& l = r.lin;
  const TEntText& t = r.txt;
  WriteLayer(out, r.att, w.a1, w.a2);
  WritePen(out, l.att, w.a3, w.a4, w.a5);
  WriteTextSettings(out, t, w.a6, w.a7);
  if (rules::DimShape(l.x1, l.y1, l.x2, l.y2, t.x1, t.y1, t.x2, t.y2, t.st)) out.S_Attr(r.att.Attr);
  out.S_Dim(l.x1, l.y1, l.x2, l.y2, t.x1, t.y1, t.x2, t.y2, t.st);
}

// Block references are never written: the exchange file cannot carry them back.
void Write(TJGdata&, const TWalk&, EntKind, const TEntBlk&) {}

void Write(TJGdata& out, const TWalk& w, EntKind, const TEntSld2& r) {
  WriteLayer(out, r.att, w.a1, w.a2);
  WriteSolidColour(out, r.att, r.Color, w.a3, w.a8);
  out.S_Wid(Pick(w.a5, r.att.Wid));
  if (rules::Solid2Shape(r.x1, r.y1, r.x2, r.y2)) out.S_Attr(r.att.Attr);
  out.S_Solid2(r.x1, r.y1, r.x2, r.y2);
}

void Write(TJGdata& out, const TWalk& w, EntKind, const TEntSld3& r) {
  WriteLayer(out, r.att, w.a1, w.a2);
  WriteSolidColour(out, r.att, r.Color, w.a3, w.a8);
  if (rules::Solid3Shape(r.x1, r.y1, r.x2, r.y2, r.x3, r.y3)) out.S_Attr(r.att.Attr);
  out.S_Solid3(r.x1, r.y1, r.x2, r.y2, r.x3, r.y3);
}

void Write(TJGdata& out, const TWalk& w, EntKind, const TEntSld4& r) {
  WriteLayer(out, r.att, w.a1, w.a2);
  WriteSolidColour(out, r.att, r.Color, w.a3, w.a8);
  if (rules::Solid4Shape(r.x1, r.y1, r.x2, r.y2, r.x3, r.y3, r.x4, r.y4)) out.S_Attr(r.att.Attr);
  out.S_Solid4(r.x1, r.y1, r.x2, r.y2, r.x3, r.y3, r.x4, r.y4);
}

// "sc" and "se" share their record; "se" also carries a width.
void Write(TJGdata& out, const TWalk& w, EntKind kind, const TEntSldC& r) {
  WriteLayer(out, r.att, w.a1, w.a2);
  WriteSolidColour(out, r.att, r.Color, w.a3, w.a8);
  if (kind == kSolidE) {
    out.S_Wid(Pick(w.a5, r.att.Wid));
    if (rules::SolidEShape(r.cx, r.cy, r.cr, r.he, r.ka, r.sa, r.da, r.fl)) out.S_Attr(r.att.Attr);
    out.S_SolidD(r.cx, r.cy, r.cr, r.he, r.ka, r.sa, r.da, r.fl);
  } else {
    if (rules::SolidCShape(r.cx, r.cy, r.cr, r.he, r.ka, r.sa, r.da, r.fl)) out.S_Attr(r.att.Attr);
    out.S_SolidC(r.cx, r.cy, r.cr, r.he, r.ka, r.sa, r.da, r.fl);
  }
}

// "so" and "sg" share their record.
void Write(TJGdata& out, const TWalk& w, EntKind kind, const TEntSldD& r) {
  WriteLayer(out, r.att, w.a1, w.a2);
  WriteSolidColour(out, r.att, r.Color, w.a3, w.a8);
  if (rules::RingShape(r.cx, r.cy, r.cr, r.he, r.ka, r.sa, r.da, r.ri)) out.S_Attr(r.att.Attr);
  if (kind == kSolidO) {
    out.S_SolidO(r.cx, r.cy, r.cr, r.he, r.ka, r.sa, r.da, r.ri);
  } else {
    out.S_SolidG(r.cx, r.cy, r.cr, r.he, r.ka, r.sa, r.da, r.ri);
  }
}

// A line of S_EntAllp at position p of the order, c the curve being written (0: none). The
// group stays open while the entry after p is a line of the same curve.
void WriteLinep(TJGdata& out, const TWalk& w, const TEntLine& r, int p, int& c) {
  WriteLayer(out, r.att, w.a1, w.a2);
  WritePen(out, r.att, w.a3, w.a4, w.a5);
  if (r.CrvNo > 0 && r.CrvNo != c) {
    out.S_PLineStart();
    c = r.CrvNo;
  }
  if (rules::LineShape(r.x1, r.y1, r.x2, r.y2)) out.S_Attr(r.att.Attr);
  out.S_Line(r.x1, r.y1, r.x2, r.y2);
  const TEntLine* next = p + 1 <= w.src.EntN - 1 ? LineAt(w.src, p + 1) : nullptr;
  if (next != nullptr && c > 0 && next->CrvNo == c) return;
  if (c > 0) out.S_PLineEnd();
  c = 0;
}

}  // namespace

void WriteEntry(TJGdata& out, const TWalk& w, int pos) {
  if (const TEntNo* e = Entry(w.src, pos))
    VisitEntry(w.src, *e,
               [&](EntKind kind, const TEntAttr&, const auto& r) { Write(out, w, kind, r); });
}

void FollowEntries(TJGdata& out, const TWalk& w, int from, int to) {
  bool& follow = TModelInternals::Follow(out);
  follow = true;
  for (int i = from; i < to; ++i) WriteEntry(out, w, i);
  follow = false;
}

void TJGdata::S_EntAll(int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8) {
  if (Zusun) SendMem(u"bz");
  WalkEntries(*this, TWalk{*this, a1, a2, a3, a4, a5, a6, a7, a8});
  S_LGrp(CurLGrp);
  S_Lay(CurLay);
}

void TJGdata::S_EntAllp(int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8) {
  // Lines held back for their polyline group, in reading order.
  struct HeldLine {
    int crv;
    int pos;
    const TEntLine* line;
  };
  std::vector<HeldLine> held;
  bool aborted = false;
  int largest = 0;

  if (Zusun) SendMem(u"bz");
  const TWalk walk{*this, a1, a2, a3, a4, a5, a6, a7, a8};
  const int n = EntN;
  for (int i = 0; i < n; ++i) {
    if (PollDue(i) && EscPoll && EscPoll()) {
      aborted = true;
      break;
    }
    const TEntNo* e = Entry(*this, i);
    const TEntLine* line = e != nullptr && e->yn == kLine ? RecordAt<kLine>(*this, e->no) : nullptr;
    if (line == nullptr) {
      WriteEntry(*this, walk, i);
    } else if (line->CrvNo > 0) {
      held.push_back({line->CrvNo, i, line});
      largest = std::max(largest, line->CrvNo);
    } else {
      int c = 0;
      WriteLinep(*this, walk, *line, i, c);
    }
  }

  if (!aborted && largest > 0) {
    // One pass builds the positions of every curve; each curve then walks only its own
    // lines. Escape is still asked once for every number up to the largest.
    std::stable_sort(held.begin(), held.end(),
                     [](const HeldLine& x, const HeldLine& y) { return x.crv < y.crv; });
    std::size_t k = 0;
    for (long long j = 1; j <= largest; ++j) {
      if (EscPoll && EscPoll()) {
        aborted = true;
        break;
      }
      int c = 0;
      for (; k < held.size() && held[k].crv == j; ++k) {
        // The position just before the next line of the curve lets WriteLinep keep the
        // group open; past the end of the order it closes the group.
        const bool more = k + 1 < held.size() && held[k + 1].crv == j;
        const int p = more ? held[k + 1].pos - 1 : n + 1;
        WriteLinep(*this, walk, *held[k].line, p, c);
      }
    }
  }

  if (aborted) StopGaibu();
  S_LGrp(CurLGrp);
  S_Lay(CurLay);
}

}  // namespace vorn
