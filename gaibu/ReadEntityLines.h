// Entity lines of the input: each stores one entity (or the pending dimension line) from the
// tokens of its line, stamped with the pending attributes.
#pragma once

#include <vorn/Gaibu.h>

#include "Tokens.h"

namespace vorn::input {

void Circle(TJGdata& jg, const Tokens& t);               // "ci" x y r
void Arc(TJGdata& jg, const Tokens& t);                  // "ci" x y r sa ea he ka
void Text(TJGdata& jg, const Tokens& t);                 // "ch" .. "c2" x1 y1 x2 y2 "content
void Dimension(TJGdata& jg, const Tokens& t);            // "cs" after "msg" and its line
void Point(TJGdata& jg, const Tokens& t);                // "pt" x y
void Mark(TJGdata& jg, const Tokens& t);                 // "pt" x y bai ang cod
void Block(TJGdata& jg, const Tokens& t);                // "BL" x y name
void Solid(TJGdata& jg, const Tokens& t);                // "sl" with 2, 3 or 4 corners
void CircularSolid(TJGdata& jg, const Tokens& t);        // "sc", "se", "so", "sg"
void LineOrDimensionLine(TJGdata& jg, const Tokens& t);  // four bare numbers

}  // namespace vorn::input
