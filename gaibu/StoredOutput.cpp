// Output of the stored entities: the reading order walked once, each entity written with
// the attribute commands that give it its attributes and the entity command that draws it.
#include <vorn/Entities.h>
#include <vorn/Gaibu.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "EscapePoll.h"
#include "Pieces.h"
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

// Walks of fewer entities stay whole. Passing over an entity to decide its attribute lines
// costs about this share of writing it.
constexpr std::size_t kWriteThreshold = 20000;
constexpr double kWritePassCost = 0.1;

}  // namespace

void TJGdata::S_EntAll(int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8) {
  if (Zusun) SendMem(u"bz");
  const TWalk walk{*this, a1, a2, a3, a4, a5, a6, a7, a8};
  const auto ends = pieces::Ends(static_cast<std::size_t>(std::max(EntN, 0)),
                                 static_cast<std::size_t>(std::max(Pieces.writeEntities, 0)),
                                 kWriteThreshold, kWritePassCost);
  if (ends.size() == 1) {
    S_EntRange(walk, 0, EntN, true);
  } else {
    S_EntPieces(walk, ends);
  }
  S_LGrp(CurLGrp);
  S_Lay(CurLay);
}

int TJGdata::S_EntRange(const TWalk& w, int from, int to, bool poll) {
  for (int i = from; i < to; ++i) {
    if (poll && PollDue(i) && EscPoll && EscPoll()) {
      StopGaibu();
      return i;
    }
    if (const TEntNo* e = Entry(w.src, i)) S_EntWrite(w, *e);
  }
  return -1;
}

void TJGdata::S_EntAllp(int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8) {
  // Lines held back for their polyline group, in reading order.
  struct HeldLine {
    int crv;
    int pos;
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
    if (e == nullptr) continue;
    if (e->yn != kLine) {
      S_EntWrite(walk, *e);
      continue;
    }
    const TEntLine* line = RecordAt<kLine>(*this, e->no);
    if (line == nullptr) continue;
    if (line->CrvNo > 0) {
      held.push_back({line->CrvNo, i});
      largest = std::max(largest, line->CrvNo);
    } else {
      int c = 0;
      S_EntLinep(walk, e->no, i, c);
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
        // The position just before the next line of the curve lets S_EntLinep keep the
        // group open; past the end of the order it closes the group.
        const bool more = k + 1 < held.size() && held[k + 1].crv == j;
        const int p = more ? held[k + 1].pos - 1 : n + 1;
        S_EntLinep(walk, EntNo[static_cast<std::size_t>(held[k].pos)].no, p, c);
      }
    }
  }

  if (aborted) StopGaibu();
  S_LGrp(CurLGrp);
  S_Lay(CurLay);
}

void TJGdata::S_EntWrite(const TWalk& w, TEntNo e) {
  switch (e.yn) {
    case kLine:
      S_EntLine(w, e.no);
      break;
    case kCircle:
      S_EntCirc(w, e.no);
      break;
    case kArc:
      S_EntArc(w, e.no);
      break;
    case kText:
      S_EntText(w, e.no);
      break;
    case kPoint:
      S_EntPnt(w, e.no);
      break;
    case kMark:
      S_EntMark(w, e.no);
      break;
    case kDim:
      S_EntDim(w, e.no);
      break;
    case kSolid2:
      S_EntSld2(w, e.no);
      break;
    case kSolid3:
      S_EntSld3(w, e.no);
      break;
    case kSolid4:
      S_EntSld4(w, e.no);
      break;
    case kSolidC:
      S_EntSldC(w, e.no);
      break;
    case kSolidE:
      S_EntSldE(w, e.no);
      break;
    case kSolidO:
      S_EntSldO(w, e.no);
      break;
    case kSolidG:
      S_EntSldG(w, e.no);
      break;
    default:  // block references are never written; unknown kinds neither
      break;
  }
}

void TJGdata::S_EntLine(const TWalk& w, int i) {
  const TEntLine* r = RecordAt<kLine>(w.src, i);
  if (r == nullptr) return;
  WriteLayer(*this, r->att, w.a1, w.a2);
  WritePen(*this, r->att, w.a3, w.a4, w.a5);
  if (rules::LineShape(r->x1, r->y1, r->x2, r->y2)) S_Attr(r->att.Attr);
  if (w.draw) S_Line(r->x1, r->y1, r->x2, r->y2);
}

void TJGdata::S_EntLinep(const TWalk& w, int i, int p, int& c) {
  const TEntLine* r = RecordAt<kLine>(w.src, i);
  if (r == nullptr) return;
  WriteLayer(*this, r->att, w.a1, w.a2);
  WritePen(*this, r->att, w.a3, w.a4, w.a5);
  if (r->CrvNo > 0 && r->CrvNo != c) {
    S_PLineStart();
    c = r->CrvNo;
  }
  if (rules::LineShape(r->x1, r->y1, r->x2, r->y2)) S_Attr(r->att.Attr);
  S_Line(r->x1, r->y1, r->x2, r->y2);
  // The group stays open while the entry after p is a line of the same curve.
  const TEntLine* next = p + 1 <= w.src.EntN - 1 ? LineAt(w.src, p + 1) : nullptr;
  if (next != nullptr && c > 0 && next->CrvNo == c) return;
  if (c > 0) S_PLineEnd();
  c = 0;
}

void TJGdata::S_EntCirc(const TWalk& w, int i) {
  const TEntCircle* r = RecordAt<kCircle>(w.src, i);
  if (r == nullptr) return;
  WriteLayer(*this, r->att, w.a1, w.a2);
  WritePen(*this, r->att, w.a3, w.a4, w.a5);
  if (rules::CircleShape(r->cx, r->cy, r->cr)) S_Attr(r->att.Attr);
  if (w.draw) S_Circle(r->cx, r->cy, r->cr);
}

void TJGdata::S_EntArc(const TWalk& w, int i) {
  const TEntArc* r = RecordAt<kArc>(w.src, i);
  if (r == nullptr) return;
  WriteLayer(*this, r->att, w.a1, w.a2);
  WritePen(*this, r->att, w.a3, w.a4, w.a5);
  if (rules::ArcShape(r->cx, r->cy, r->cr, r->sa, r->ea, r->he, r->ka)) S_Attr(r->att.Attr);
  if (w.draw) S_Arc(r->cx, r->cy, r->cr, r->sa, r->ea, r->he, r->ka);
}

void TJGdata::S_EntText(const TWalk& w, int i) {
  const TEntText* r = RecordAt<kText>(w.src, i);
  if (r == nullptr) return;
  WriteLayer(*this, r->att, w.a1, w.a2);
  WriteTextSettings(*this, *r, w.a6, w.a7);
  if (rules::TextShape(r->x1, r->y1, r->x2, r->y2, r->st)) S_Attr(r->att.Attr);
  if (w.draw) S_Text(r->no, r->x1, r->y1, r->x2, r->y2, r->st);
}

void TJGdata::S_EntPnt(const TWalk& w, int i) {
  const TEntPnt* r = RecordAt<kPoint>(w.src, i);
  if (r == nullptr) return;
  WriteLayer(*this, r->att, w.a1, w.a2);
  S_PCol(Pick(w.a3, r->att.Col), 0);
  S_Wid(Pick(w.a5, r->att.Wid));
  if (rules::PointShape(r->px, r->py)) S_Attr(r->att.Attr);
  if (w.draw) S_Ten(r->px, r->py);
}

void TJGdata::S_EntMark(const TWalk& w, int i) {
  const TEntMark* r = RecordAt<kMark>(w.src, i);
  if (r == nullptr) return;
  WriteLayer(*this, r->att, w.a1, w.a2);
  S_PCol(Pick(w.a3, r->att.Col), 0);
  S_Wid(Pick(w.a5, r->att.Wid));
  if (rules::MarkShape(r->px, r->py, r->bai, r->ang)) S_Attr(r->att.Attr);
  if (w.draw) S_Mark(r->px, r->py, r->bai, r->ang, r->cod);
}

// Group, layer and Attr come from the dimension's own record, pen settings from its line,
// text settings from its text.
void TJGdata::S_EntDim(const TWalk& w, int i) {
  const TEntDim* r = RecordAt<kDim>(w.src, i);
  if (r == nullptr) return;
  WriteLayer(*this, r->att, w.a1, w.a2);
  WritePen(*this, r->lin.att, w.a3, w.a4, w.a5);
  WriteTextSettings(*this, r->txt, w.a6, w.a7);
  if (rules::DimShape(r->lin.x1, r->lin.y1, r->lin.x2, r->lin.y2, r->txt.x1, r->txt.y1, r->txt.x2,
                      r->txt.y2, r->txt.st))
    S_Attr(r->att.Attr);
  if (w.draw)
    S_Dim(r->lin.x1, r->lin.y1, r->lin.x2, r->lin.y2, r->txt.x1, r->txt.y1, r->txt.x2, r->txt.y2,
          r->txt.st);
}

void TJGdata::S_EntSld2(const TWalk& w, int i) {
  const TEntSld2* r = RecordAt<kSolid2>(w.src, i);
  if (r == nullptr) return;
  WriteLayer(*this, r->att, w.a1, w.a2);
  WriteSolidColour(*this, r->att, r->Color, w.a3, w.a8);
  S_Wid(Pick(w.a5, r->att.Wid));
  if (rules::Solid2Shape(r->x1, r->y1, r->x2, r->y2)) S_Attr(r->att.Attr);
  if (w.draw) S_Solid2(r->x1, r->y1, r->x2, r->y2);
}

void TJGdata::S_EntSld3(const TWalk& w, int i) {
  const TEntSld3* r = RecordAt<kSolid3>(w.src, i);
  if (r == nullptr) return;
  WriteLayer(*this, r->att, w.a1, w.a2);
  WriteSolidColour(*this, r->att, r->Color, w.a3, w.a8);
  if (rules::Solid3Shape(r->x1, r->y1, r->x2, r->y2, r->x3, r->y3)) S_Attr(r->att.Attr);
  if (w.draw) S_Solid3(r->x1, r->y1, r->x2, r->y2, r->x3, r->y3);
}

void TJGdata::S_EntSld4(const TWalk& w, int i) {
  const TEntSld4* r = RecordAt<kSolid4>(w.src, i);
  if (r == nullptr) return;
  WriteLayer(*this, r->att, w.a1, w.a2);
  WriteSolidColour(*this, r->att, r->Color, w.a3, w.a8);
  if (rules::Solid4Shape(r->x1, r->y1, r->x2, r->y2, r->x3, r->y3, r->x4, r->y4))
    S_Attr(r->att.Attr);
  if (w.draw) S_Solid4(r->x1, r->y1, r->x2, r->y2, r->x3, r->y3, r->x4, r->y4);
}

void TJGdata::S_EntSldC(const TWalk& w, int i) {
  const TEntSldC* r = RecordAt<kSolidC>(w.src, i);
  if (r == nullptr) return;
  WriteLayer(*this, r->att, w.a1, w.a2);
  WriteSolidColour(*this, r->att, r->Color, w.a3, w.a8);
  if (rules::SolidCShape(r->cx, r->cy, r->cr, r->he, r->ka, r->sa, r->da, r->fl))
    S_Attr(r->att.Attr);
  if (w.draw) S_SolidC(r->cx, r->cy, r->cr, r->he, r->ka, r->sa, r->da, r->fl);
}

void TJGdata::S_EntSldE(const TWalk& w, int i) {
  const TEntSldC* r = RecordAt<kSolidE>(w.src, i);
  if (r == nullptr) return;
  WriteLayer(*this, r->att, w.a1, w.a2);
  WriteSolidColour(*this, r->att, r->Color, w.a3, w.a8);
  S_Wid(Pick(w.a5, r->att.Wid));
  if (rules::SolidEShape(r->cx, r->cy, r->cr, r->he, r->ka, r->sa, r->da, r->fl))
    S_Attr(r->att.Attr);
  if (w.draw) S_SolidD(r->cx, r->cy, r->cr, r->he, r->ka, r->sa, r->da, r->fl);
}

void TJGdata::S_EntSldO(const TWalk& w, int i) {
  const TEntSldD* r = RecordAt<kSolidO>(w.src, i);
  if (r == nullptr) return;
  WriteLayer(*this, r->att, w.a1, w.a2);
  WriteSolidColour(*this, r->att, r->Color, w.a3, w.a8);
  if (rules::RingShape(r->cx, r->cy, r->cr, r->he, r->ka, r->sa, r->da, r->ri)) S_Attr(r->att.Attr);
  if (w.draw) S_SolidO(r->cx, r->cy, r->cr, r->he, r->ka, r->sa, r->da, r->ri);
}

void TJGdata::S_EntSldG(const TWalk& w, int i) {
  const TEntSldD* r = RecordAt<kSolidG>(w.src, i);
  if (r == nullptr) return;
  WriteLayer(*this, r->att, w.a1, w.a2);
  WriteSolidColour(*this, r->att, r->Color, w.a3, w.a8);
  if (rules::RingShape(r->cx, r->cy, r->cr, r->he, r->ka, r->sa, r->da, r->ri)) S_Attr(r->att.Attr);
  if (w.draw) S_SolidG(r->cx, r->cy, r->cr, r->he, r->ka, r->sa, r->da, r->ri);
}

}  // namespace vorn
