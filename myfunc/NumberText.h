// Number texts written straight into a longer text, for writers that build lines. Internal
// to the library.
#pragma once

#include <string>

namespace vorn {

// Appends DblStr(v) to out.
void AppendDblStr(std::u16string& out, double v);

}  // namespace vorn
