// The reasons a save fails, as vorn-cli prints them: the library's words after a colon.
#include "SaveMessage.h"

#include <vorn/Verdict.h>

namespace vorn::cli {

std::string SaveFailureMessage(const TSaveResult& result) {
  const std::string text = SaveFailureText(result);
  return text.empty() ? text : ": " + text;
}

}  // namespace vorn::cli
