// The input reader: file loading, line splitting and the dispatch of each line on its first
// token, with the header and attribute commands.
#include <vorn/Gaibu.h>
#include <vorn/MyFunc.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "Lines.h"
#include "Platform.h"
#include "ReadEntityLines.h"
#include "Rules.h"
#include "TextSource.h"
#include "Tokens.h"

namespace vorn {

namespace {

// The first letters of the command words after "file=", from "hk" to "sg".
bool MayBeginWord(char16_t c) {
  return std::u16string_view(u"hblczpm#Bs").find(c) != std::u16string_view::npos;
}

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

void LayerGroup(TJGdata& jg, const Tokens& t) {
  const int v = HexDigitAt(t[0], 2);
  FirstOccurrence(jg.w_FlgLGrp, jg.CurLGrp, v);
  jg.w_LGrp = v;
  if (t.n() >= 2) jg.LGrpStat[static_cast<std::size_t>(v)] = ValInt(t[1]);
  jg.w_CrvFl = false;
}

void Layer(TJGdata& jg, const Tokens& t) {
  const int v = HexDigitAt(t[0], 2);
  FirstOccurrence(jg.w_FlgLay, jg.CurLay, v);
  jg.w_Lay = v;
  const int idx = LayerIndex(jg.w_LGrp, jg.w_Lay);
  if (t.n() >= 2 && idx >= 0) jg.LayStat[static_cast<std::size_t>(idx)] = ValInt(t[1]);
  jg.w_CrvFl = false;
}

void PenColour(TJGdata& jg, const Tokens& t) {
  const int v = ValInt(CopyFrom(t[0], 2));
  FirstOccurrence(jg.w_FlgCol, jg.CurCol, v);
  jg.w_Col = v;
  // Colour 10 carries the solid colour value as its second token.
  if (v == 10 && t.n() >= 2) jg.w_SlCol = ValInt(t[1]);
  jg.w_CrvFl = false;
}

void LineType(TJGdata& jg, const Tokens& t) {
  const int v = ValInt(CopyFrom(t[0], 2));
  FirstOccurrence(jg.w_FlgLtp, jg.CurLtp, v);
  jg.w_Ltp = v;
  jg.w_CrvFl = false;
}

void LineWidth(TJGdata& jg, const Tokens& t) {
  const int v = ValInt(CopyFrom(t[0], 2));
  FirstOccurrence(jg.w_FlgWid, jg.CurWid, v);
  jg.w_Wid = v;
  jg.w_CrvFl = false;
  jg.WidF = true;
}

void Font(TJGdata& jg, const Tokens& t) {
  std::u16string f = CopyFrom(t[0], 3);
  if (jg.CurFont.empty()) jg.CurFont = f;
  jg.w_Font = std::move(f);
  jg.w_CrvFl = false;
}

void TextSize(TJGdata& jg, const Tokens& t) {
  const int v = ValInt(CopyFrom(t[0], 2));
  const bool freeSize = v == 0 && t.n() >= 5;
  if (jg.w_FlgMjs) {
    jg.CurMjs = v;
    if (freeSize) {
      jg.CurMjsW = ValDbl(t[1]);
      jg.CurMjsH = ValDbl(t[2]);
      jg.CurMjsD = ValDbl(t[3]);
      jg.CurMjsC = ValInt(t[4]);
    }
    jg.w_FlgMjs = false;
  }
  jg.w_Mjs = v;
  if (freeSize) {
    jg.w_MjsW = ValDbl(t[1]);
    jg.w_MjsH = ValDbl(t[2]);
    jg.w_MjsD = ValDbl(t[3]);
    jg.w_MjsC = ValInt(t[4]);
  }
  jg.w_CrvFl = false;
}

void BasePoint(TJGdata& jg, const Tokens& t) {
  const std::u16string_view t0 = t[0];
  jg.w_Mbs = rules::BasePoint(t0.size() > 2 ? ValInt(CharAt(t0, 2)) : 0);
  jg.w_CrvFl = false;
}

void IndicatedPoint(TJGdata& jg, const Tokens& t) {
  const std::u16string_view t0 = t[0];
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
    jg.IPoints[static_cast<std::size_t>(idx)] = TIndPoint{true, ValDbl(t[1]), ValDbl(t[2]), sta};
    ++jg.IPointN;
  }
}

void NextEntityPointNumber(TJGdata& jg, const Tokens& t) {
  const std::u16string_view t0 = t[0];
  int len = TextLen(t0);
  for (std::u16string_view suffix : {u"ln", u"ci", u"ch"}) {
    const int p = FindStr(suffix, t0);
    if (p >= 3) len = p - 3;
  }
  jg.w_IPNo = ValInt(CopyStr(t0, 3, len));
}

// Whether a line, passed over without keeping records, would leave the state as it is: a line
// that begins with a digit, a sign or a point and holds no "=" can only be a line of numbers,
// which is ignored or, with four tokens, resets the pending marks and point number and fills
// a dimension's line. With none of these pending it changes nothing, and it need not be split
// into tokens. Most lines of a drawing are such lines.
bool PassesUnchanged(const TJGdata& jg, std::u16string_view line) {
  if (jg.w_Attr != 0 || jg.w_IPNo != 0 || jg.w_DimFl || line.empty()) return false;
  const char16_t c = line[0];
  const bool number = (c >= u'0' && c <= u'9') || c == u'-' || c == u'+' || c == u'.';
  return number && line.find(u'=') == std::u16string_view::npos;
}

// Counts a line of the report's kind and lists its number among the first ones.
void List(int& count, std::vector<int>& first, int line) {
  ++count;
  if (first.size() < TReadReport::kListed) first.push_back(line);
}

// Reads count values of row tokens 1..count into a table through set(k, token).
template <class Set>
void ForTokens(const Tokens& t, int count, Set set) {
  for (int k = 1; k <= count; ++k) set(k, t[k]);
}

// The reason a file of the platform layer was not read, as the report tells it.
TReadStatus StatusOf(platform::ReadStatus status) {
  switch (status) {
    case platform::ReadStatus::Ok:
      return TReadStatus::Read;
    case platform::ReadStatus::Missing:
      return TReadStatus::Missing;
    case platform::ReadStatus::Folder:
      return TReadStatus::Folder;
    case platform::ReadStatus::Unreadable:
      return TReadStatus::Unreadable;
    case platform::ReadStatus::Undecodable:
      break;
  }
  return TReadStatus::Undecodable;
}

}  // namespace

bool TJGdata::OpenTempFile(const std::u16string& fn) {
  TReadReport report;
  return OpenTempFile(fn, report);
}

bool TJGdata::ReadBytes(std::string_view bytes) {
  TReadReport report;
  return ReadBytes(bytes, report);
}

void TJGdata::ReadText(std::u16string_view text) {
  TReadReport report;
  ReadText(text, report);
}

bool TJGdata::OpenTempFile(const std::u16string& fn, TReadReport& report) {
  MojiCode = false;
  platform::FileBytes file = platform::ReadWholeFile(fn);
  if (file.status != platform::ReadStatus::Ok) {
    report.status = StatusOf(file.status);
    return false;
  }
  // The file's bytes go once the pieces have decoded them, before the pieces' records are
  // joined: a large file is not held beside the whole model.
  return ReadBytes(file.bytes, report, [&file] { std::string().swap(file.bytes); });
}

bool TJGdata::ReadBytes(std::string_view bytes, TReadReport& report) {
  return ReadBytes(bytes, report, {});
}

bool TJGdata::ReadBytes(std::string_view bytes, TReadReport& report,
                        const std::function<void()>& release) {
  const platform::EncodedText text = platform::SplitMark(bytes);
  if (!platform::Decodable(text)) {
    report.status = TReadStatus::Undecodable;
    return false;
  }
  MojiCode = text.encoding == platform::TextEncoding::Utf8;
  ReadSource(EncodedSource(text), report, release);
  return true;
}

void TJGdata::ReadText(std::u16string_view text, TReadReport& report) {
  ReadSource(DecodedSource(text), report, {});
}

void TJGdata::ReadPart(const TTextSource& source, std::size_t begin, std::size_t end, bool keep,
                       TReadReport& report) {
  // A part decodes into memory that stays small and is reused, not into one copy of the text.
  constexpr std::size_t kPart = std::size_t{1} << 20;
  Tokens t;
  std::u16string buffer;
  const auto read = [&](std::u16string_view line) {
    ++report.lines;
    if (!keep && PassesUnchanged(*this, line)) return;  // what a pass reports is not kept
    switch (ReadTempLine(line, t, keep)) {
      case LineUse::Taken:
        report.recognised = true;
        break;
      case LineUse::Ignored:
        List(report.ignored, report.firstIgnored, report.lines);
        break;
      case LineUse::BadNumbers:
        List(report.badNumbers, report.firstBadNumbers, report.lines);
        break;
      case LineUse::Blank:
        break;
    }
  };
  while (begin < end) {
    const std::size_t next = std::min(end, source.Cut(std::min(end, begin + kPart)));
    ForEachLine(source.Text(begin, next, buffer), read);
    begin = next;
  }
}

TJGdata::LineUse TJGdata::ReadTempLine(std::u16string_view s, Tokens& t, bool keep) {
  if (s.empty()) return LineUse::Blank;
  t.Split(s);
  const int n = t.n();
  const std::u16string_view t0 = t[0];
  if (n == 1 && t0.empty()) return LineUse::Blank;
  // An entity line stores its record when records are kept, and ends the entity either way.
  // Its number words are judged only where they are read.
  input::Words words{t};
  const auto entity = [&](void (*store)(TJGdata&, input::Words&)) {
    if (keep) store(*this, words);
    input::EndEntity(*this);
  };

  // The rows are tried in this order; the first that matches acts. A word whose token count
  // does not fit falls through to the later rows.
  if (FindStr(u"file=", t0) >= 0) {
    ZumenFile = CopyFrom(t0, 5);
  } else if (!t0.empty() && !MayBeginWord(t0[0])) {
    // Of the later rows only the last can take a first token that begins with none of their
    // words: the lines of numbers, most of a file, are not compared with every word.
    if (n != 4) return LineUse::Ignored;
    input::LineOrDimensionLine(*this, words, keep);
  } else if (t0 == u"hk" && n >= 2) {
    Jikukaku = ValDbl(t[1]);
  } else if (t0 == u"hs" && n >= 17) {
    ForTokens(t, 16,
              [&](int k, auto v) { LGrpScale[static_cast<std::size_t>(k - 1)] = ValDbl(v); });
  } else if (t0 == u"hzs" && n >= 3) {
    ZumenXsize = ValDbl(t[1]);
    ZumenYsize = ValDbl(t[2]);
  } else if (t0 == u"hcw" && n >= 11) {
    ForTokens(t, 10, [&](int k, auto v) { Mojisyu[static_cast<std::size_t>(k)].MjsW = ValDbl(v); });
  } else if (t0 == u"hch" && n >= 11) {
    ForTokens(t, 10, [&](int k, auto v) { Mojisyu[static_cast<std::size_t>(k)].MjsH = ValDbl(v); });
  } else if (t0 == u"hcd" && n >= 11) {
    ForTokens(t, 10, [&](int k, auto v) { Mojisyu[static_cast<std::size_t>(k)].MjsD = ValDbl(v); });
  } else if (t0 == u"hcc" && n >= 11) {
    ForTokens(t, 10, [&](int k, auto v) { Mojisyu[static_cast<std::size_t>(k)].MjsC = ValInt(v); });
  } else if (t0 == u"bz") {
    Zusun = true;
  } else if (t0 == u"hd") {
    // The opening line of the tool's own output: it sets nothing when read back.
  } else if (t0 == u"hn" && n >= 5) {
    AreaX1 = ValDbl(t[1]);
    AreaY1 = ValDbl(t[2]);
    AreaX2 = ValDbl(t[3]);
    AreaY2 = ValDbl(t[4]);
  } else if (t0 == u"hrgb" && n >= 9) {
    // Values past the 356 slots of the table are ignored.
    const int last = n - 1 < 356 ? n - 1 : 356;
    ForTokens(t, last, [&](int k, auto v) { RGB[static_cast<std::size_t>(k)] = ValInt(v); });
  } else if (StartsWith(t0, u"lgn")) {
    if (w_LGrp >= 0 && w_LGrp <= 15) LGrpName[static_cast<std::size_t>(w_LGrp)] = NameOf(t);
  } else if (StartsWith(t0, u"lyn")) {
    const int idx = LayerIndex(w_LGrp, w_Lay);
    if (idx >= 0) LayName[static_cast<std::size_t>(idx)] = NameOf(t);
  } else if (StartsWith(t0, u"lg")) {
    LayerGroup(*this, t);
  } else if (StartsWith(t0, u"ly")) {
    Layer(*this, t);
  } else if (StartsWith(t0, u"lc")) {
    PenColour(*this, t);
  } else if (StartsWith(t0, u"lt")) {
    LineType(*this, t);
  } else if (StartsWith(t0, u"lw")) {
    LineWidth(*this, t);
  } else if (StartsWith(t0, u"cn$")) {
    Font(*this, t);
  } else if (StartsWith(t0, u"cn")) {
    TextSize(*this, t);
  } else if (StartsWith(t0, u"cc")) {
    BasePoint(*this, t);
  } else if (t0.size() == 2 && t0[0] == u'z' && t0[1] >= u'1' && t0[1] <= u'5') {
    w_Attr |= 1 << (t0[1] - u'1');
  } else if (StartsWith(t0, u"pn")) {
    w_PtCol = ValInt(CopyFrom(t0, 2));
    w_CrvFl = false;
  } else if (t0 == u"pl") {
    w_CrvNo = static_cast<int>(static_cast<std::uint32_t>(w_CrvNo) + 1u);
    w_CrvFl = true;
    w_DimFl = false;
  } else if (t0 == u"msg") {
    w_DimFl = true;
    w_CrvFl = false;
  } else if (t0 == u"#") {
    w_CrvFl = false;
    w_DimFl = false;
  } else if (StartsWith(t0, u"hp") && n >= 3) {
    IndicatedPoint(*this, t);
  } else if (StartsWith(t0, u"hhp")) {
    NextEntityPointNumber(*this, t);
  } else if (t0 == u"ci" && n == 4) {
    entity(input::Circle);
  } else if (t0 == u"ci" && n >= 8) {
    entity(input::Arc);
  } else if (rules::TextKind(t0) >= 0 && n >= 6) {
    if (t0 == u"cs" && w_DimFl) {
      entity(input::Dimension);
    } else {
      entity(input::Text);
    }
  } else if (t0 == u"pt" && n == 3) {
    entity(input::Point);
  } else if (t0 == u"pt" && n >= 6) {
    entity(input::Mark);
  } else if (t0 == u"BL" && n >= 4) {
    entity(input::Block);
  } else if (t0 == u"sl" && (n == 5 || n == 7 || n >= 9)) {
    entity(input::Solid);
  } else if ((t0 == u"sc" || t0 == u"se" || t0 == u"so" || t0 == u"sg") && n >= 9) {
    entity(input::CircularSolid);
  } else if (n == 4) {
    input::LineOrDimensionLine(*this, words, keep);
  } else {
    return LineUse::Ignored;
  }
  return words.bad ? LineUse::BadNumbers : LineUse::Taken;
}

}  // namespace vorn
