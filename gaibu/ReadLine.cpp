// The dispatch of an input line on its first token, with the header and attribute commands.
// The table of commands reads top to bottom in the order they are tried.
#include "ReadLine.h"

#include <vorn/Entities.h>
#include <vorn/MyFunc.h>

#include <array>
#include <cstdint>
#include <string>

#include "ReadEntityLines.h"
#include "Rules.h"

namespace vorn {

namespace {

using input::Words;

// A command: what it does to the state, and the record it yields into out.
using Act = void (*)(TJGstate& s, Words& w, TNewRecord& out);

bool StartsWith(std::u16string_view t0, std::u16string_view word) {
  return t0.substr(0, word.size()) == word;
}

// The single character at position p of t0 read as one hexadecimal digit; 0 otherwise.
int HexDigitAt(std::u16string_view t0, std::size_t p) {
  if (p >= t0.size()) return 0;
  const int v = ValInt(u"$" + CharAt(t0, static_cast<int>(p)));
  return v >= 0 && v <= 15 ? v : 0;
}

// A name made of t0 from position 3 and the further tokens, each after one blank.
std::u16string NameOf(const Tokens& t) {
  std::u16string name = CopyFrom(t[0], 3);
  for (int k = 1; k < t.n(); ++k) {
    name += u' ';
    name += t[k];
  }
  return name;
}

// Index of a layer in the 256-slot layer tables, or -1 when group or layer is out of range.
int LayerIndex(int group, int layer) {
  if (group < 0 || group > 15 || layer < 0 || layer > 15) return -1;
  return group * 16 + layer;
}

// The first command of an attribute also gives the host's current value.
void FirstOccurrence(bool& flag, int& current, int v) {
  if (flag) {
    current = v;
    flag = false;
  }
}

// Reads tokens 1..count into a table through set(k, token).
template <class Set>
void ForTokens(const Tokens& t, int count, Set set) {
  for (int k = 1; k <= count; ++k) set(k, t[k]);
}

// ---- Header commands

void FileName(TJGstate& s, Words& w, TNewRecord&) {
  s.ZumenFile = CopyFrom(w.t[0], 5);
}

void AxisAngle(TJGstate& s, Words& w, TNewRecord&) {
  s.Jikukaku = ValDbl(w.t[1]);
}

void GroupScales(TJGstate& s, Words& w, TNewRecord&) {
  ForTokens(w.t, 16,
            [&](int k, auto v) { s.LGrpScale[static_cast<std::size_t>(k - 1)] = ValDbl(v); });
}

void SheetSize(TJGstate& s, Words& w, TNewRecord&) {
  s.ZumenXsize = ValDbl(w.t[1]);
  s.ZumenYsize = ValDbl(w.t[2]);
}

// One of the four rows of the text size table, field f of every kind 1..10.
template <auto F>
void SizeTable(TJGstate& s, Words& w, TNewRecord&) {
  ForTokens(w.t, 10, [&](int k, auto v) {
    auto& field = s.Mojisyu[static_cast<std::size_t>(k)].*F;
    if constexpr (std::is_same_v<std::remove_reference_t<decltype(field)>, int>) {
      field = ValInt(v);
    } else {
      field = ValDbl(v);
    }
  });
}

void Survey(TJGstate& s, Words&, TNewRecord&) {
  s.Zusun = true;
}

// "hd", the first line of the tool's own output, sets nothing when read back.
void Opening(TJGstate&, Words&, TNewRecord&) {}

void Area(TJGstate& s, Words& w, TNewRecord&) {
  s.AreaX1 = ValDbl(w.t[1]);
  s.AreaY1 = ValDbl(w.t[2]);
  s.AreaX2 = ValDbl(w.t[3]);
  s.AreaY2 = ValDbl(w.t[4]);
}

void Colours(TJGstate& s, Words& w, TNewRecord&) {
  // Values past the 356 slots of the table are ignored.
  const int last = w.t.n() - 1 < 356 ? w.t.n() - 1 : 356;
  ForTokens(w.t, last, [&](int k, auto v) { s.RGB[static_cast<std::size_t>(k)] = ValInt(v); });
}

// ---- Attribute commands

void LayerGroupName(TJGstate& s, Words& w, TNewRecord&) {
  if (s.w_LGrp >= 0 && s.w_LGrp <= 15) s.LGrpName[static_cast<std::size_t>(s.w_LGrp)] = NameOf(w.t);
}

void LayerName(TJGstate& s, Words& w, TNewRecord&) {
  const int idx = LayerIndex(s.w_LGrp, s.w_Lay);
  if (idx >= 0) s.LayName[static_cast<std::size_t>(idx)] = NameOf(w.t);
}

void LayerGroup(TJGstate& s, Words& w, TNewRecord&) {
  const int v = HexDigitAt(w.t[0], 2);
  FirstOccurrence(s.w_FlgLGrp, s.CurLGrp, v);
  s.w_LGrp = v;
  if (w.t.n() >= 2) s.LGrpStat[static_cast<std::size_t>(v)] = ValInt(w.t[1]);
  s.w_CrvFl = false;
}

void Layer(TJGstate& s, Words& w, TNewRecord&) {
  const int v = HexDigitAt(w.t[0], 2);
  FirstOccurrence(s.w_FlgLay, s.CurLay, v);
  s.w_Lay = v;
  const int idx = LayerIndex(s.w_LGrp, s.w_Lay);
  if (w.t.n() >= 2 && idx >= 0) s.LayStat[static_cast<std::size_t>(idx)] = ValInt(w.t[1]);
  s.w_CrvFl = false;
}

void PenColour(TJGstate& s, Words& w, TNewRecord&) {
  const int v = ValInt(CopyFrom(w.t[0], 2));
  FirstOccurrence(s.w_FlgCol, s.CurCol, v);
  s.w_Col = v;
  // Colour 10 carries the solid colour value as its second token.
  if (v == 10 && w.t.n() >= 2) s.w_SlCol = ValInt(w.t[1]);
  s.w_CrvFl = false;
}

void LineType(TJGstate& s, Words& w, TNewRecord&) {
  const int v = ValInt(CopyFrom(w.t[0], 2));
  FirstOccurrence(s.w_FlgLtp, s.CurLtp, v);
  s.w_Ltp = v;
  s.w_CrvFl = false;
}

void LineWidth(TJGstate& s, Words& w, TNewRecord&) {
  const int v = ValInt(CopyFrom(w.t[0], 2));
  FirstOccurrence(s.w_FlgWid, s.CurWid, v);
  s.w_Wid = v;
  s.w_CrvFl = false;
  s.WidF = true;
}

void Font(TJGstate& s, Words& w, TNewRecord&) {
  std::u16string f = CopyFrom(w.t[0], 3);
  if (s.CurFont.empty()) s.CurFont = f;
  s.w_Font = std::move(f);
  s.w_CrvFl = false;
}

void TextSize(TJGstate& s, Words& w, TNewRecord&) {
  const Tokens& t = w.t;
  const int v = ValInt(CopyFrom(t[0], 2));
  const bool freeSize = v == 0 && t.n() >= 5;
  if (s.w_FlgMjs) {
    s.CurMjs = v;
    if (freeSize) {
      s.CurMjsW = ValDbl(t[1]);
      s.CurMjsH = ValDbl(t[2]);
      s.CurMjsD = ValDbl(t[3]);
      s.CurMjsC = ValInt(t[4]);
    }
    s.w_FlgMjs = false;
  }
  s.w_Mjs = v;
  if (freeSize) {
    s.w_MjsW = ValDbl(t[1]);
    s.w_MjsH = ValDbl(t[2]);
    s.w_MjsD = ValDbl(t[3]);
    s.w_MjsC = ValInt(t[4]);
  }
  s.w_CrvFl = false;
}

void BasePoint(TJGstate& s, Words& w, TNewRecord&) {
  const std::u16string_view t0 = w.t[0];
  s.w_Mbs = rules::BasePoint(t0.size() > 2 ? ValInt(CharAt(t0, 2)) : 0);
  s.w_CrvFl = false;
}

// "z1" .. "z5": the bit 1, 2, 4, 8 or 16 for the next entity.
void Flag(TJGstate& s, Words& w, TNewRecord&) {
  s.w_Attr |= 1 << (w.t[0][1] - u'1');
}

void PointColour(TJGstate& s, Words& w, TNewRecord&) {
  s.w_PtCol = ValInt(CopyFrom(w.t[0], 2));
  s.w_CrvFl = false;
}

void Polyline(TJGstate& s, Words&, TNewRecord&) {
  s.w_CrvNo = static_cast<int>(static_cast<std::uint32_t>(s.w_CrvNo) + 1u);
  s.w_CrvFl = true;
  s.w_DimFl = false;
}

void DimensionStart(TJGstate& s, Words&, TNewRecord&) {
  s.w_DimFl = true;
  s.w_CrvFl = false;
}

void GroupEnd(TJGstate& s, Words&, TNewRecord&) {
  s.w_CrvFl = false;
  s.w_DimFl = false;
}

void IndicatedPoint(TJGstate& s, Words& w, TNewRecord&) {
  const std::u16string_view t0 = w.t[0];
  std::u16string num = CopyFrom(t0, 2);
  int sta = 0;
  static constexpr std::u16string_view kSuffixes[] = {u"-", u"ln", u"ci", u"ch"};
  for (int k = 0; k < 4; ++k) {
    const int p = FindStr(kSuffixes[k], t0);
    if (p >= 0) {
      num = CopyStr(t0, 2, p - 2);
      sta = k + 1;
    }
  }
  const int idx = ValInt(num);
  if (idx >= 1 && idx <= 99) {
    s.IPoints[static_cast<std::size_t>(idx)] = TIndPoint{true, ValDbl(w.t[1]), ValDbl(w.t[2]), sta};
    ++s.IPointN;
  }
}

void NextEntityPointNumber(TJGstate& s, Words& w, TNewRecord&) {
  const std::u16string_view t0 = w.t[0];
  int len = TextLen(t0);
  for (std::u16string_view suffix : {u"ln", u"ci", u"ch"}) {
    const int p = FindStr(suffix, t0);
    if (p >= 3) len = p - 3;
  }
  s.w_IPNo = ValInt(CopyStr(t0, 3, len));
}

// An entity command: its record, then the end of the entity, which consumes the pending marks.
template <void (*Yield)(const TJGstate&, Words&, TNewRecord&)>
void Entity(TJGstate& s, Words& w, TNewRecord& out) {
  Yield(s, w, out);
  input::EndEntity(s);
}

// A text, or the text that completes a dimension when one is being read.
void TextOrDimension(TJGstate& s, Words& w, TNewRecord& out) {
  if (w.t[0] == u"cs" && s.w_DimFl) {
    input::Dimension(s, w, out);
  } else {
    input::Text(s, w, out);
  }
  input::EndEntity(s);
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
};

constexpr int kAny = Tokens::kMax;

// The rows in the order they are tried; the first that matches acts. A word whose token count
// does not fit falls through to the later rows. "file=" anywhere in the first token comes
// before them, and a line of four tokens that none takes after them.
constexpr Row kRows[] = {
    {u"hk", Match::Exact, 2, kAny, AxisAngle},
    {u"hs", Match::Exact, 17, kAny, GroupScales},
    {u"hzs", Match::Exact, 3, kAny, SheetSize},
    {u"hcw", Match::Exact, 11, kAny, SizeTable<&TMojisyu::MjsW>},
    {u"hch", Match::Exact, 11, kAny, SizeTable<&TMojisyu::MjsH>},
    {u"hcd", Match::Exact, 11, kAny, SizeTable<&TMojisyu::MjsD>},
    {u"hcc", Match::Exact, 11, kAny, SizeTable<&TMojisyu::MjsC>},
    {u"bz", Match::Exact, 1, kAny, Survey},
    {u"hd", Match::Exact, 1, kAny, Opening},
    {u"hn", Match::Exact, 5, kAny, Area},
    {u"hrgb", Match::Exact, 9, kAny, Colours},
    {u"lgn", Match::Prefix, 1, kAny, LayerGroupName},
    {u"lyn", Match::Prefix, 1, kAny, LayerName},
    {u"lg", Match::Prefix, 1, kAny, LayerGroup},
    {u"ly", Match::Prefix, 1, kAny, Layer},
    {u"lc", Match::Prefix, 1, kAny, PenColour},
    {u"lt", Match::Prefix, 1, kAny, LineType},
    {u"lw", Match::Prefix, 1, kAny, LineWidth},
    {u"cn$", Match::Prefix, 1, kAny, Font},
    {u"cn", Match::Prefix, 1, kAny, TextSize},
    {u"cc", Match::Prefix, 1, kAny, BasePoint},
    {u"z1", Match::Exact, 1, kAny, Flag},
    {u"z2", Match::Exact, 1, kAny, Flag},
    {u"z3", Match::Exact, 1, kAny, Flag},
    {u"z4", Match::Exact, 1, kAny, Flag},
    {u"z5", Match::Exact, 1, kAny, Flag},
    {u"pn", Match::Prefix, 1, kAny, PointColour},
    {u"pl", Match::Exact, 1, kAny, Polyline},
    {u"msg", Match::Exact, 1, kAny, DimensionStart},
    {u"#", Match::Exact, 1, kAny, GroupEnd},
    {u"hp", Match::Prefix, 3, kAny, IndicatedPoint},
    {u"hhp", Match::Prefix, 1, kAny, NextEntityPointNumber},
    {u"ci", Match::Exact, 4, 4, Entity<input::Circle>},
    {u"ci", Match::Exact, 8, kAny, Entity<input::Arc>},
    {u"", Match::TextWord, 6, kAny, TextOrDimension},
    {u"pt", Match::Exact, 3, 3, Entity<input::Point>},
    {u"pt", Match::Exact, 6, kAny, Entity<input::Mark>},
    {u"BL", Match::Exact, 4, kAny, Entity<input::Block>},
    {u"sl", Match::Exact, 5, 5, Entity<input::Solid>},
    {u"sl", Match::Exact, 7, 7, Entity<input::Solid>},
    {u"sl", Match::Exact, 9, kAny, Entity<input::Solid>},
    {u"sc", Match::Exact, 9, kAny, Entity<input::CircularSolid>},
    {u"se", Match::Exact, 9, kAny, Entity<input::CircularSolid>},
    {u"so", Match::Exact, 9, kAny, Entity<input::CircularSolid>},
    {u"sg", Match::Exact, 9, kAny, Entity<input::CircularSolid>},
};

bool Matches(const Row& row, std::u16string_view t0, int n) {
  if (n < row.least || n > row.most) return false;
  switch (row.match) {
    case Match::Exact:
      return t0 == row.word;
    case Match::Prefix:
      return StartsWith(t0, row.word);
    case Match::TextWord:
      break;
  }
  return rules::TextKind(t0) >= 0;
}

// The characters a row's word can begin with: a first token that begins with none of them
// can only reach the last row.
constexpr std::array<bool, 128> FirstLetters() {
  std::array<bool, 128> first{};
  for (const Row& row : kRows) {
    if (row.match == Match::TextWord) {
      for (const std::u16string_view word : rules::kTextWords) first[word[0]] = true;
    } else {
      first[row.word[0]] = true;
    }
  }
  return first;
}
constexpr std::array<bool, 128> kFirstLetters = FirstLetters();

bool MayBeginWord(char16_t c) {
  return c < kFirstLetters.size() && kFirstLetters[c];
}

}  // namespace

LineUse ReadTempLine(TJGstate& s, std::u16string_view line, Tokens& t, TNewRecord& out) {
  out.kind = 0;
  if (line.empty()) return LineUse::Blank;
  t.Split(line);
  const int n = t.n();
  const std::u16string_view t0 = t[0];
  if (n == 1 && t0.empty()) return LineUse::Blank;
  Words words{t};
  if (FindStr(u"file=", t0) >= 0) {
    FileName(s, words, out);
    return LineUse::Taken;
  }
  // The lines of numbers, most of a file, are not compared with every word.
  const Row* row = nullptr;
  if (t0.empty() || MayBeginWord(t0[0])) {
    for (const Row& r : kRows) {
      if (Matches(r, t0, n)) {
        row = &r;
        break;
      }
    }
  }
  if (row != nullptr) {
    row->act(s, words, out);
  } else if (n == 4) {
    input::LineOrDimensionLine(s, words, out);
  } else {
    return LineUse::Ignored;
  }
  return words.bad ? LineUse::BadNumbers : LineUse::Taken;
}

bool LeavesStateAlone(const TJGstate& s, std::u16string_view line) {
  if (s.w_Attr != 0 || s.w_IPNo != 0 || s.w_DimFl || line.empty()) return false;
  // The first token then begins with this character, which begins no word; without an "="
  // in the line it holds no "file=" either.
  const char16_t c = line[0];
  return c > u' ' && c < 0x7F && c != u'"' && c != u'=' && !MayBeginWord(c) &&
         line.find(u'=') == std::u16string_view::npos;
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
