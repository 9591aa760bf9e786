// The model as an SVG picture, with chosen entries highlighted.
#include <vorn/Render.h>

#include <string>

#include "Handle.h"
#include "RenderOptions.h"

namespace vorn::capi {
namespace {

// Draws the handle's model as an SVG text that the handle keeps in m.out. vorn_render_svg has
// RenderOptionsOf check the caller's options and put them in the library's form, adds the
// highlighted entries and passes the finished picture to HandOut. The default width and height
// come from a default-built TRenderOptions, so they follow the library's own.
constexpr vorn_render_options kDefaults{.size = 0,
                                        .width = TRenderOptions{}.width,
                                        .height = TRenderOptions{}.height,
                                        .background = VORN_BACKGROUND_WHITE};

}  // namespace

TRenderOptions RenderOptionsOf(const vorn_render_options* options) {
  const vorn_render_options given = SizedIn(options, kDefaults);
  if (given.width < 1 || given.height < 1)
    Fail(VORN_E_ARGUMENT, "the picture's width and height must be at least 1 pixel, not " +
                              std::to_string(given.width) + " by " + std::to_string(given.height));
  // Must come before the cast below, which would turn any number into a TBackground.
  if (given.background != VORN_BACKGROUND_WHITE && given.background != VORN_BACKGROUND_BLACK)
    Fail(VORN_E_ARGUMENT, "background is not one of the VORN_BACKGROUND_ values");
  // The highlighted entries are no part of vorn_render_options; vorn_render_svg fills them in from
  // its own arguments.
  return TRenderOptions{.width = given.width,
                        .height = given.height,
                        .background = static_cast<TBackground>(given.background),
                        .highlighted = {}};
}

}  // namespace vorn::capi

using namespace vorn::capi;

extern "C" {

void vorn_render_options_init_size(vorn_render_options* options, uint32_t size) {
  SizedInit(options, size, kDefaults);
}

vorn_status vorn_render_svg(vorn_model* model, const vorn_render_options* options,
                            const int32_t* highlighted, int32_t count, const char** svg,
                            int64_t* size) {
  return Guard(model, [&](vorn_model& m) {
    const char*& out = Arg(svg, "svg");
    int64_t& n = Arg(size, "size");
    vorn::TRenderOptions chosen = RenderOptionsOf(options);
    // With a null list count is not looked at and nothing is highlighted.
    if (highlighted != nullptr) {
      const auto at = EntryIndexes(m, highlighted, count);
      chosen.highlighted.assign(at.begin(), at.end());
    }
    out = HandOut(m, vorn::RenderSvg(*m.jg, chosen));
    // Bytes of the text just stored, so this has to follow HandOut.
    n = static_cast<int64_t>(m.out.size());
  });
}

}  // extern "C"
