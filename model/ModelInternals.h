// What the library keeps of a model besides its public fields: the writer's line under
// construction, whether the writer only follows its state, and how work is cut into pieces.
// Every model holds one (TJGdata::internals_); a model made from another's State() starts
// with a new one. Internal to the library and its tests.
#pragma once

#include <vorn/Gaibu.h>

#include <cstddef>
#include <string>

namespace vorn {

struct TModelInternals {
  // Where t_Line holds the text of its last two numbers (x, y) when S_Line built it; npos
  // after any other line. A line that begins where that one ended (the next side of a
  // polyline) takes their text from it.
  struct TLineEnd {
    double x = 0, y = 0;
    std::size_t at = std::u16string::npos;
  };

  // The writer's entity line under construction, reused from one line to the next.
  std::u16string t_Line;
  TLineEnd t_LineEnd;
  // The writer only follows its state: lines are not kept. A pass over what other threads
  // write sets it.
  bool t_Follow = false;
  // How work is cut into pieces; tests force small ones. 0: by the machine.
  std::size_t pieceUnits = 0;     // units of text per reading piece
  std::size_t pieceEntities = 0;  // entities per writing piece

  // Units of text per reading piece; 0: cut by the machine.
  static std::size_t& PieceUnits(TJGdata& jg) { return jg.internals_->pieceUnits; }
  // Entities per writing piece; 0: cut by the machine.
  static std::size_t& PieceEntities(TJGdata& jg) { return jg.internals_->pieceEntities; }
  static std::size_t PieceEntities(const TJGdata& jg) { return jg.internals_->pieceEntities; }
  // Lines written are not kept: the writer only follows its state (OutputBuffer.cpp).
  static bool& Follow(TJGdata& jg) { return jg.internals_->t_Follow; }
  // The writer's entity line under construction.
  static std::u16string& Line(TJGdata& jg) { return jg.internals_->t_Line; }
  // Where the line buffer holds the last two numbers of the line S_Line built last.
  static TLineEnd& LineEnd(TJGdata& jg) { return jg.internals_->t_LineEnd; }
};

}  // namespace vorn
