/*
 * Each function puts a text from the library behind the program's warning prefix and ends the
 * line, or gives an empty string when there is nothing to report, so a caller can print the result
 * untested.
 */
#include "LossMessage.h"

#include <vorn/Verdict.h>

namespace vorn::cli {

std::string LossWarning(const TLossReport& losses) {
  return losses.Lossless() ? std::string() : "vorn-cli: warning: " + LossText(losses) + "\n";
}

std::string ChangeWarning(const TChangeReport& changes) {
  return changes.Unchanged() ? std::string() : "vorn-cli: warning: " + ChangeText(changes) + "\n";
}

std::string BadNumberWarning(const std::string& file, const TReadReport& read) {
  if (read.badNumbers == 0) return {};
  return "vorn-cli: warning: " + file + ": " + BadNumberText(read) + "\n";
}

std::string InexactWarning(const TTransformReport& report) {
  // The text itself decides here: an empty one goes back without prefix or line end.
  const std::string text = InexactText(report);
  return text.empty() ? text : "vorn-cli: warning: " + text + "\n";
}

}  // namespace vorn::cli
