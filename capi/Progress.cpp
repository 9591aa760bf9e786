// The thread limit and the progress callback of a handle, given to every model it holds.
#include <string>

#include "Handle.h"

// The work codes of the callback are the C++ library's own.
static_assert(VORN_WORK_READING == static_cast<int>(vorn::TWork::Reading) &&
              VORN_WORK_WRITING == static_cast<int>(vorn::TWork::Writing));

using namespace vorn::capi;

extern "C" {

vorn_status vorn_set_max_threads(vorn_model* model, int32_t n) {
  return Guard(model, [&](vorn_model& m) {
    if (n < 0) Fail(VORN_E_ARGUMENT, "the most threads cannot be " + std::to_string(n));
    m.maxThreads = n;
    Configure(m, *m.jg);
  });
}

vorn_status vorn_set_progress(vorn_model* model, vorn_progress_fn callback, void* user) {
  return Guard(model, [&](vorn_model& m) {
    m.progress = callback;
    m.progressUser = user;
    Configure(m, *m.jg);
  });
}

}  // extern "C"
