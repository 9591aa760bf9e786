// The dispatch of an input line on its first token, with the header and attribute commands.
// The table of commands reads top to bottom in the order they are tried.
#include "ReadLine.h"

#include <vorn/Entities.h>
#include <vorn/MyFunc.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <type_traits>

#include "CommandWords.h"
#include "ReadEntityLines.h"
#include "Rules.h"

namespace vorn {

namespace {

using input::Line;

// A command: what its line does to the state.
using Act = void (*)(TJGstate& s, Line& l);
// The record an entity command yields into l.out, from the state before the command acts.
using Yield = void (*)(const TJGstate& s, Line& l);

// Where a command's value begins in its first token: right after its word.
constexpr int After(std::u16string_view word) {
  return static_cast<int>(word.size());
}

// The integer that follows the word in the first token: "lc5" gives 5.
int ValueAfter(const Tokens& t, std::u16string_view word) {
  return ValInt(CopyFrom(t[0], After(word)));
}

// The single character after the word in t0 read as one hexadecimal digit; 0 otherwise.
int HexDigitAfter(std::u16string_view t0, std::u16string_view word) {
  if (word.size() >= t0.size()) return 0;
  const int v = ValInt(u"$" + CharAt(t0, After(word)));
  return v >= 0 && v <= 15 ? v : 0;
}

// A name made of t0 after the word and the further tokens, each after one blank.
std::u16string NameOf(const Tokens& t, std::u16string_view word) {
  std::u16string name = CopyFrom(t[0], After(word));
  for (int k = 1; k < t.n(); ++k) name.append(u" ").append(t[k]);
  return name;
}

// The value of an attribute command: the pending field takes it, and the first command of the
// attribute also gives the host's current value. Every such command ends a polyline.
void Attribute(TJGstate& s, bool& first, int& current, int& pending, int v) {
  if (first) current = v;
  first = false;
  pending = v;
  s.w_CrvFl = false;
}

// Reads tokens 1..count into a table through set(k, token).
template <class Set>
void ForTokens(const Tokens& t, int count, Set set) {
  for (int k = 1; k <= count; ++k) set(k, t[k]);
}

// One of the four rows of the text size table: field F of every kind 1..10.
template <auto F>
void SizeTable(TJGstate& s, Line& l) {
  ForTokens(l.t, 10, [&](int k, std::u16string_view v) {
    auto& field = s.Mojisyu[static_cast<std::size_t>(k)].*F;
    field = static_cast<std::remove_reference_t<decltype(field)>>(
        std::is_same_v<decltype(+field), int> ? ValInt(v) : ValDbl(v));
  });
}

void Colours(TJGstate& s, Line& l) {
  // Values past the 356 slots of the table are ignored.
  ForTokens(l.t, std::min(l.t.n() - 1, 356),
            [&](int k, auto v) { s.RGB[static_cast<std::size_t>(k)] = ValInt(v); });
}

void LayerGroup(TJGstate& s, Line& l) {
  Attribute(s, s.w_FlgLGrp, s.CurLGrp, s.w_LGrp, HexDigitAfter(l.t[0], words::kLayerGroup));
  if (l.t.n() >= 2) s.LGrpStat[static_cast<std::size_t>(s.w_LGrp)] = ValInt(l.t[1]);
}

void Layer(TJGstate& s, Line& l) {
  Attribute(s, s.w_FlgLay, s.CurLay, s.w_Lay, HexDigitAfter(l.t[0], words::kLayer));
  const int idx = LayerSlot(s.w_LGrp, s.w_Lay);
  if (l.t.n() >= 2 && idx >= 0) s.LayStat[static_cast<std::size_t>(idx)] = ValInt(l.t[1]);
}

void PenColour(TJGstate& s, Line& l) {
  Attribute(s, s.w_FlgCol, s.CurCol, s.w_Col, ValueAfter(l.t, words::kPenColour));
  // Colour 10 carries the solid colour value as its second token.
  if (s.w_Col == 10 && l.t.n() >= 2) s.w_SlCol = ValInt(l.t[1]);
}

void Font(TJGstate& s, Line& l) {
  std::u16string f = CopyFrom(l.t[0], After(words::kFont));
  if (s.CurFont.empty()) s.CurFont = f;
  s.w_Font = std::move(f);
  s.w_CrvFl = false;
}

void TextSize(TJGstate& s, Line& l) {
  const Tokens& t = l.t;
  const bool first = s.w_FlgMjs;
  Attribute(s, s.w_FlgMjs, s.CurMjs, s.w_Mjs, ValueAfter(t, words::kTextSize));
  // With kind 0 and four further numbers, the free size; with fewer it keeps its values.
  if (s.w_Mjs != 0 || t.n() < 5) return;
  s.w_MjsW = ValDbl(t[1]), s.w_MjsH = ValDbl(t[2]), s.w_MjsD = ValDbl(t[3]);
  s.w_MjsC = ValInt(t[4]);
  if (!first) return;
  s.CurMjsW = s.w_MjsW, s.CurMjsH = s.w_MjsH, s.CurMjsD = s.w_MjsD, s.CurMjsC = s.w_MjsC;
}

void IndicatedPoint(TJGstate& s, Line& l) {
  const std::u16string_view t0 = l.t[0];
  const int from = After(words::kIndicatedPoint);
  std::u16string num = CopyFrom(t0, from);
  int sta = 0;
  static constexpr std::u16string_view kSuffixes[] = {u"-", u"ln", u"ci", u"ch"};
  for (int k = 0; k < 4; ++k) {
    if (const int p = FindStr(kSuffixes[k], t0); p >= 0) {
      num = CopyStr(t0, from, p - from);
      sta = k + 1;
    }
  }
  const int idx = ValInt(num);
  if (idx < 1 || idx > 99) return;
  s.IPoints[static_cast<std::size_t>(idx)] = TIndPoint{true, ValDbl(l.t[1]), ValDbl(l.t[2]), sta};
  ++s.IPointN;
}

void NextEntityPointNumber(TJGstate& s, Line& l) {
  const std::u16string_view t0 = l.t[0];
  const int from = After(words::kNextPointNumber);
  int len = TextLen(t0);
  for (std::u16string_view suffix : {u"ln", u"ci", u"ch"}) {
    if (const int p = FindStr(suffix, t0); p >= from) len = p - from;
  }
  s.w_IPNo = ValInt(CopyStr(t0, from, len));
}

// A flag line: the bit of its word, for the next entity.
template <std::size_t K>
void Flag(TJGstate& s, Line&) {
  s.w_Attr |= words::kFlags[K].bit;
}

// The state change of every entity command: the end of the entity, which consumes the pending
// marks. Its record comes first, from the row's Yield.
void EndEntity(TJGstate& s, Line&) {
  input::EndEntity(s);
}

// A text, or the text that completes a dimension when one is being read.
void TextOrDimension(const TJGstate& s, Line& l) {
  (l.t[0] == words::kDimText && s.w_DimFl ? input::Dimension : input::Text)(s, l);
}

// ---- The table

// How a row's word meets the first token: equal to it, at its start, or (texts) any of the
// words of the text kinds.
enum class Match : std::uint8_t { Exact, Prefix, TextWord };

struct Row {
  std::u16string_view word;
  Match match;
  int least, most;  // the token counts the row takes
  Act act;
  Yield yield = nullptr;  // entity commands only
};

constexpr int kAny = Tokens::kMax;
constexpr Match kExact = Match::Exact;
constexpr Match kPrefix = Match::Prefix;

// The rows in the order they are tried; the first that matches acts. A word whose token count
// does not fit falls through to the later rows. "file=" anywhere in the first token comes
// before them, and a line of four tokens that none takes after them.
// clang-format off
constexpr Row kRows[] = {
    {words::kAxisAngle, kExact, 2, kAny, [](TJGstate& s, Line& l) { s.Jikukaku = ValDbl(l.t[1]); }},
    {words::kGroupScales, kExact, 17, kAny, [](TJGstate& s, Line& l) {
       ForTokens(l.t, 16, [&](int k, auto v) {
         s.LGrpScale[static_cast<std::size_t>(k - 1)] = ValDbl(v);
       });
     }},
    {words::kSheetSize, kExact, 3, kAny, [](TJGstate& s, Line& l) {
       s.ZumenXsize = ValDbl(l.t[1]), s.ZumenYsize = ValDbl(l.t[2]);
     }},
    {words::kSizeWidths, kExact, 11, kAny, SizeTable<&TMojisyu::MjsW>},
    {words::kSizeHeights, kExact, 11, kAny, SizeTable<&TMojisyu::MjsH>},
    {words::kSizeSpacings, kExact, 11, kAny, SizeTable<&TMojisyu::MjsD>},
    {words::kSizeColours, kExact, 11, kAny, SizeTable<&TMojisyu::MjsC>},
    {words::kRealSize, kExact, 1, kAny, [](TJGstate& s, Line&) { s.Zusun = true; }},
    // Known lines that set nothing: the first line of the tool's output, and the one line of an
    // empty output, which files of the host carry too.
    {words::kOutputStart, kExact, 1, kAny, [](TJGstate&, Line&) {}},
    {words::kEmptyOutput, kExact, 1, kAny, [](TJGstate&, Line&) {}},
    {words::kArea, kExact, 5, kAny, [](TJGstate& s, Line& l) {
       s.AreaX1 = ValDbl(l.t[1]), s.AreaY1 = ValDbl(l.t[2]);
       s.AreaX2 = ValDbl(l.t[3]), s.AreaY2 = ValDbl(l.t[4]);
     }},
    {words::kColourTable, kExact, 9, kAny, Colours},
    {words::kLayerGroupName, kPrefix, 1, kAny, [](TJGstate& s, Line& l) {
       if (s.w_LGrp >= 0 && s.w_LGrp <= 15)
         s.LGrpName[static_cast<std::size_t>(s.w_LGrp)] = NameOf(l.t, words::kLayerGroupName);
     }},
    {words::kLayerName, kPrefix, 1, kAny, [](TJGstate& s, Line& l) {
       const int idx = LayerSlot(s.w_LGrp, s.w_Lay);
       if (idx >= 0) s.LayName[static_cast<std::size_t>(idx)] = NameOf(l.t, words::kLayerName);
     }},
    {words::kLayerGroup, kPrefix, 1, kAny, LayerGroup},
    {words::kLayer, kPrefix, 1, kAny, Layer},
    {words::kPenColour, kPrefix, 1, kAny, PenColour},
    {words::kLineType, kPrefix, 1, kAny, [](TJGstate& s, Line& l) {
       Attribute(s, s.w_FlgLtp, s.CurLtp, s.w_Ltp, ValueAfter(l.t, words::kLineType));
     }},
    {words::kLineWidth, kPrefix, 1, kAny, [](TJGstate& s, Line& l) {
       Attribute(s, s.w_FlgWid, s.CurWid, s.w_Wid, ValueAfter(l.t, words::kLineWidth));
       s.WidF = true;
     }},
    {words::kFont, kPrefix, 1, kAny, Font},
    {words::kTextSize, kPrefix, 1, kAny, TextSize},
    {words::kBasePoint, kPrefix, 1, kAny, [](TJGstate& s, Line& l) {
       const std::u16string_view t0 = l.t[0];
       const int at = After(words::kBasePoint);
       s.w_Mbs = rules::BasePoint(TextLen(t0) > at ? ValInt(CharAt(t0, at)) : 0);
       if (s.CurMbs < 0) s.CurMbs = s.w_Mbs;
       s.w_CrvFl = false;
     }},
    {words::kFlags[0].word, kExact, 1, kAny, Flag<0>},
    {words::kFlags[1].word, kExact, 1, kAny, Flag<1>},
    {words::kFlags[2].word, kExact, 1, kAny, Flag<2>},
    {words::kFlags[3].word, kExact, 1, kAny, Flag<3>},
    {words::kFlags[4].word, kExact, 1, kAny, Flag<4>},
    {words::kPointColour, kPrefix, 1, kAny, [](TJGstate& s, Line& l) {
       s.w_PtCol = ValueAfter(l.t, words::kPointColour);
       s.w_CrvFl = false;
     }},
    {words::kPolyline, kExact, 1, kAny, [](TJGstate& s, Line&) {
       s.w_CrvNo = static_cast<int>(static_cast<std::uint32_t>(s.w_CrvNo) + 1u);
       s.w_CrvFl = true;
       s.w_DimFl = false;
     }},
    {words::kDimension, kExact, 1, kAny, [](TJGstate& s, Line&) {
       s.w_DimFl = true;
       s.w_CrvFl = false;
     }},
    {words::kGroupEnd, kExact, 1, kAny, [](TJGstate& s, Line&) {
       s.w_CrvFl = false;
       s.w_DimFl = false;
     }},
    {words::kIndicatedPoint, kPrefix, 3, kAny, IndicatedPoint},
    {words::kNextPointNumber, kPrefix, 1, kAny, NextEntityPointNumber},
    {words::kCircle, kExact, 4, 4, EndEntity, input::Circle},
    {words::kCircle, kExact, 8, kAny, EndEntity, input::Arc},
    {u"", Match::TextWord, 6, kAny, EndEntity, TextOrDimension},
    {words::kPoint, kExact, 3, 3, EndEntity, input::Point},
    {words::kPoint, kExact, 6, kAny, EndEntity, input::Mark},
    {words::kBlock, kExact, 4, kAny, EndEntity, input::Block},
    {words::kSolid, kExact, 5, 5, EndEntity, input::Solid},
    {words::kSolid, kExact, 7, 7, EndEntity, input::Solid},
    {words::kSolid, kExact, 9, kAny, EndEntity, input::Solid},
    {words::kSolidC, kExact, 9, kAny, EndEntity, input::SolidC},
    {words::kSolidE, kExact, 9, kAny, EndEntity, input::SolidE},
    {words::kSolidO, kExact, 9, kAny, EndEntity, input::SolidO},
    {words::kSolidG, kExact, 9, kAny, EndEntity, input::SolidG},
};
// clang-format on

bool Matches(const Row& row, std::u16string_view t0, int n) {
  if (n < row.least || n > row.most) return false;
  switch (row.match) {
    case Match::Exact:
      return t0 == row.word;
    case Match::Prefix:
      return t0.starts_with(row.word);
    case Match::TextWord:
      break;
  }
  return words::TextKind(t0) >= 0;
}

// For each character a word can begin with, the rows whose word begins with it, in table
// order, -1 after the last: a first token is compared with those rows only.
using RowList = std::array<std::int8_t, 16>;
constexpr std::array<RowList, 128> RowsByFirstLetter() {
  std::array<RowList, 128> index{};
  for (RowList& rows : index) rows.fill(-1);
  const auto add = [&index](char16_t letter, std::size_t row) {
    RowList& rows = index[letter];
    std::size_t k = 0;
    while (rows[k] >= 0 && rows[k] != static_cast<std::int8_t>(row)) ++k;
    rows[k] = static_cast<std::int8_t>(row);
  };
  for (std::size_t r = 0; r < std::size(kRows); ++r) {
    if (kRows[r].match != Match::TextWord) {
      add(kRows[r].word[0], r);
    } else {
      for (const std::u16string_view word : words::kTextWords) add(word[0], r);
    }
  }
  return index;
}
constexpr std::array<RowList, 128> kRowsByFirstLetter = RowsByFirstLetter();

bool MayBeginWord(char16_t c) {
  return c < kRowsByFirstLetter.size() && kRowsByFirstLetter[c][0] >= 0;
}

// The first row that takes a line of n tokens beginning with t0, or null.
const Row* FindRow(std::u16string_view t0, int n) {
  if (t0.empty() || !MayBeginWord(t0[0])) return nullptr;
  for (const std::int8_t r : kRowsByFirstLetter[t0[0]]) {
    if (r < 0) break;
    if (Matches(kRows[r], t0, n)) return &kRows[r];
  }
  return nullptr;
}

// The line leaves the state s as it is, whatever else it yields: it can only be a line of
// numbers (the dispatch's last row), and nothing is pending that such a line clears or fills.
bool LeavesStateAlone(const TJGstate& s, std::u16string_view line) {
  if (!input::LineKeepsState(s) || line.empty()) return false;
  // The first token then begins with this character, which begins no word; without an "="
  // in the line it holds no "file=" either. Such a line is a line of numbers, or ignored.
  const char16_t c = line[0];
  return c > u' ' && c < 0x7F && c != u'"' && c != u'=' && !MayBeginWord(c) &&
         line.find(u'=') == std::u16string_view::npos;
}

// The line applied to the state; with records, the record of an entity command into out.
LineUse Apply(TJGstate& s, std::u16string_view line, Tokens& t, TNewRecord& out, bool records) {
  out.kind = 0;
  if (line.empty()) return LineUse::Blank;
  t.Split(line);
  const int n = t.n();
  const std::u16string_view t0 = t[0];
  if (n == 1 && t0.empty()) return LineUse::Blank;
  if (FindStr(words::kFileName, t0) >= 0) {
    s.ZumenFile = CopyFrom(t0, 5);
    return LineUse::Taken;
  }
  Line l{t, out};
  // The lines of numbers, most of a file, are compared with no word.
  const Row* const row = FindRow(t0, n);
  if (row != nullptr) {
    if (records && row->yield != nullptr) row->yield(s, l);
    row->act(s, l);
  } else if (n == 4) {
    input::LineOrDimensionLine(s, l);
  } else {
    return LineUse::Ignored;
  }
  return l.bad ? LineUse::BadNumbers : LineUse::Taken;
}

}  // namespace

LineUse ReadTempLine(TJGstate& s, std::u16string_view line, Tokens& t, TNewRecord& out) {
  return Apply(s, line, t, out, true);
}

void FollowLine(TJGstate& s, std::u16string_view line, Tokens& t, TNewRecord& scratch) {
  if (!LeavesStateAlone(s, line)) Apply(s, line, t, scratch, false);
}

void Store(TJGdata& jg, TNewRecord& r) {
  entities_detail::AnyKind([&](auto k) {
    constexpr EntKind kKind = decltype(k)::value;
    if (r.kind != kKind) return false;
    jg.SetEntNo(kKind, jg.*KindTraits<kKind>::kCount);
    GrowAppend(jg.*KindTraits<kKind>::kArray, jg.*KindTraits<kKind>::kCount) =
        std::move(std::get<typename KindTraits<kKind>::Record>(r.record));
    return true;
  });
}

}  // namespace vorn
