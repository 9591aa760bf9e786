// Entity lines of the input: each stores one entity (or the pending dimension line) from the
// tokens of its line, stamped with the pending attributes. The dispatcher then ends the entity
// (EndEntity), also when it keeps no record.
#pragma once

#include <vorn/Gaibu.h>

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

void Circle(TJGdata& jg, Words& w);         // "ci" x y r
void Arc(TJGdata& jg, Words& w);            // "ci" x y r sa ea he ka
void Text(TJGdata& jg, Words& w);           // "ch" .. "c2" x1 y1 x2 y2 "content
void Dimension(TJGdata& jg, Words& w);      // "cs" after "msg" and its line
void Point(TJGdata& jg, Words& w);          // "pt" x y
void Mark(TJGdata& jg, Words& w);           // "pt" x y bai ang cod
void Block(TJGdata& jg, Words& w);          // "BL" x y name
void Solid(TJGdata& jg, Words& w);          // "sl" with 2, 3 or 4 corners
void CircularSolid(TJGdata& jg, Words& w);  // "sc", "se", "so", "sg"
// Four bare numbers: a line, or the line of a dimension being read, which is kept even when
// keep is false (no record is stored); the line ends no polyline or dimension.
void LineOrDimensionLine(TJGdata& jg, Words& w, bool keep);

// The pending marks are consumed by the entity just read, which also ends a polyline or
// dimension in progress.
void EndEntity(TJGdata& jg);

}  // namespace vorn::input
