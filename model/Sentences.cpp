// The library's words for what a read or a write-back does besides what was asked: counts
// with their nouns in the singular or the plural, rules and lines listed in their order.
#include <vorn/Changes.h>
#include <vorn/Entities.h>
#include <vorn/Losses.h>
#include <vorn/Transform.h>
#include <vorn/Utf8.h>
#include <vorn/Verdict.h>

#include <cstddef>
#include <string>
#include <vector>

namespace vorn {

namespace {

// Only 1 takes the singular, so 0 would read as a plural; callers return or skip before counting
// none. The phrases may carry the verb too, which keeps noun and verb in agreement.
std::string Counted(int n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// a, b, c
std::string Listed(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
  return text;
}

// " (line 7)", " (lines 3, 9, ...)": the listed line numbers of count lines.
std::string LinesListed(const std::vector<int>& first, int count) {
  std::vector<std::string> lines;
  for (const int line : first) lines.push_back(std::to_string(line));
  if (lines.empty()) return {};
  return std::string(" (line") + (count == 1 ? " " : "s ") + Listed(lines) +
         (static_cast<std::size_t>(count) > lines.size() ? ", ..." : "") + ")";
}

}  // namespace

// Block references lead: "2 block references are left out of the output, and 1 entity by
// LineShape, 2 entities by NonFinite".
std::string LossText(const TLossReport& losses) {
  // The text is built from up to two clauses, entries left out and then texts that lose
  // characters, and each is added only when it has something to count.
  if (losses.Lossless()) return {};
  std::vector<std::string> rules;
  int single = 0;  // the count when one rule alone left entries out
  for (int r = 0; r < kLeftOutRules; ++r) {
    const auto rule = static_cast<TLeftOut>(r);
    const int n = losses.Count(rule);
    if (n == 0 || rule == TLeftOut::BlockReference) continue;
    // Overwritten by each rule that counts, so it is meaningful only while rules holds one item;
    // the verb below checks the size first.
    single = n;
    rules.push_back(Counted(n, "entity", "entities") + " by " + std::string(LeftOutName(rule)));
  }
  std::string text;
  // With block references in front, their phrase already holds the verb, so the rules follow after
  // ", and " without one.
  if (const int blocks = losses.Count(TLeftOut::BlockReference); blocks > 0) {
    text =
        Counted(blocks, "block reference is", "block references are") + " left out of the output";
    if (!rules.empty()) text += ", and " + Listed(rules);
  } else if (!rules.empty()) {
    // The verb is singular only for one entity by one rule. One entity by each of two rules makes
    // two, and takes "are" although single is 1.
    text = Listed(rules) + (rules.size() == 1 && single == 1 ? " is" : " are") +
           " left out of the output";
  }
  if (losses.textsNotHeld > 0) {
    // The separator is needed only after a first clause; when texts alone are affected the
    // sentence starts here.
    if (!text.empty()) text += "; ";
    text += Counted(losses.textsNotHeld, "text loses", "texts lose") +
            " characters that the output's encoding cannot hold";
  }
  return text;
}

// "2 values come back different in 2 entities: 1 by SizeKind, 1 by Font", rules in the order
// of TChange.
std::string ChangeText(const TChangeReport& changes) {
  if (changes.Unchanged()) return {};
  std::vector<std::string> rules;
  int values = 0;
  for (int r = 0; r < kChangeRules; ++r) {
    const auto rule = static_cast<TChange>(r);
    const int n = changes.Count(rule);
    if (n == 0) continue;
    // Values are summed over the rules, while changes.changed counts entities. One entity can
    // change in several values, so the two numbers in the sentence may differ.
    values += n;
    rules.push_back(std::to_string(n) + " by " + std::string(ChangeName(rule)));
  }
  // A report can count changed entities with no value under any rule; without this test it would
  // read "0 values come back different".
  if (values == 0) return {};
  return Counted(values, "value comes back different", "values come back different") + " in " +
         Counted(changes.changed, "entity", "entities") + ": " + Listed(rules);
}

std::string NulCutText(const TReadReport& read) {
  if (read.nulLine == 0) return {};
  return "a NUL character on line " + std::to_string(read.nulLine) + " cuts the file short";
}

std::string BadNumberText(const TReadReport& read) {
  if (read.badNumbers == 0) return {};
  // badNumbers is the full count of such lines, while firstBadNumbers may name fewer; LinesListed
  // then ends the list with ", ...".
  return Counted(read.badNumbers, "line holds", "lines hold") +
         " numbers that are no numbers, read as 0" +
         LinesListed(read.firstBadNumbers, read.badNumbers);
}

std::string IgnoredText(const TReadReport& read) {
  if (read.ignored == 0) return {};
  // The noun, the relative clause and the verb all change with the count, so both phrases are
  // spelled out whole.
  return Counted(read.ignored, "line that no command takes is", "lines that no command takes are") +
         " left out" + LinesListed(read.firstIgnored, read.ignored);
}

std::string InexactText(const TTransformReport& report) {
  std::vector<std::string> kinds;
  int inexact = 0;
  for (std::size_t yn = 0; yn < report.inexactByKind.size(); ++yn) {
    const int n = report.inexactByKind[yn];
    // Block references are neither listed nor added to the total. The total is summed here so that
    // it matches the kinds listed, rather than taken from report.inexact, which may include them.
    if (n == 0 || yn == static_cast<std::size_t>(kBlock)) continue;
    inexact += n;
    kinds.push_back(std::to_string(n) + " " + std::string(KindName(static_cast<int>(yn))));
  }
  if (inexact == 0) return {};
  return Counted(inexact,
                 "entity cannot follow the map exactly and was brought as close as it allows",
                 "entities cannot follow the map exactly and were brought as close as they allow") +
         ": " + Listed(kinds);
}

std::string ReadFailureText(TReadStatus status) {
  // There is no default label, so a compiler can warn when a new status is not handled.
  // Unreadable, and a value that matches no label, reach the general words after the switch.
  switch (status) {
    case TReadStatus::Read:
      return {};
    case TReadStatus::Missing:
      return "no such file";
    case TReadStatus::Folder:
      return "is a folder";
    case TReadStatus::Undecodable:
      return "cannot be decoded";
    case TReadStatus::NotAFile:
      return "is not a regular file (a pipe, a device or a socket)";
    case TReadStatus::BadName:
      return "is not a file name";
    case TReadStatus::Unreadable:
      break;
  }
  return "cannot be read";
}

std::string SaveFailureText(const TSaveResult& result) {
  // The words for Other, and for a value that matches no label, stand unless a case replaces them.
  // None returns at once, so a successful save gives an empty text.
  const char* words = "other";
  switch (result.failure) {
    case TSaveFailure::None:
      return {};
    case TSaveFailure::ReadOnly:
      words = "read-only";
      break;
    case TSaveFailure::InUse:
      words = "in use";
      break;
    case TSaveFailure::NoSpace:
      words = "no space";
      break;
    case TSaveFailure::NoFolder:
      words = "no folder";
      break;
    case TSaveFailure::FolderInPlace:
      words = "a folder in its place";
      break;
    case TSaveFailure::NotAFile:
      words = "a pipe, device or socket in its place";
      break;
    case TSaveFailure::BadName:
      words = "not a file name";
      break;
    case TSaveFailure::Other:
      break;
  }
  std::string text = std::string("cannot be written: ") + words;
  // The system's own message is added in brackets when there is one, converted to the UTF-8 the
  // rest of the text is in.
  if (!result.systemText.empty()) text += " (" + ToUtf8(result.systemText) + ")";
  return text;
}

std::string_view RiskName(TRisk risk) {
  // Indexed by the value of TRisk, so the names must stay in its order. A value outside the range
  // gives an empty view; the views point to literals and stay valid after the call.
  static constexpr std::string_view kNames[kRisks] = {
      "NulCut", "BadNumbers", "IgnoredLines", "BlockReferences", "Losses", "Changes"};
  const int i = static_cast<int>(risk);
  return i >= 0 && i < kRisks ? kNames[i] : std::string_view();
}

}  // namespace vorn
