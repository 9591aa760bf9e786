// The model as a picture: an SVG document in the drawing's own coordinates, y up, each kind
// drawn as the host draws it, in the host's screen colours (GetColorDisp), line types as dash
// patterns and widths kept. docs/library.md ("Pictures") gives the tables.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Gaibu.h"

namespace vorn {

enum class TBackground : int { White = 0, Black = 1 };

struct TRenderOptions {
  int width = 800;   // the picture's size in pixels; the view fits the extents into it
  int height = 600;  // with a margin, keeping the drawing's proportions
  TBackground background = TBackground::White;
  // Positions of the reading order (from 0) drawn highlighted: on top of the rest, in magenta
  // (#ff00ff), two pixels wider. Positions outside it are ignored.
  std::vector<int> highlighted;
};

// The SVG document (UTF-8) of every entry of jg, in reading order. One pixel of the picture is
// the unit of line widths, dash patterns, dots and marks; everything else is in drawing units.
// Large drawings are drawn on several threads (at most jg.MaxThreads); the document is the
// same however the work is cut.
std::string RenderSvg(const TJGdata& jg, const TRenderOptions& options = {});

// The same document handed to write piece by piece, in order, so that the whole never stands
// in memory twice; false as soon as write returns false.
bool RenderSvg(const TJGdata& jg, const TRenderOptions& options,
               const std::function<bool(std::string_view)>& write);

}  // namespace vorn
