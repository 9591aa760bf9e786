// What a write-back will not bring back, found by the rules the writer itself applies.
#include <vorn/Entities.h>
#include <vorn/Losses.h>

#include <optional>
#include <string>
#include <type_traits>

#include "Fates.h"
#include "LeftOut.h"
#include "Platform.h"
#include "Rules.h"
#include "Utf16.h"

namespace vorn {

namespace {

// The file holds every character of text: no control character, which would break its line,
// and nothing its encoding lacks. Plain ASCII needs no table.
bool FileHolds(std::u16string_view text, bool utf8) {
  bool ascii = true;
  for (const char16_t c : text) {
    if (c < u' ') return false;
    ascii = ascii && c < 0x80;
  }
  if (ascii) return true;
  return utf8 ? WellFormed(text) : platform::AnsiHolds(text);
}

// Whether the file holds the texts of records: a text's content and font, a dimension's.
// Texts of a drawing mostly share one font, whose answer is kept.
class TextsHeld {
 public:
  explicit TextsHeld(bool utf8) : utf8_(utf8) {}

  template <class R>
  bool operator()(const R& r) {
    if constexpr (std::is_same_v<R, TEntText>) {
      return FileHolds(r.st, utf8_) && FontHeld(r.fo);
    } else if constexpr (std::is_same_v<R, TEntDim>) {
      return (*this)(r.txt);
    } else {
      return true;
    }
  }

 private:
  bool FontHeld(const std::u16string& font) {
    if (font != font_) {
      font_ = font;
      fontHeld_ = FileHolds(font, utf8_);
    }
    return fontHeld_;
  }

  bool utf8_;
  std::u16string font_;
  bool fontHeld_ = true;  // the empty font is held
};

void List(std::vector<int>& first, int pos) {
  if (first.size() < TLossReport::kListed) first.push_back(pos);
}

}  // namespace

std::optional<TLeftOut> LeftOutRule(const TJGdata& jg, const TEntNo& e) {
  std::optional<TLeftOut> rule = TLeftOut::NoRecord;
  VisitEntry(jg, e,
             [&](EntKind kind, const TEntAttr&, const auto& r) { rule = leftout::Rule(kind, r); });
  return rule;
}

bool TextsHeldBy(const TJGdata& jg, const TEntNo& e) {
  TextsHeld held(jg.OutputEncoding() == TFileEncoding::Utf8);
  bool ok = true;
  VisitEntry(jg, e, [&](EntKind, const TEntAttr&, const auto& r) { ok = held(r); });
  return ok;
}

std::string_view LeftOutName(TLeftOut rule) {
  static constexpr std::string_view kNames[kLeftOutRules] = {
      "NonFinite",   "BlockReference", "NoRecord",    "LineShape",   "CircleShape",
      "ArcShape",    "TextShape",      "DimShape",    "Solid2Shape", "Solid3Shape",
      "Solid4Shape", "SolidCShape",    "SolidEShape", "RingShape"};
  const int i = static_cast<int>(rule);
  return i >= 0 && i < kLeftOutRules ? kNames[i] : std::string_view();
}

std::string LossText(const TLossReport& losses) {
  if (losses.Lossless()) return {};
  const int blocks = losses.Count(TLeftOut::BlockReference);
  if (losses.leftOut == blocks && losses.textsNotHeld == 0)
    return std::to_string(blocks) + " block references cannot be written back";
  std::string text = std::to_string(losses.leftOut) + " entities would not come back";
  for (int r = 0; r < kLeftOutRules; ++r) {
    const auto rule = static_cast<TLeftOut>(r);
    if (losses.Count(rule) > 0)
      text += ", " + std::to_string(losses.Count(rule)) + " " + std::string(LeftOutName(rule));
  }
  return text + "; " + std::to_string(losses.textsNotHeld) + " texts would lose characters";
}

int TLossReport::Count(int kind, TLeftOut rule) const {
  const int i = static_cast<int>(rule);
  if (kind < 0 || kind >= static_cast<int>(byKindAndRule.size()) || i < 0 || i >= kLeftOutRules)
    return 0;
  return byKindAndRule[static_cast<std::size_t>(kind)][static_cast<std::size_t>(i)];
}

int TLossReport::Count(TLeftOut rule) const {
  int n = 0;
  for (int kind = 0; kind < static_cast<int>(byKindAndRule.size()); ++kind) n += Count(kind, rule);
  return n;
}

TFates FindFates(const TJGdata& jg) {
  // Each array in one tight loop of its kind.
  TextsHeld held(jg.OutputEncoding() == TFileEncoding::Utf8);
  TFates fates;
  ForEachArray(jg, [&](EntKind kind, const auto& array, int count) {
    const auto records = entities_detail::FirstN(array, count);
    auto& f = fates.byKind_[static_cast<std::size_t>(kind)];
    f.resize(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
      if (const std::optional<TLeftOut> rule = leftout::Rule(kind, records[i])) {
        f[i] = static_cast<std::uint8_t>(1 + static_cast<int>(*rule));
      } else if (!held(records[i])) {
        f[i] = TFates::kNotHeld;
      }
    }
  });
  return fates;
}

TLossReport CountLosses(const TJGdata& jg, const TFates& fates) {
  TLossReport report;
  const auto order = ReadingOrder(jg);
  for (std::size_t i = 0; i < order.size(); ++i) {
    const TEntNo e = order[i];
    const std::uint8_t what = fates.Of(e);
    if (what == TFates::kComesBack) continue;
    const int pos = static_cast<int>(i);
    if (what == TFates::kNotHeld) {
      ++report.textsNotHeld;
      List(report.firstTextsNotHeld, pos);
    } else {
      const bool known = e.yn >= kLine && e.yn <= kSolidG;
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
