// Storing a new entity record, shared by the reader and the append operations.
#pragma once

#include <vorn/Gaibu.h>

#include <vector>

namespace vorn {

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
