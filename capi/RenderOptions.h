// The render options of the interface as the C++ library takes them, checked: what
// vorn_render_svg and vorn_diff_svg share.
#pragma once

#include <vorn/Render.h>

#include "vorn.h"

namespace vorn::capi {

// The caller's options over the defaults (the defaults for null); VORN_E_ARGUMENT for a size
// member not set, a width or height below 1 or a background that is none of
// VORN_BACKGROUND_*.
TRenderOptions RenderOptionsOf(const vorn_render_options* options);

}  // namespace vorn::capi
