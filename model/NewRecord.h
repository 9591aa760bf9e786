// A new entity record: what an input line yields, and how the reader and the append operations
// store one.
#pragma once

#include <vorn/Gaibu.h>

#include <variant>
#include <vector>

namespace vorn {

// The record an entity line yields and the kind it is stored as (kSolidC and kSolidE share a
// record type, as do kSolidO and kSolidG); kind 0 when the line yields none.
struct TNewRecord {
  int kind = 0;
  std::variant<TEntLine, TEntCircle, TEntArc, TEntText, TEntPnt, TEntMark, TEntDim, TEntBlk,
               TEntSld2, TEntSld3, TEntSld4, TEntSldC, TEntSldD>
      record;
};

// Enters a new record of the given kind in the reading order, appends it by the growth rule
// and stamps it with the pending attributes. The reference stays valid until the array
// grows again.
template <class T>
T& NewRecord(TJGdata& jg, int kind, std::vector<T>& a, int& n) {
  jg.SetEntNo(kind, n);
  T& r = GrowAppend(a, n);
  jg.SetEntAttr(r.att);
  return r;
}

// Base point, size kind, sizes, text colour and font of a new text from the pending values;
// a size kind 1..10 takes its sizes and colour from the text size table.
void TakeTextSettings(const TJGstate& s, TEntText& t);

}  // namespace vorn
