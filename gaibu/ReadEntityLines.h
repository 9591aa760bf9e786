// Entity lines of the input: each yields the record of one entity from the tokens of its line,
// stamped with the pending attributes (or fills the pending dimension line). The dispatcher
// then ends the entity (EndEntity); whoever reads keeps the record or drops it.
#pragma once

#include <vorn/Gaibu.h>

#include "ReadLine.h"
#include "Tokens.h"

namespace vorn::input {

// The tokens of an entity line, read as the entity's numbers. A number word that is no
// number reads as 0 and marks the line as bad: the drawing would change where it stands.
struct Words {
  const Tokens& t;
  bool bad = false;
  double Num(int k);  // ValDbl of token k
  int Int(int k);     // ValInt of token k
};

void Circle(const TJGstate& s, Words& w, TNewRecord& out);     // "ci" x y r
void Arc(const TJGstate& s, Words& w, TNewRecord& out);        // "ci" x y r sa ea he ka
void Text(const TJGstate& s, Words& w, TNewRecord& out);       // "ch" .. "c2" x1 y1 x2 y2 "content
void Dimension(const TJGstate& s, Words& w, TNewRecord& out);  // "cs" after "msg" and its line
void Point(const TJGstate& s, Words& w, TNewRecord& out);      // "pt" x y
void Mark(const TJGstate& s, Words& w, TNewRecord& out);       // "pt" x y bai ang cod
void Block(const TJGstate& s, Words& w, TNewRecord& out);      // "BL" x y name
void Solid(const TJGstate& s, Words& w, TNewRecord& out);      // "sl" with 2, 3 or 4 corners
void CircularSolid(const TJGstate& s, Words& w, TNewRecord& out);  // "sc", "se", "so", "sg"
// Four bare numbers: a line, or the line of a dimension being read, which is state and no
// record; the line ends no polyline or dimension.
void LineOrDimensionLine(TJGstate& s, Words& w, TNewRecord& out);

// The pending marks are consumed by the entity just read, which also ends a polyline or
// dimension in progress.
void EndEntity(TJGstate& s);

}  // namespace vorn::input
