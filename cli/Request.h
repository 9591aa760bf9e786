// One command of vorn-cli as the command line asked for it.
#pragma once

#include <vorn/Render.h>
#include <vorn/Transform.h>

#include <optional>
#include <string>
#include <vector>

#include "SelectionList.h"

namespace vorn::cli {

enum class Command { List, Preview, Convert, Transform, Dump, Check, Render, Diff };

// Which listed 2.5D texts are selected: none given, every one, those of a list, or (convert
// only) nothing at all, writing the file back unconverted.
enum class Selection { Unset, All, Listed, None };

struct Request {
  Command command = Command::List;
  std::string file;  // UTF-8
  Selection selection = Selection::Unset;
  std::vector<SelectionRange> listed;  // for Selection::Listed
  std::optional<std::string> out;      // "-o": a path, or "-" for standard output
  bool dropBlocks = false;             // convert, transform: write without the block references
  TMatrix matrix;                      // transform: the map of every entity
  bool json = false;                   // check, diff: the findings as one JSON array
  std::string fileB;                   // diff: the second drawing (UTF-8)
  TRenderOptions picture;              // render, diff: size and background of the picture
};

// Exit codes.
inline constexpr int kExitOk = 0;
inline constexpr int kExitRefused = 1;  // the window would refuse OK, or blocks would be lost;
                                        // check: something would be lost or changed;
                                        // diff: the drawings differ
inline constexpr int kExitError = 2;    // usage, file or writing errors

}  // namespace vorn::cli
