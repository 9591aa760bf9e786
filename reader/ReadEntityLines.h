// Entity lines of the input: each yields the record of one entity from the tokens of its line,
// stamped with the pending attributes (or fills the pending dimension line). The dispatcher
// then ends the entity (EndEntity); whoever reads keeps the record or drops it.
#pragma once

#include <vorn/Gaibu.h>

#include "NewRecord.h"
#include "Tokens.h"

namespace vorn::input {

// A line being read: its tokens, where the record it yields goes, and whether a number word of
// it is no number (it reads as 0, and the drawing would change where the entity stands).
struct Line {
  const Tokens& t;
  TNewRecord& out;
  bool bad = false;
  double Num(int k);  // ValDbl of token k
  int Int(int k);     // ValInt of token k
};

void Circle(const TJGstate& s, Line& l);     // "ci" x y r
void Arc(const TJGstate& s, Line& l);        // "ci" x y r sa ea he ka
void Text(const TJGstate& s, Line& l);       // "ch" .. "c2" x1 y1 x2 y2 "content
void Dimension(const TJGstate& s, Line& l);  // "cs" after "msg" and its line
void Point(const TJGstate& s, Line& l);      // "pt" x y
void Mark(const TJGstate& s, Line& l);       // "pt" x y bai ang cod
void Block(const TJGstate& s, Line& l);      // "BL" x y name
void Solid(const TJGstate& s, Line& l);      // "sl" with 2, 3 or 4 corners
void SolidC(const TJGstate& s, Line& l);     // "sc" x y r he ka sa da fl
void SolidE(const TJGstate& s, Line& l);     // "se", as "sc"
void SolidO(const TJGstate& s, Line& l);     // "so" x y r he ka sa da ri
void SolidG(const TJGstate& s, Line& l);     // "sg", as "so"
// Four bare numbers: a line, or the line of a dimension being read, which is state and no
// record; the line ends no polyline or dimension.
void LineOrDimensionLine(TJGstate& s, Line& l);
// Whether LineOrDimensionLine would leave the state as it is: with no mark waiting to be
// consumed and no dimension line being read, a line of four numbers only yields its record.
bool LineKeepsState(const TJGstate& s);

// The pending marks are consumed by the entity just read, which also ends a polyline or
// dimension in progress.
void EndEntity(TJGstate& s);

}  // namespace vorn::input
