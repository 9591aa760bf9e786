// What a write-back will not bring back, found by the rules the writer itself applies.
#include <vorn/Entities.h>
#include <vorn/Losses.h>

#include <optional>
#include <string>
#include <type_traits>

#include "Fates.h"
#include "LeftOut.h"
#include "Rules.h"
#include "TextsHeld.h"

namespace vorn {

namespace {

// Keeps only the first kListed positions; the totals in the report are counted apart from this
// list and go on past that limit.
void List(std::vector<int>& first, int pos) {
  if (first.size() < TLossReport::kListed) first.push_back(pos);
}

}  // namespace

std::optional<TLeftOut> LeftOutRule(const TJGdata& jg, const TEntNo& e) {
  // NoRecord stands unless the visit hands over a record; then that record's own rule replaces it,
  // or nullopt when the record is written.
  std::optional<TLeftOut> rule = TLeftOut::NoRecord;
  VisitEntry(jg, e,
             [&](EntKind kind, const TEntAttr&, const auto& r) { rule = leftout::Rule(kind, r); });
  return rule;
}

std::optional<std::size_t> FirstNotHeld(const TJGdata& jg, std::u16string_view text) {
  const std::size_t at = FirstNotHeld(text, jg.OutputEncoding() == TFileEncoding::Utf8);
  // A position at the end of the text means that every character is held.
  return at < text.size() ? std::optional<std::size_t>(at) : std::nullopt;
}

bool TextsHeldBy(const TJGdata& jg, const TEntNo& e) {
  TextsHeld held(jg.OutputEncoding() == TFileEncoding::Utf8);
  // Stays true when the visit hands over no record, as there is then no text to lose.
  bool ok = true;
  VisitEntry(jg, e, [&](EntKind, const TEntAttr&, const auto& r) { ok = held(r); });
  return ok;
}

std::string_view LeftOutName(TLeftOut rule) {
  // Indexed by the value of the rule, so the names must keep the order of TLeftOut; a value
  // outside the table gives an empty name.
  static constexpr std::string_view kNames[kLeftOutRules] = {
      "NonFinite",   "BlockReference", "NoRecord",    "LineShape",   "CircleShape",
      "ArcShape",    "TextShape",      "DimShape",    "Solid2Shape", "Solid3Shape",
      "Solid4Shape", "SolidCShape",    "SolidEShape", "RingShape"};
  const int i = static_cast<int>(rule);
  return i >= 0 && i < kLeftOutRules ? kNames[i] : std::string_view();
}

int TLossReport::Count(int kind, TLeftOut rule) const {
  const int i = static_cast<int>(rule);
  if (kind < 0 || kind >= static_cast<int>(byKindAndRule.size()) || i < 0 || i >= kLeftOutRules)
    return 0;
  return byKindAndRule[static_cast<std::size_t>(kind)][static_cast<std::size_t>(i)];
}

int TLossReport::Count(TLeftOut rule) const {
  int n = 0;
  // Row 0 is included, so records of unknown kind count in the total too.
  for (int kind = 0; kind < static_cast<int>(byKindAndRule.size()); ++kind) n += Count(kind, rule);
  return n;
}

// Positions in the report are indexes into the reading order, not entry numbers. An entry adds
// either to the texts not held or to the records left out, never to both.
TLossReport CountLosses(const TJGdata& jg, const TFates& fates) {
  TLossReport report;
  const auto order = ReadingOrder(jg);
  for (std::size_t i = 0; i < order.size(); ++i) {
    const TEntNo e = order[i];
    const std::uint8_t what = TFates::Loss(fates.Of(e));
    if (what == TFates::kComesBack) continue;
    const int pos = static_cast<int>(i);
    if (what == TFates::kNotHeld) {
      ++report.textsNotHeld;
      List(report.firstTextsNotHeld, pos);
    } else {
      const bool known = e.yn >= kLine && e.yn <= kSolidG;
      // A loss code here is the rule's value plus one: code 1 lands in column 0, which Count reads
      // for NonFinite. A kind outside kLine to kSolidG goes to row 0, which keeps the index within
      // the table.
      ++report.byKindAndRule[known ? static_cast<std::size_t>(e.yn) : 0][what - 1u];
      ++report.leftOut;
      List(report.firstLeftOut, pos);
    }
  }
  return report;
}

TLossReport FindLosses(const TJGdata& jg) {
  return CountLosses(jg, FindFates(jg));
}

}  // namespace vorn
