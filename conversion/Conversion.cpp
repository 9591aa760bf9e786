// The metres-to-millimetres rule of the 2.5D texts and the listing, preview and conversion
// pass built on it.
#include <vorn/Conversion.h>
#include <vorn/Entities.h>
#include <vorn/MyFunc.h>

#include <algorithm>
#include <cstddef>
#include <utility>

#include "CommaText.h"
#include "NumberText.h"

namespace vorn {

namespace {

enum class LetterClass { Plain, VH, DT, G };

LetterClass ClassOf(char16_t letter) {
  switch (letter) {
    case u'V':
    case u'v':
    case u'H':
    case u'h':
      return LetterClass::VH;
    case u'D':
    case u'd':
    case u'T':
    case u't':
      return LetterClass::DT;
    case u'G':
    case u'g':
      return LetterClass::G;
    default:
      return LetterClass::Plain;
  }
}

// Whether field k of a text of the class is multiplied by 1000; the others are copied. Without
// a closing letter some fields are; V and H keep only width and height, D and T multiply three,
// G one.
bool Multiplies(LetterClass cls, std::size_t k) {
  switch (cls) {
    case LetterClass::Plain:
      return k <= 1 || (k >= 3 && k <= 6) || k == 8 || k == 9;
    case LetterClass::VH:
      return true;
    case LetterClass::DT:
      return k <= 2;
    case LetterClass::G:
      return k == 0;
  }
  return false;
}

}  // namespace

std::u16string ConvertText(std::u16string_view s) {
  // The closing letter is the last unit that DelSpace(s) keeps; without one, s is blank.
  const auto last = std::find_if_not(s.rbegin(), s.rend(), IsSpaceUnit);
  if (last == s.rend()) return std::u16string(s);
  const char16_t letter = *last;
  const LetterClass cls = ClassOf(letter);

  // The result is built as it goes: each field without its spaces, multiplied by 1000 or
  // copied, after a comma from the second on. A field is written once the next one is found,
  // since only the last loses the closing letter.
  std::u16string result;
  result.reserve(s.size() + 16);
  const auto write = [&](std::size_t k, std::u16string_view field) {
    if (cls == LetterClass::VH && k > 1) return;  // only width and height are kept
    if (k > 0) result += u',';
    if (Multiplies(cls, k)) {
      AppendDblStr(result, ValDbl(field) * 1000.0);
    } else {
      result += field;
    }
  };
  std::u16string scratch;  // the rare field that is no run of s
  std::u16string_view held;
  std::size_t count = 0;
  ScanFields(s, scratch, [&](std::u16string_view field) {
    if (count > 0) write(count - 1, held);
    held = DelSpaceView(field, s, scratch);
    ++count;
    return true;
  });
  // Only a NUL before every visible character leaves no field; there is nothing to convert.
  if (count == 0) return std::u16string(s);
  // The closing letter ends the last field.
  if (cls != LetterClass::Plain && !held.empty()) held.remove_suffix(1);
  write(count - 1, held);
  // The second field of a depth or thickness is always written; an absent one reads as 0.
  if (cls == LetterClass::DT && count == 1) write(1, u"");
  if (cls != LetterClass::Plain) result += letter;
  return result;
}

bool Is25DText(const TEntText& t) {
  return t.no == 9 && !IsBlank(t.st);
}

std::vector<std::u16string> ListTexts(const TJGdata& jg) {
  std::vector<std::u16string> items;
  for (const TEntText& t : Records<kText>(jg)) {
    if (Is25DText(t)) items.push_back(t.st);
  }
  return items;
}

std::size_t CountTexts(const TJGdata& jg) {
  const auto texts = Records<kText>(jg);
  return static_cast<std::size_t>(std::count_if(texts.begin(), texts.end(), Is25DText));
}

std::vector<std::u16string> PreviewTexts(const std::vector<std::u16string>& items,
                                         const std::vector<bool>& selected) {
  std::vector<std::u16string> preview;
  preview.reserve(items.size());
  for (std::size_t k = 0; k < items.size(); ++k) {
    std::u16string text = k < selected.size() && selected[k] ? ConvertText(items[k]) : items[k];
    // A list box item must show something, even for an empty text.
    if (text.empty()) text.push_back(u'\u3000');
    preview.push_back(std::move(text));
  }
  return preview;
}

void ConvertSelected(TJGdata& jg, const std::vector<bool>& selected) {
  std::size_t k = 0;
  for (TEntText& t : Records<kText>(jg)) {
    if (!Is25DText(t)) continue;
    if (k < selected.size() && selected[k]) t.st = ConvertText(t.st);
    ++k;
  }
}

std::u16string_view OkRefusal(std::size_t listed, const std::vector<bool>& selected) {
  if (listed == 0) return kNoTexts;
  const auto flags =
      selected.begin() + static_cast<std::ptrdiff_t>(std::min(listed, selected.size()));
  if (std::find(selected.begin(), flags, true) == flags) return kNothingSelected;
  return {};
}

WriteBackReport ConvertAndWrite(TJGdata& jg, const std::vector<bool>& selected,
                                const WriteBackOptions& options) {
  ConvertSelected(jg, selected);
  return WriteEntities(jg, options);
}

}  // namespace vorn
