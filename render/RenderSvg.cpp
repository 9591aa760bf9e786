#include <vorn/Entities.h>
#include <vorn/Extents.h>
#include <vorn/Render.h>

#include <cstddef>
#include <vector>

#include "Picture.h"
#include "Pieces.h"

namespace vorn {

namespace {

// Below this many entries a picture is made on the calling thread alone.
constexpr std::size_t kPieceThreshold = 20000;
// About what an entry takes in the document, so that a piece's text seldom grows twice.
constexpr std::size_t kBytesPerEntry = 160;

}  // namespace

bool RenderSvg(const TJGdata& jg, const TRenderOptions& options,
               const std::function<bool(std::string_view)>& write) {
  const auto order = ReadingOrder(jg);
  // Each piece of the reading order is measured, then drawn, on a core of its own, into text
  // of its own: the pieces share nothing they write, and the document is the same however the
  // work is cut.
  const std::vector<std::size_t> ends =
      pieces::Ends(order.size(), 0, kPieceThreshold, 0, jg.MaxThreads);
  const auto from = [&](std::size_t j) { return j == 0 ? 0 : ends[j - 1]; };

  // An entry with no extents (a number that is not finite, or one that overflows) is not drawn.
  std::vector<char> drawn(order.size(), 0);
  std::vector<TExtents> boxes(ends.size());
  pieces::Run(ends.size(), jg.MaxThreads, [&](std::size_t j) {
    for (std::size_t k = from(j); k < ends[j]; ++k) {
      const TExtents entry = EntryExtents(jg, order[k]);
      drawn[k] = !entry.empty;
      boxes[j].Add(entry);
    }
  });
  TExtents box;
  for (const TExtents& b : boxes) box.Add(b);
  std::vector<char> highlighted(order.size(), 0);
  for (const int pos : options.highlighted)
    if (pos >= 0 && static_cast<std::size_t>(pos) < order.size())
      highlighted[static_cast<std::size_t>(pos)] = 1;

  const render::TPicture picture(box, options);
  std::vector<std::string> texts(ends.size());
  pieces::Run(ends.size(), jg.MaxThreads, [&](std::size_t j) {
    texts[j].reserve((ends[j] - from(j)) * kBytesPerEntry);
    for (std::size_t k = from(j); k < ends[j]; ++k)
      if (drawn[k] && !highlighted[k]) picture.Draw(texts[j], jg, order[k]);
  });
  if (!write(picture.Head())) return false;
  for (std::string& t : texts) {
    if (!write(t)) return false;
    std::string().swap(t);
  }
  // Highlighted entries come last, on top of the rest.
  constexpr int kHighlight = 0xFF00FF;
  std::string last;
  for (std::size_t k = 0; k < order.size(); ++k)
    if (drawn[k] && highlighted[k]) picture.Draw(last, jg, order[k], kHighlight, 2);
  last += render::TPicture::kTail;
  return write(last);
}

std::string RenderSvg(const TJGdata& jg, const TRenderOptions& options) {
  std::string svg;
  RenderSvg(jg, options, [&](std::string_view piece) {
    svg += piece;
    return true;
  });
  return svg;
}

}  // namespace vorn
