#include <vorn/Entities.h>
#include <vorn/Extents.h>
#include <vorn/Render.h>

#include <vector>

#include "Picture.h"

namespace vorn {

std::string RenderSvg(const TJGdata& jg, const TRenderOptions& options) {
  const auto order = ReadingOrder(jg);
  // An entry with no extents (a number that is not finite, or one that overflows) is not drawn.
  std::vector<char> drawn(order.size(), 0);
  TExtents box;
  for (std::size_t k = 0; k < order.size(); ++k) {
    const TExtents entry = EntryExtents(jg, order[k]);
    drawn[k] = !entry.empty;
    box.Add(entry);
  }
  std::vector<char> highlighted(order.size(), 0);
  for (const int pos : options.highlighted)
    if (pos >= 0 && static_cast<std::size_t>(pos) < order.size())
      highlighted[static_cast<std::size_t>(pos)] = 1;

  render::TPicture picture(box, options);
  for (std::size_t k = 0; k < order.size(); ++k)
    if (drawn[k] && !highlighted[k]) picture.Draw(jg, order[k]);
  constexpr int kHighlight = 0xFF00FF;
  for (std::size_t k = 0; k < order.size(); ++k)
    if (drawn[k] && highlighted[k]) picture.Draw(jg, order[k], kHighlight, 2);
  return picture.Finish();
}

}  // namespace vorn
