// The whole model as JSON, for inspection and for comparing models.
#include <vorn/ModelJson.h>

#include "Handle.h"

using namespace vorn::capi;

extern "C" {

vorn_status vorn_model_json(vorn_model* model, const char** json, int64_t* size) {
  return Guard(model, [&](vorn_model& m) {
    const char*& out = Arg(json, "json");
    int64_t& n = Arg(size, "size");
    out = HandOut(m, vorn::ModelJson(*m.jg));
    n = static_cast<int64_t>(m.out.size());
  });
}

}  // extern "C"
