#include "LossMessage.h"

#include <vector>

namespace vorn::cli {

namespace {

std::string Counted(int n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// a, b and c
std::string Listed(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
    text += items[i];
  }
  return text;
}

}  // namespace

std::string LossWarning(const TLossReport& losses) {
  if (losses.Lossless()) return {};
  std::vector<std::string> rules;
  int single = 0;  // the count when one rule alone left entries out
  for (int r = 0; r < kLeftOutRules; ++r) {
    const auto rule = static_cast<TLeftOut>(r);
    const int n = losses.Count(rule);
    if (n == 0) continue;
    single = n;
    if (rule == TLeftOut::BlockReference) {
      rules.push_back(Counted(n, "block reference", "block references"));
    } else {
      rules.push_back(Counted(n, "entity", "entities") + " by " + std::string(LeftOutName(rule)));
    }
  }
  std::string text = "vorn-cli: warning: ";
  if (!rules.empty())
    text += Listed(rules) + (rules.size() == 1 && single == 1 ? " is" : " are") +
            " left out of the output";
  if (losses.textsNotHeld > 0) {
    if (!rules.empty()) text += "; ";
    text += Counted(losses.textsNotHeld, "text loses", "texts lose") +
            " characters that the output's encoding cannot hold";
  }
  return text + "\n";
}

}  // namespace vorn::cli
