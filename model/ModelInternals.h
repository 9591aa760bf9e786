// The library's own access to what a model keeps private: how work is cut into pieces, and
// whether its writer only follows its state. Internal to the library and its tests.
#pragma once

#include <vorn/Gaibu.h>

#include <cstddef>
#include <string>

namespace vorn {

struct TModelInternals {
  // Units of text per reading piece; 0: cut by the machine.
  static std::size_t& PieceUnits(TJGdata& jg) { return jg.pieceUnits_; }
  // Entities per writing piece; 0: cut by the machine.
  static std::size_t& PieceEntities(TJGdata& jg) { return jg.pieceEntities_; }
  static std::size_t PieceEntities(const TJGdata& jg) { return jg.pieceEntities_; }
  // Lines written are not kept: the writer only follows its state (OutputBuffer.cpp).
  static bool& Follow(TJGdata& jg) { return jg.t_Follow; }
  // The writer's entity line under construction, reused from one line to the next.
  static std::u16string& Line(TJGdata& jg) { return jg.t_Line; }
  // Where the line buffer holds the last two numbers of the line S_Line built last.
  static TJGdata::TLineEnd& LineEnd(TJGdata& jg) { return jg.t_LineEnd; }
};

}  // namespace vorn
