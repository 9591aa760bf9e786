// The attributes each kind carries in the model, by name, beside the geometry numbers and
// texts of <vorn/Fields.h>: every TEntAttr field of every attribute set of the record (a
// dimension has three: its own, its line's and its text's), named as vorn-cli dump names them,
// with whether the writer writes it for the kind. A tool reads and sets them by name; a value
// the writer does not write cannot be set, since nothing of it would come back.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <tuple>

#include "Gaibu.h"

namespace vorn {

// A field of TEntAttr: its name in the JSON form and its member.
struct TAttrField {
  std::string_view name;
  int TEntAttr::*member;
};

// The fields of TEntAttr in declaration order, as every record's attribute set holds them.
inline constexpr std::tuple kAttrFields{
    TAttrField{"IPNo", &TEntAttr::IPNo}, TAttrField{"LGrp", &TEntAttr::LGrp},
    TAttrField{"Lay", &TEntAttr::Lay},   TAttrField{"Col", &TEntAttr::Col},
    TAttrField{"Ltp", &TEntAttr::Ltp},   TAttrField{"Wid", &TEntAttr::Wid},
    TAttrField{"Attr", &TEntAttr::Attr}};

// One attribute of a kind.
struct TAttributeInfo {
  // "att.Col"; a dimension's line's "lin.att.Col" and text's "txt.att.Col"; a text's
  // "txt.att.Col", as the JSON form nests a text's record. A NUL follows the text.
  std::string_view name;
  int part = 0;             // the attribute set: 0 the record's own, 1.. the parts in order
  int TEntAttr::*member{};  // its field in that set
  // The writer writes it for the kind. A point number never; a width only in a file with
  // width lines (WidF), a text's colour only with the free size kind 0.
  bool written = false;
};

// The attributes of a kind code (kLine .. kSolidG): the record's own set and then each part's,
// each with the fields of kAttrFields in their order. Empty for a code that names no kind. The
// tables are built on the first call (which may throw std::bad_alloc) and stay for the life of
// the program.
std::span<const TAttributeInfo> KindAttributes(int kind);

// The attribute of a kind by its name; null when the kind has none of that name.
const TAttributeInfo* FindAttribute(int kind, std::string_view name);

// The attribute of the entry at position pos of the reading order (from 0); nullopt when pos
// names no stored record or its kind has no attribute of that name.
std::optional<int> EntryAttribute(const TJGdata& jg, int pos, std::string_view name);

enum class TAttributeSet : int {
  Set,          // the value is set
  NoEntry,      // the position names no stored record: nothing changed
  NoAttribute,  // the kind has no attribute of that name: nothing changed
  Layer,        // a layer group or layer outside 0..15 (LayerNumber): nothing changed
  NotWritten,   // the writer does not write the attribute for the kind, and the value is not
                // the one it has: nothing changed
};

struct TAttributeSetting {
  TAttributeSet status = TAttributeSet::Set;
  const TAttributeInfo* attribute = nullptr;  // the attribute refused (Layer, NotWritten)
};

// Sets the attribute named of the entry at pos to value. Setting the value it has is always
// allowed, so that what EntryAttribute gives can be set back as it stands.
TAttributeSetting SetEntryAttribute(TJGdata& jg, int pos, std::string_view name, int value);

// Sets the record's own attribute set (a dimension's own, not its line's or text's) of the
// entry at pos, as SetEntryAttribute sets each field that changes: nothing changes when one is
// refused, the first in the order of kAttrFields.
TAttributeSetting SetEntryAttributes(TJGdata& jg, int pos, const TEntAttr& att);

}  // namespace vorn
