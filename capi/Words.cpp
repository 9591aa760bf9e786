// The words of the read's risks and of a read status, as the library's programs print them; the
// words of the write-back's reports stand beside the reports (WriteBack.cpp, Changes.cpp).
#include <vorn/Verdict.h>

#include <array>
#include <string>

#include "Handle.h"

namespace vorn::capi {
namespace {

// Hands out words(read) of the handle's last read; "" for a model never read.
template <class F>
vorn_status ReadWords(vorn_model* model, const char** text, F&& words) {
  return Guard(model, [&](vorn_model& m) {
    Arg(text, "text") = HandOut(m, m.read ? words(*m.read) : std::string());
  });
}

}  // namespace
}  // namespace vorn::capi

using namespace vorn::capi;

extern "C" {

const char* vorn_read_status_text(int32_t status) {
  if (status < 0 || status > VORN_READ_NOT_A_FILE) return "";
  try {
    // Made on the first call and kept for the life of the program; should memory run out
    // first, a later call makes them.
    static const auto kWords = [] {
      std::array<std::string, VORN_READ_NOT_A_FILE + 1> words;
      for (int32_t s = 0; s <= VORN_READ_NOT_A_FILE; ++s)
        words[static_cast<std::size_t>(s)] =
            vorn::ReadFailureText(static_cast<vorn::TReadStatus>(s));
      return words;
    }();
    return kWords[static_cast<std::size_t>(status)].c_str();
  } catch (...) {
    return "";
  }
}

vorn_status vorn_nul_cut_text(vorn_model* model, const char** text) {
  return ReadWords(model, text, vorn::NulCutText);
}

vorn_status vorn_bad_number_text(vorn_model* model, const char** text) {
  return ReadWords(model, text, vorn::BadNumberText);
}

vorn_status vorn_ignored_text(vorn_model* model, const char** text) {
  return ReadWords(model, text, vorn::IgnoredText);
}

}  // extern "C"
