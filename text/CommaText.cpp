// Splitting comma texts into fields: commas or blanks separate fields, double quotes group them.
#include "CommaText.h"

#include <vorn/MyFunc.h>

#include <new>
#include <string>
#include <vector>

namespace vorn {

std::vector<std::u16string> SplitFields(std::u16string_view s) {
  std::vector<std::u16string> fields;
  try {
    std::u16string scratch;
    ScanFields(s, scratch, [&](std::u16string_view field) {
      fields.emplace_back(field);
      return true;
    });
  } catch (const std::bad_alloc&) {
    // Without memory for more, the fields found so far are all there is to give.
  }
  return fields;
}

int SplitComma(std::u16string_view s, std::u16string* fields, int highIndex) {
  if (fields == nullptr || highIndex < 0) return 0;
  int stored = 0;
  try {
    std::u16string scratch;
    ScanFields(s, scratch, [&](std::u16string_view field) {
      fields[stored++] = field;
      return stored <= highIndex;
    });
  } catch (const std::bad_alloc&) {
    return -1;
  }
  return stored;
}

}  // namespace vorn
