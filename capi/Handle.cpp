// The handle's life, the versions and the argument checks every part shares.
#include "Handle.h"

#include <vorn/Entities.h>
#include <vorn/Utf8.h>

#include <cmath>
#include <limits>

#include "Version.h"

namespace vorn::capi {

// Holds what calls on a handle share: making and freeing it, passing its thread limit and progress
// callback to a model, and turning raw arguments into checked values. The checks throw through
// Fail, so they must run inside Guard or Unguarded, which turn the throw into a status.
// vorn_create and vorn_free run outside Guard; vorn_free relies on the busy flag that Guard sets.
void Configure(vorn_model& m, TJGdata& jg) {
  jg.MaxThreads = m.maxThreads;
  if (m.progress == nullptr) {
    jg.OnProgress = nullptr;
    return;
  }
  // The callback refers to the handle and reads m.progress at each report, so the handle must
  // outlive the model.
  jg.OnProgress = [&m](const TProgress& p) {
    m.progress(m.progressUser, static_cast<int32_t>(p.work), p.done, p.total);
  };
}

const vorn_model& OtherModel(const vorn_model& self, const vorn_model* other, const char* name) {
  const vorn_model& o = Arg(other, name);
  // Guard has already marked self busy, so the identity test must let the same handle through.
  if (&o != &self && o.busy) Fail(VORN_E_BUSY, std::string(name) + " is running a call of its own");
  return o;
}

int32_t WholeNumber(double v, const char* name) {
  // The negated range test also refuses NaN, which fails both comparisons; 2.5 is in range but
  // fails trunc.
  if (!(v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()) ||
      std::trunc(v) != v)
    Fail(VORN_E_ARGUMENT, std::string(name) + " must be a whole number in the range of int32_t");
  return static_cast<int32_t>(v);
}

std::span<const int32_t> EntryIndexes(const vorn_model& m, const int32_t* indexes, int32_t count) {
  if (count < 0) Fail(VORN_E_ARGUMENT, "count is below 0");
  if (count == 0) return {};
  // A view of the caller's array, not a copy.
  const std::span<const int32_t> at(&Arg(indexes, "indexes"), static_cast<std::size_t>(count));
  const auto n = static_cast<int32_t>(ReadingOrder(*m.jg).size());
  for (const int32_t i : at) {
    if (i < 0 || i >= n)
      Fail(VORN_E_INDEX,
           "no entry " + std::to_string(i) + " among " + std::to_string(n) + " entries");
  }
  return at;
}

std::u16string Utf16Arg(const char* text, const char* name) {
  std::optional<std::u16string> wide = FromUtf8(&Arg(text, name));
  if (!wide) Fail(VORN_E_TEXT, std::string(name) + " is not valid UTF-8");
  return *std::move(wide);
}

void LayerRefused(const char* what, int32_t n) {
  Fail(VORN_E_ARGUMENT, std::string(what) + " run from 0 to 15, not " + std::to_string(n));
}

void ControlRefused(const char* name) {
  Fail(VORN_E_ARGUMENT,
       std::string(name) + " holds a control character, which no line of the file can carry");
}

}  // namespace vorn::capi

extern "C" {

const char* vorn_version(void) {
  return VORN_VERSION_TEXT;
}

int32_t vorn_interface_version(void) {
  return VORN_INTERFACE_VERSION;
}

vorn_model* vorn_create(void) {
  try {
    return new vorn_model;
  } catch (...) {
    return nullptr;
  }
}

void vorn_free(vorn_model* model) {
  // Guard still uses the handle after the callback returns, so it does the delete itself.
  if (model != nullptr && model->busy) {
    model->freeLater = true;
    return;
  }
  delete model;
}

const char* vorn_last_error(vorn_model* model) {
  return model == nullptr ? "the model handle is null" : model->error.c_str();
}

}  // extern "C"
