// Text and number helpers shared by the model, the reader, the writer and the window.
// Texts are UTF-16; every position and length counts UTF-16 code units, 0-based.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorn {

// Decimal (or "$", "x", "0x" hexadecimal) 32-bit integer; 0 for anything not accepted.
int ValInt(std::u16string_view s);
// Plain decimal, "-" for negatives.
std::u16string IntStr(int v);
// Decimal number with a full stop as the only separator; 0 for anything not accepted.
double ValDbl(std::u16string_view s);
// General format, 15 significant digits, always a full stop; "INF", "-INF", "NAN".
std::u16string DblStr(double v);
// Rounds |v| to `decimals` places (mode 0 cut, 1 up from a tenth, else half away), sign kept.
double RoundDec(int decimals, int mode, double v);
double PointDist(double x1, double y1, double x2, double y2);

int TextLen(std::u16string_view s);
// The single code unit at index i; the caller keeps i inside the text.
std::u16string CharAt(std::u16string_view s, int i);
// Position of the first occurrence of piece in s; -1 when absent or either is empty.
int FindStr(std::u16string_view piece, std::u16string_view s);
std::u16string CopyFrom(std::u16string_view s, int start);
std::u16string CopyStr(std::u16string_view s, int start, int count);
// s without full-width spaces, spaces and control code units (anywhere in the text).
std::u16string DelSpace(std::u16string_view s);
// DelSpace(s) is empty: s holds nothing but full-width spaces, spaces and control code units.
bool IsBlank(std::u16string_view s);
// Printable ASCII or half-width katakana; false for an empty text.
bool IsHalfWidth(std::u16string_view c);
// 1 high surrogate, 2 low surrogate, 0 otherwise, for the first code unit of s (not empty).
int SurrogateKind(std::u16string_view s);

// Every field of a comma text (commas or blanks separate fields, quotes group them).
std::vector<std::u16string> SplitFields(std::u16string_view s);
// Stores fields 0..highIndex of s into fields[0..highIndex] and returns how many were
// stored (never more than highIndex + 1), or -1 when the split ran out of memory.
int SplitComma(std::u16string_view s, std::u16string* fields, int highIndex);

bool FileExist(const std::u16string& fn);
bool FileDelete(const std::u16string& fn);
// The Escape key is held down at this moment.
bool EscPressed();
// red + 256 * green + 65536 * blue in wrapping 32-bit arithmetic.
int ColorRGB(int r, int g, int b);

}  // namespace vorn
