// Appending one entity of a kind chosen at run time: one call for every kind, with the numbers
// of its append operation in a row, for tools that do not call the A_ operation of each kind
// by name (the C interface, a script). It says whether the entity was stored, and if not why.
#pragma once

#include <span>
#include <string>

#include "Gaibu.h"
#include "Losses.h"

namespace vorn {

// What the append operation of a kind takes: how many numbers, in the order of its arguments
// (A_Line x1 y1 x2 y2; A_Text kind x1 y1 x2 y2; A_Dim the line's four and the text's start and
// direction ...), and whether it takes a text (texts and dimensions: the content). A kind
// without an append operation (block references) or a code that names no kind has none.
struct TAppendForm {
  bool appendable = false;
  int numbers = 0;
  bool text = false;
};
TAppendForm AppendForm(int kind);

enum class TAppendStatus : int {
  Stored,         // the entity is stored: it is the last entry of the reading order
  LeftOut,        // its shape breaks a rule (rule says which): nothing is stored
  NotAppendable,  // the kind has no append operation, or the code names no kind
  WrongCount,     // values does not hold AppendForm(kind).numbers numbers
  NotWhole,       // an integer argument (a text's kind, a mark's code, a solid's code) is not a
                  // whole number in the range of int
  ControlText,    // the text holds a control character, which no line of the file can carry
                  // (HoldsNoControl): nothing is stored
};

struct TAppended {
  TAppendStatus status = TAppendStatus::NotAppendable;
  TLeftOut rule = TLeftOut::NonFinite;  // for LeftOut: the rule, as the loss report names it
};

// Appends one entity of the kind with the pending attributes, as its A_ operation does. text
// is the content of a text or a dimension; other kinds ignore it. The first check that fails
// gives the status: the kind, the count, the int argument, the text, then the shape.
TAppended AppendEntity(TJGdata& jg, int kind, std::span<const double> values,
                       std::u16string text = {});

// The style of a text in the drawing's current settings (the Cur fields, as the file gave them
// first): everything a new text takes besides its content, start point and direction.
struct TTextStyle {
  int sizeKind = 1;  // cn: the current size kind, one outside 0..10 as the writer takes it
  double width = 0, height = 0, spacing = 0;  // mw, mh, md: the free size's, or the table's
  int colour = 0;                             // the text colour of that size
  int basePoint = 0;                          // cc: the first "cc", 0 when the file gave none
  std::u16string font;  // fo: the current font, the default font when the file gave none
  int layerGroup = 0;   // the current layer group and layer
  int layer = 0;
};
TTextStyle CurrentTextStyle(const TJGdata& jg);

// Appends a text of kind 0 ("ch") in the current style: the content from the start point (x, y)
// at the angle in degrees (counter-clockwise from +x; quarter turns exact), with the current
// line type and width, no flags and no point number, whatever the pending attributes, which it
// leaves as they are. The status is AppendEntity's for the text: ControlText, LeftOut (by
// TextShape, or NonFinite for a number that is not finite) or Stored.
TAppended AppendText(TJGdata& jg, std::u16string text, double x, double y, double degrees);

}  // namespace vorn
