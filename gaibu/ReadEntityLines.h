// Entity lines of the input: each stores one entity (or the pending dimension line) from the
// tokens of its line, stamped with the pending attributes. The dispatcher then ends the entity
// (EndEntity), also when it keeps no record.
#pragma once

#include <vorn/Gaibu.h>

#include "Tokens.h"

namespace vorn::input {

void Circle(TJGdata& jg, const Tokens& t);         // "ci" x y r
void Arc(TJGdata& jg, const Tokens& t);            // "ci" x y r sa ea he ka
void Text(TJGdata& jg, const Tokens& t);           // "ch" .. "c2" x1 y1 x2 y2 "content
void Dimension(TJGdata& jg, const Tokens& t);      // "cs" after "msg" and its line
void Point(TJGdata& jg, const Tokens& t);          // "pt" x y
void Mark(TJGdata& jg, const Tokens& t);           // "pt" x y bai ang cod
void Block(TJGdata& jg, const Tokens& t);          // "BL" x y name
void Solid(TJGdata& jg, const Tokens& t);          // "sl" with 2, 3 or 4 corners
void CircularSolid(TJGdata& jg, const Tokens& t);  // "sc", "se", "so", "sg"
// Four bare numbers: a line, or the line of a dimension being read, which is kept even when
// keep is false (no record is stored); the line ends no polyline or dimension.
void LineOrDimensionLine(TJGdata& jg, const Tokens& t, bool keep);

// The pending marks are consumed by the entity just read, which also ends a polyline or
// dimension in progress.
void EndEntity(TJGdata& jg);

}  // namespace vorn::input
