// Attribute lines of the output with change suppression: each command remembers what it
// last told the host and leaves out a line that would change nothing.
#include <vorn/Gaibu.h>
#include <vorn/MyFunc.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <string>

#include "CommandWords.h"
#include "Rules.h"

namespace vorn {

namespace {

// Upper-case hexadecimal without leading zeros; a negative value gives the eight digits of
// its 32-bit two's complement.
std::u16string HexStr(int v) {
  std::array<char, 8> digits{};
  const auto end =
      std::to_chars(digits.data(), digits.data() + digits.size(), static_cast<std::uint32_t>(v), 16)
          .ptr;
  std::u16string s;
  for (const char* p = digits.data(); p != end; ++p) {
    s += static_cast<char16_t>(*p >= 'a' ? *p - 'a' + 'A' : *p);
  }
  return s;
}

// A setting line: the word directly followed by its value.
std::u16string Setting(std::u16string_view word, std::u16string_view value) {
  std::u16string line(word);
  line += value;
  return line;
}

// The change rule: true (and the value remembered, the force flag cleared) when the line
// must be written because it is forced or the value differs from the one last written.
template <class T>
bool TakeChange(bool& force, T& remembered, const T& value) {
  if (!force && remembered == value) return false;
  remembered = value;
  force = false;
  return true;
}

}  // namespace

void TJGdata::S_Area() {
  std::u16string line(words::kArea);
  for (const double v : {AreaX1, AreaY1, AreaX2, AreaY2}) line.append(u" ").append(DblStr(v));
  SendMem(line);
}

void TJGdata::S_LGrp(int lgrp) {
  if (!TakeChange(w_FlgLGrp, w_LGrp, lgrp)) return;
  SendMem(Setting(words::kLayerGroup, HexStr(lgrp)));
  // A layer number counts within its group: after a group line the layer must be named again.
  w_FlgLay = true;
}

void TJGdata::S_Lay(int lay) {
  if (TakeChange(w_FlgLay, w_Lay, lay)) SendMem(Setting(words::kLayer, HexStr(lay)));
}

void TJGdata::S_Col(int col, int mode) {
  col = ColCode(col, mode);
  if (!TakeChange(w_FlgCol, w_Col, col)) return;
  SendMem(Setting(words::kPenColour, IntStr(col)));
  w_FlgSCol = false;
}

void TJGdata::S_Ltp(int ltp, int mode) {
  ltp = LtpCode(ltp, mode);
  if (TakeChange(w_FlgLtp, w_Ltp, ltp)) SendMem(Setting(words::kLineType, IntStr(ltp)));
}

void TJGdata::S_Wid(int wid) {
  // Without a width line in the input the host's widths are left alone altogether.
  if (!WidF) return;
  wid = rules::LineWidth(wid, CurWid);
  if (TakeChange(w_FlgWid, w_Wid, wid)) SendMem(Setting(words::kLineWidth, IntStr(wid)));
}

void TJGdata::S_Mjs(int mjs, double mw, double mh, double md, int col, int mode) {
  const rules::TextSize z = rules::TextSizeOr({mjs, mw, mh, md, ColCode(col, mode)}, *this);
  const bool freeSizeChanged =
      z.kind == 0 && (z.w != w_MjsW || z.h != w_MjsH || z.d != w_MjsD || z.col != w_MjsC);
  if (!w_FlgMjs && z.kind == w_Mjs && !freeSizeChanged) return;
  if (z.kind == 0) {
    SendMem(Setting(words::kTextSize, u"0 " + DblStr(z.w) + u" " + DblStr(z.h) + u" " +
                                          DblStr(z.d) + u" " + DblStr(static_cast<double>(z.col))));
    w_MjsW = z.w, w_MjsH = z.h, w_MjsD = z.d, w_MjsC = z.col;
  } else {
    SendMem(Setting(words::kTextSize, IntStr(z.kind)));
  }
  w_Mjs = z.kind;
  w_FlgMjs = false;
}

void TJGdata::S_Mbs(int mbs) {
  mbs = rules::BasePoint(mbs);
  if (TakeChange(w_FlgMbs, w_Mbs, mbs)) SendMem(Setting(words::kBasePoint, IntStr(mbs)));
}

void TJGdata::S_Font(const std::u16string& fnt) {
  const std::u16string& font = rules::FontOr(fnt, CurFont);
  if (TakeChange(w_FlgFont, w_Font, font)) SendMem(Setting(words::kFontWritten, font));
}

void TJGdata::S_PCol(int col, int mode) {
  col = ColCode(col, mode);
  if (TakeChange(w_FlgPCol, w_PtCol, col)) SendMem(Setting(words::kPointColour, IntStr(col)));
}

void TJGdata::S_SCol(int col) {
  col = rules::SolidColour(col);
  // The solid colour line also sets the pen colour 10: it is needed after any other pen
  // colour even when the solid colour value is the one last written.
  if (!w_FlgCol && w_Col == 10 && !w_FlgSCol && col == w_SlCol) return;
  SendMem(Setting(words::kPenColour, u"10 " + IntStr(col)));
  w_SlCol = col;
  w_FlgSCol = false;
  w_Col = 10;
  w_FlgCol = false;
}

void TJGdata::S_SColRGB(int r, int g, int b) {
  // The same "lc10 " line as S_SCol, so the same memory of pen and solid colour applies.
  S_SCol(rules::PackRGB(r, g, b));
}

void TJGdata::S_Attr(int att) {
  att = rules::AttrBits(att);
  for (const words::FlagWord& flag : words::kFlags) {
    if ((att & flag.bit) != 0) SendMem(flag.word);
  }
}

void TJGdata::S_Attr(bool at1, bool at2, bool at3, bool at4, bool at5) {
  S_Attr((at1 ? 1 : 0) | (at2 ? 2 : 0) | (at3 ? 4 : 0) | (at4 ? 8 : 0) | (at5 ? 16 : 0));
}

void TJGdata::S_Attr(int at1, int at2, int at3, int at4, int at5) {
  S_Attr(at1 != 0, at2 != 0, at3 != 0, at4 != 0, at5 != 0);
}

}  // namespace vorn
