// Splitting comma texts into fields: commas or blanks separate fields, double quotes group them.
#include <vorn/MyFunc.h>

#include <new>
#include <string>
#include <utility>
#include <vector>

namespace vorn {
namespace {

// Any code unit from U+0001 to U+0020; U+0000 ends the text before blanks are looked at.
bool IsBlank(char16_t c) {
  return c <= u' ';
}

// Hands each field of s, in order, to store(field); stops early when store returns false.
template <typename Store>
void ScanFields(std::u16string_view s, Store store) {
  s = s.substr(0, s.find(u'\0'));
  size_t i = 0;
  const auto skipBlanks = [&] {
    while (i < s.size() && IsBlank(s[i])) ++i;
  };
  skipBlanks();
  while (i < s.size()) {
    std::u16string field;
    if (s[i] == u'"') {
      // Runs to the first quote that is not doubled, or to the end when none closes it.
      for (++i; i < s.size(); ++i) {
        if (s[i] != u'"') {
          field += s[i];
        } else if (i + 1 < s.size() && s[i + 1] == u'"') {
          field += u'"';
          ++i;
        } else {
          ++i;
          break;
        }
      }
    } else {
      const size_t start = i;
      while (i < s.size() && !IsBlank(s[i]) && s[i] != u',') ++i;
      field = s.substr(start, i - start);
    }
    if (!store(std::move(field))) return;
    skipBlanks();
    if (i < s.size() && s[i] == u',') {
      // Only a comma that ends the text opens one more, empty, field here; any other
      // comma's field is found by the next turn of the loop.
      if (i + 1 == s.size() && !store(std::u16string())) return;
      ++i;
      skipBlanks();
    }
  }
}

}  // namespace

std::vector<std::u16string> SplitFields(std::u16string_view s) {
  std::vector<std::u16string> fields;
  try {
    ScanFields(s, [&](std::u16string&& field) {
      fields.push_back(std::move(field));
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
    ScanFields(s, [&](std::u16string&& field) {
      fields[stored++] = std::move(field);
      return stored <= highIndex;
    });
  } catch (const std::bad_alloc&) {
    return -1;
  }
  return stored;
}

}  // namespace vorn
