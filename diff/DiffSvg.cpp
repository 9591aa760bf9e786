/*
 * Turns a diff into one SVG: flags the entries it names by reading-order position, sizes the
 * picture, then draws in three passes. The diff must come from these same two models, since its
 * positions index their reading orders.
 */
#include <vorn/Diff.h>
#include <vorn/Entities.h>
#include <vorn/Extents.h>

#include <vector>

#include "Picture.h"

namespace vorn {

std::string RenderDiffSvg(const TJGdata& a, const TJGdata& b, const TDiff& diff,
                          const TRenderOptions& options) {
  // Red is the low byte: 0x0000FF comes out as #ff0000.
  constexpr int kSame = 0xA0A0A0, kRemoved = 0x0000FF, kAdded = 0x00C000;
  const auto orderA = ReadingOrder(a), orderB = ReadingOrder(b);
  std::vector<char> removed(orderA.size(), 0), added(orderB.size(), 0);
  // A changed entry has both positions, so its old shape shows as removed and its new one as
  // added; -1 marks an absent side.
  for (const TDiffEntry& d : diff.entries) {
    if (d.posA >= 0 && static_cast<std::size_t>(d.posA) < removed.size())
      removed[static_cast<std::size_t>(d.posA)] = 1;
    if (d.posB >= 0 && static_cast<std::size_t>(d.posB) < added.size())
      added[static_cast<std::size_t>(d.posB)] = 1;
  }
  // Unchanged entries are drawn from b, so only a's flagged ones can widen the box.
  TExtents box = ModelExtents(b);
  for (std::size_t k = 0; k < orderA.size(); ++k)
    if (removed[k]) box.Add(EntryExtents(a, orderA[k]));

  // Unchanged under the changes, the removed under the added.
  const render::TPicture picture(box, options);
  std::string svg = picture.Head();
  for (std::size_t k = 0; k < orderB.size(); ++k)
    if (!added[k] && !EntryExtents(b, orderB[k]).empty) picture.Draw(svg, b, orderB[k], kSame);
  for (std::size_t k = 0; k < orderA.size(); ++k)
    if (removed[k] && !EntryExtents(a, orderA[k]).empty) picture.Draw(svg, a, orderA[k], kRemoved);
  for (std::size_t k = 0; k < orderB.size(); ++k)
    if (added[k] && !EntryExtents(b, orderB[k]).empty) picture.Draw(svg, b, orderB[k], kAdded);
  svg += render::TPicture::kTail;
  return svg;
}

}  // namespace vorn
