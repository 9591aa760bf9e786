#include "LossMessage.h"

#include <vorn/Entities.h>

#include <cstddef>
#include <vector>

namespace vorn::cli {

namespace {

std::string Counted(int n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// a, b, c
std::string Listed(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
  return text;
}

}  // namespace

// Block references lead, as they did before the other rules were told: "N block references
// are left out of the output, and 1 entity by LineShape, 2 entities by NonFinite".
std::string LossWarning(const TLossReport& losses) {
  if (losses.Lossless()) return {};
  std::vector<std::string> rules;
  int single = 0;  // the count when one rule alone left entries out
  for (int r = 0; r < kLeftOutRules; ++r) {
    const auto rule = static_cast<TLeftOut>(r);
    const int n = losses.Count(rule);
    if (n == 0 || rule == TLeftOut::BlockReference) continue;
    single = n;
    rules.push_back(Counted(n, "entity", "entities") + " by " + std::string(LeftOutName(rule)));
  }
  std::string text = "vorn-cli: warning: ";
  if (const int blocks = losses.Count(TLeftOut::BlockReference); blocks > 0) {
    text +=
        Counted(blocks, "block reference is", "block references are") + " left out of the output";
    if (!rules.empty()) text += ", and " + Listed(rules);
  } else if (!rules.empty()) {
    text += Listed(rules) + (rules.size() == 1 && single == 1 ? " is" : " are") +
            " left out of the output";
  }
  if (losses.textsNotHeld > 0) {
    if (losses.leftOut > 0) text += "; ";
    text += Counted(losses.textsNotHeld, "text loses", "texts lose") +
            " characters that the output's encoding cannot hold";
  }
  return text + "\n";
}

// "2 values come back different: 1 by SizeKind, 1 by Font", rules in the order of TChange.
std::string ChangeWarning(const TChangeReport& changes) {
  if (changes.Unchanged()) return {};
  std::vector<std::string> rules;
  int values = 0;
  for (int r = 0; r < kChangeRules; ++r) {
    const auto rule = static_cast<TChange>(r);
    const int n = changes.Count(rule);
    if (n == 0) continue;
    values += n;
    rules.push_back(std::to_string(n) + " by " + std::string(ChangeName(rule)));
  }
  return "vorn-cli: warning: " +
         Counted(values, "value comes back different", "values come back different") + " in " +
         Counted(changes.changed, "entity", "entities") + ": " + Listed(rules) + "\n";
}

std::string BadNumberWarning(const std::string& file, const TReadReport& read) {
  if (read.badNumbers == 0) return {};
  std::vector<std::string> lines;
  for (const int line : read.firstBadNumbers) lines.push_back(std::to_string(line));
  return "vorn-cli: warning: " + file + ": " +
         Counted(read.badNumbers, "line holds", "lines hold") +
         " numbers that are no numbers, read as 0 (line" + (lines.size() == 1 ? " " : "s ") +
         Listed(lines) + (static_cast<std::size_t>(read.badNumbers) > lines.size() ? ", ..." : "") +
         ")\n";
}

// "3 entities cannot follow the map exactly and were brought as close as they allow: 2 Text,
// 1 Mark", kinds in the order of their codes.
std::string InexactWarning(const TTransformReport& report) {
  std::vector<std::string> kinds;
  int inexact = 0;
  for (std::size_t yn = 0; yn < report.inexactByKind.size(); ++yn) {
    const int n = report.inexactByKind[yn];
    if (n == 0 || yn == static_cast<std::size_t>(kBlock)) continue;
    inexact += n;
    kinds.push_back(std::to_string(n) + " " + std::string(KindName(static_cast<int>(yn))));
  }
  if (inexact == 0) return {};
  return "vorn-cli: warning: " +
         Counted(inexact,
                 "entity cannot follow the map exactly and was brought as close as it allows",
                 "entities cannot follow the map exactly and were brought as close as they allow") +
         ": " + Listed(kinds) + "\n";
}

}  // namespace vorn::cli
