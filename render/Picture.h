// One SVG picture under way: the frame fitted to the extents, then the entries drawn one by
// one, each in its own colours or in one colour given for the whole entry.
#pragma once

#include <vorn/Extents.h>
#include <vorn/Render.h>

#include <optional>
#include <string>
#include <string_view>

#include "Shapes.h"

namespace vorn::render {

// The part of the drawing the picture shows: the extents with a margin of a twentieth of
// their larger side, grown across to the picture's proportions; units per pixel.
struct TView {
  double x = 0, y = 0, w = 1, h = 1;
  double unit = 1;
};
TView FitView(const TExtents& box, int width, int height);

class TPicture {
 public:
  TPicture(const TExtents& box, const TRenderOptions& options);

  // The document's start, up to the first entry, and its end after the last.
  std::string Head() const;
  static constexpr std::string_view kTail = "</g>\n</svg>\n";

  // Appends the entry e to out; with a colour, every shape of it in that colour (red + 256
  // green + 65536 blue), with extra pixels added to its lines. False when it has nothing to
  // draw.
  bool Draw(std::string& out, const TJGdata& jg, TEntNo e, std::optional<int> colour = std::nullopt,
            double extra = 0) const;

 private:
  class Sink;
  TView view_;
  int width_, height_;
  bool black_;
};

}  // namespace vorn::render
