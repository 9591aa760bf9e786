// What a write-back of the model brings back other than it stands: the values the writer
// brings into the forms the file can hold. Every entry that comes back (see <vorn/Losses.h>
// for those that do not) comes back with every value the file carries for its kind, but the
// ones a change names. A tool asks before it writes, since the host deletes the selection it
// handed over and draws what comes back.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Gaibu.h"

namespace vorn {

// How the lines of a polyline (curve number above 0) are written back.
enum class TPolylines : int {
  // In their place in the reading order, each run of them as one group ("pl" ... "#"): the
  // file reads back with the same groups. Lines of one curve that do not stand together, or
  // that differ in layer, pen colour, line type or width, come back as several groups.
  InPlace = 0,
  // One group for each curve number, after every other entity and ordered by curve number
  // (S_EntAllp): the order of the file changes.
  AtTheEnd = 1,
  // Every line on its own in reading order (S_EntAll): the groups are gone.
  Apart = 2,
};

// Why a value comes back different: one rule for each form the writer brings a value into.
enum class TChange : int {
  SizeKind,        // a text size kind outside 0..10 comes back as the current one
  Font,            // an empty font or "<>" comes back as the current font
  Flags,           // flag bits other than those of "z1" .. "z5" are dropped; "z4" gives way to "z5"
  MarkScale,       // a mark's scale of zero comes back as 1
  MarkCode,        // a mark code outside -7..11 comes back as -3
  Width,           // a width outside 0..30000 comes back as 0, and -1 as the current width
  WidthUnwritten,  // the file has no width lines: every width comes back as 0
  BasePoint,       // a text base point outside 0..8 comes back as 0
  SolidColour,     // a solid colour value outside 0..0xFFFFFF comes back as 0
  TextKind,        // a text kind outside 0..9 comes back as 0 ("ch")
  DimText,         // a dimension with a blank text comes back showing the length of its line
  Polyline,        // a polyline comes back as several groups or apart ("CrvNo": the group
                   // it comes back in, 0 for none), or after the rest ("position": where it
                   // stands among the entries written)
  PointNumber,     // an "hhp" point number is not written: it comes back as 0
  Layer,           // a layer group or layer outside 0..15 comes back on another one
  SolidCorners,    // a four-corner solid with two corners that coincide comes back with three
};
inline constexpr int kChangeRules = static_cast<int>(TChange::SolidCorners) + 1;

// The name of a rule: "SizeKind", "Font", ...; empty for no rule.
std::string_view ChangeName(TChange rule);

// One value that comes back different.
struct TChangeAt {
  int pos = 0;   // the entry's position in the reading order, from 0
  int kind = 0;  // its kind code
  TChange rule = TChange::SizeKind;
  std::string field;   // the field as vorn-cli dump names it: "att.Wid", "txt.cn", "bai" ...
  std::string before;  // the value as it stands, and as it comes back, as text (UTF-8):
  std::string after;   // numbers as DblStr or IntStr writes them, texts as they are
};

struct TChangeReport {
  static constexpr std::size_t kListed = 10;  // changes listed

  int changed = 0;                         // entries with at least one value that changes
  std::array<int, kChangeRules> byRule{};  // values that change, by rule
  std::vector<TChangeAt> first;            // the first kListed changes, in reading order

  int Count(TChange rule) const;
  // Every value comes back as it stands.
  bool Unchanged() const { return changed == 0; }
};

// Calls each(field, value) for every value the file carries for the entry e, in the order
// vorn-cli dump gives them: the field as dump names it ("att.LGrp", "lin.att.Col", "txt.st"
// ...), the value as the file holds it (numbers in fifteen significant digits, texts in UTF-8).
// A write-back writes them and a read gives them back, but those a change names: two entries
// are the same drawing when their kinds and these agree. What it does not call for the file
// does not carry: a point number, a curve number (the file carries the groups, not their
// numbers), a block reference, a text's line type and width and a point's line type, the sizes
// and colour of a text of a size kind of the table, a width where the file has no width lines
// (WidF), a solid's colour value under another pen colour than 10, and a dimension's own
// colour, line type and width (its line's are drawn) and its text's kind.
void ForEachCarried(
    const TJGdata& jg, const TEntNo& e,
    const std::function<void(std::string_view field, const std::string& value)>& each);

// Whether back, the model read from a file jg's write-back wrote (with the polylines as given),
// is jg as the report said it would come back: every entry that is not left out, in the order
// written, of its kind, with every value the file carries (ForEachCarried) as jg holds it but
// those a change names and the texts of an entry whose characters the encoding cannot hold.
// Empty when it is; else the first difference, as "entry 3 (Text): txt.cn 5 -> 1".
std::string WrittenBackDifference(const TJGdata& jg, const TJGdata& back,
                                  TPolylines polylines = TPolylines::InPlace);

// The changes in one line of English for a tool's user, "" when there is none: "2 values come
// back different in 2 entities: 1 by SizeKind, 1 by Font" (every rule that counts, in the
// order of TChange).
std::string ChangeText(const TChangeReport& changes);

// Calls each(change) for every value of every entry that comes back different, in reading
// order; an entry that does not come back at all (a loss) has none. Nothing is written.
void ForEachChange(const TJGdata& jg, TPolylines polylines,
                   const std::function<void(const TChangeAt&)>& each);

// The changes of a write-back with the polylines written as given, found without writing.
TChangeReport FindChanges(const TJGdata& jg, TPolylines polylines = TPolylines::InPlace);

}  // namespace vorn
