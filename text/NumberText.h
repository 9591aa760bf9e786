// Number texts of the library's own: numbers read with their verdict, and numbers written
// straight into a longer text, for writers that build lines. Internal to the library.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorn {

// ValInt and ValDbl telling a text they do not accept (nullopt) from one that reads as 0.
std::optional<int> ReadInt(std::u16string_view s);
std::optional<double> ReadDbl(std::u16string_view s);

// Appends DblStr(v) to out.
void AppendDblStr(std::u16string& out, double v);

}  // namespace vorn
