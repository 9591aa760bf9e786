// The words of the exchange file's commands, stated once: the reader knows a line by them and
// the writer begins its lines with them, so a word or a flag bit cannot mean one thing on the
// way in and another on the way out. Internal to the library.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace vorn::words {

// ---- Header lines: the drawing's settings.
inline constexpr std::u16string_view kFileName = u"file=";       // anywhere in the first token
inline constexpr std::u16string_view kAxisAngle = u"hk";         // Jikukaku
inline constexpr std::u16string_view kGroupScales = u"hs";       // LGrpScale
inline constexpr std::u16string_view kSheetSize = u"hzs";        // ZumenXsize, ZumenYsize
inline constexpr std::u16string_view kSizeWidths = u"hcw";       // MjsW of the size table
inline constexpr std::u16string_view kSizeHeights = u"hch";      // MjsH of the size table
inline constexpr std::u16string_view kSizeSpacings = u"hcd";     // MjsD of the size table
inline constexpr std::u16string_view kSizeColours = u"hcc";      // MjsC of the size table
inline constexpr std::u16string_view kRealSize = u"bz";          // Zusun
inline constexpr std::u16string_view kArea = u"hn";              // AreaX1 .. AreaY2
inline constexpr std::u16string_view kColourTable = u"hrgb";     // RGB
inline constexpr std::u16string_view kIndicatedPoint = u"hp";    // IPoints
inline constexpr std::u16string_view kNextPointNumber = u"hhp";  // w_IPNo
// The first line of the tool's output, and the one line of an empty output; both set nothing.
inline constexpr std::u16string_view kOutputStart = u"hd";
inline constexpr std::u16string_view kEmptyOutput = u"hq";
// A comment line of the output: the word directly followed by its text.
inline constexpr std::u16string_view kComment = u"h#";

// ---- Attribute lines: the word directly followed by its value.
inline constexpr std::u16string_view kLayerGroupName = u"lgn";
inline constexpr std::u16string_view kLayerName = u"lyn";
inline constexpr std::u16string_view kLayerGroup = u"lg";
inline constexpr std::u16string_view kLayer = u"ly";
inline constexpr std::u16string_view kPenColour = u"lc";
inline constexpr std::u16string_view kLineType = u"lt";
inline constexpr std::u16string_view kLineWidth = u"lw";
inline constexpr std::u16string_view kTextSize = u"cn";
inline constexpr std::u16string_view kBasePoint = u"cc";
inline constexpr std::u16string_view kPointColour = u"pn";
// The font as the reader's first token holds it. The writer puts a double quote between "cn"
// and "$": the tokenizer drops it and keeps a name with blanks whole in the first token.
inline constexpr std::u16string_view kFont = u"cn$";
inline constexpr std::u16string_view kFontWritten = u"cn\"$";

// ---- Flag lines: each sets its bit of Attr for the next entity only.
struct FlagWord {
  std::u16string_view word;
  int bit;
};
inline constexpr std::array<FlagWord, 5> kFlags = {
    {{u"z1", 1}, {u"z2", 2}, {u"z3", 4}, {u"z4", 8}, {u"z5", 16}}};

// ---- Entity lines: the word, a blank, then the fields (a line has no word: four numbers).
inline constexpr std::u16string_view kPolyline = u"pl";    // opens a polyline group
inline constexpr std::u16string_view kGroupEnd = u"#";     // closes a polyline group
inline constexpr std::u16string_view kDimension = u"msg";  // its line and its "cs" text follow
inline constexpr std::u16string_view kCircle = u"ci";      // a circle, or with more fields an arc
inline constexpr std::u16string_view kPoint = u"pt";       // a point, or with more fields a mark
inline constexpr std::u16string_view kBlock = u"BL";
inline constexpr std::u16string_view kSolid = u"sl";  // two, three or four corners
inline constexpr std::u16string_view kSolidC = u"sc";
inline constexpr std::u16string_view kSolidE = u"se";
inline constexpr std::u16string_view kSolidO = u"so";
inline constexpr std::u16string_view kSolidG = u"sg";

// The words of the text kinds 0..9.
inline constexpr std::array<std::u16string_view, 10> kTextWords = {
    u"ch", u"cv", u"cs", u"cr", u"co", u"cp", u"ct", u"ck", u"cz", u"c2"};

// The text of a dimension is a text of this kind, written and read with its word.
inline constexpr int kDimTextKind = 2;
inline constexpr std::u16string_view kDimText = kTextWords[kDimTextKind];

// The text kind a word names, or -1 when it names none.
constexpr int TextKind(std::u16string_view word) {
  for (std::size_t k = 0; k < kTextWords.size(); ++k) {
    if (word == kTextWords[k]) return static_cast<int>(k);
  }
  return -1;
}

}  // namespace vorn::words
