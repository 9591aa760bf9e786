// What a write-back of the model will not bring back: the entries that the writer's rules leave
// out, and the texts whose characters the file cannot hold. A tool asks before it writes, since
// the host deletes the selection it handed over and draws only what comes back.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Gaibu.h"

namespace vorn {

// Why an entry of the reading order is left out. The shape rules carry the names of the
// writer's rules: an entry that breaks one has a degenerate shape (a line of no length, a
// circle of no radius, a text of blanks ...) and draws nothing.
enum class TLeftOut : int {
  NonFinite,       // a number of its geometry is a NaN or an infinity
  BlockReference,  // the file cannot carry block references back
  NoRecord,        // the entry names no stored record (a damaged reading order)
  LineShape,       // a line whose ends coincide
  CircleShape,     // a circle without a radius
  ArcShape,        // an arc without a radius or a ratio
  TextShape,       // a text without a direction, or with nothing but blanks to show
  DimShape,        // a dimension without a line or a text direction, or too long to show
  Solid2Shape,     // a two-corner solid whose corners coincide
  Solid3Shape,     // a three-corner solid with two corners that coincide
  Solid4Shape,     // a four-corner solid that collapses
  SolidCShape,     // an "sc" solid without a radius or a ratio, or with an unknown code
  SolidEShape,     // an "se" solid without a radius or a ratio, or with an unknown code
  RingShape,       // an "so" or "sg" ring without a radius, a ratio or a narrower inner radius
};
inline constexpr int kLeftOutRules = static_cast<int>(TLeftOut::RingShape) + 1;

// The name of a rule: "NonFinite", "BlockReference", "LineShape" ...; empty for no rule.
std::string_view LeftOutName(TLeftOut rule);

struct TLossReport {
  static constexpr std::size_t kListed = 10;  // entry positions listed of each loss

  // Entries of the reading order that will not come back, block references included.
  int leftOut = 0;
  // The same, counted by kind code (1..15; slot 0 for an entry of no known kind) and rule.
  std::array<std::array<int, kLeftOutRules>, 16> byKindAndRule{};
  std::vector<int> firstLeftOut;  // their positions in the reading order (from 0), the first
                                  // kListed
  // Texts and dimensions whose content or font holds a character that the file's encoding
  // cannot hold, or a control character, which no line of the file can carry: they come back
  // with other characters.
  int textsNotHeld = 0;
  std::vector<int> firstTextsNotHeld;  // their positions, the first kListed

  // Left out by the rule, of the kind or of every kind.
  int Count(int kind, TLeftOut rule) const;
  int Count(TLeftOut rule) const;
  // Nothing is lost: every entry comes back as it stands.
  bool Lossless() const { return leftOut == 0 && textsNotHeld == 0; }
};

// The losses in one line of English for a tool's user, "" when there is none: "2 block
// references are left out of the output, and 1 entity by LineShape, 2 entities by NonFinite;
// 1 text loses characters that the output's encoding cannot hold" (block references first,
// then every rule that counts in the order of TLeftOut).
std::string LossText(const TLossReport& losses);

// The rule by which a write-back leaves the entry out, or nullopt when it comes back. The
// texts of an entry that comes back may still lose characters (TLossReport::textsNotHeld).
std::optional<TLeftOut> LeftOutRule(const TJGdata& jg, const TEntNo& e);

// Whether the file's encoding holds every character of the entry's texts (its content and
// font, a dimension's text's); true for an entry without texts.
bool TextsHeldBy(const TJGdata& jg, const TEntNo& e);

// Whether the file jg writes (its encoding is jg's: UTF-8, else the ANSI code page) can hold
// text: the position (in UTF-16 code units) of the first character it cannot hold, a control
// character included, or nullopt when it holds them all. A tool asks before it sets a text, as
// the host's own table answers, which differs from other converters' for a few characters.
std::optional<std::size_t> FirstNotHeld(const TJGdata& jg, std::u16string_view text);

// What writing the model back will lose, found without writing: neither the output buffer nor
// any file is touched. The file's encoding is the model's (MojiCode: UTF-8, else the ANSI code
// page).
TLossReport FindLosses(const TJGdata& jg);

}  // namespace vorn
