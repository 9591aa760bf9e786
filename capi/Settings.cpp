// The drawing settings a tool reads beside the entities.
#include <vorn/Utf8.h>

#include <string>

#include "Handle.h"

using namespace vorn::capi;

extern "C" {

vorn_status vorn_layer_name(vorn_model* model, int32_t group, int32_t layer, const char** name) {
  return Guard(model, [&](vorn_model& m) {
    const char*& out = Arg(name, "name");
    if (group < 0 || group > 15 || layer < 0 || layer > 15)
      Fail(VORN_E_ARGUMENT, "group and layer run from 0 to 15, not " + std::to_string(group) +
                                " and " + std::to_string(layer));
    out = HandOut(m, vorn::ToUtf8(m.jg->LayName[static_cast<std::size_t>(group * 16 + layer)]));
  });
}

}  // extern "C"
