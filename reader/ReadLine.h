// What one input line does: the dispatch on its first token. A line changes the reading state
// (settings, pending attributes) and may yield an entity record; whoever reads decides whether
// to keep the record. Internal to the library.
#pragma once

#include <vorn/Gaibu.h>

#include <string_view>

#include "NewRecord.h"
#include "Tokens.h"

namespace vorn {

// What became of a line.
enum class LineUse {
  Blank,       // nothing but blanks
  Taken,       // a command took it
  BadNumbers,  // an entity command took it, though a number word of it is no number
  Ignored,     // no command took it
};

// Parses one line with the tokens t (reused from line to line), applies it to the state s and
// puts the record it yields, if any, in out.
LineUse ReadTempLine(TJGstate& s, std::u16string_view line, Tokens& t, TNewRecord& out);

// What ReadTempLine does to the state s, and no more: the record of an entity command is not
// built, and a line of numbers that can only leave the state as it is (most lines of a
// drawing) is not even split. scratch takes the line of a dimension on its way to the state.
void FollowLine(TJGstate& s, std::u16string_view line, Tokens& t, TNewRecord& scratch);

// Enters the record in the model's reading order and its kind's array.
void Store(TJGdata& jg, TNewRecord& r);

}  // namespace vorn
