// Creation, defaults and the reading-order index of the model.
#include <vorn/Entities.h>
#include <vorn/Gaibu.h>
#include <vorn/MyFunc.h>

#include <memory>

#include "ModelInternals.h"
#include "NewRecord.h"
#include "Platform.h"
#include "Rules.h"

namespace vorn {

TJGdata::TJGdata() : EscPoll(EscPressed), internals_(std::make_unique<TModelInternals>()) {
  DataInit();
}

TJGdata::~TJGdata() {
  DataFree();
}

void TJGdata::DataInit() {
  State() = TJGstate{};
  EntN = 0;
  EntLineN = EntCircN = EntArcN = EntTextN = EntPntN = EntMarkN = EntDimN = EntBlkN = 0;
  EntSld2N = EntSld3N = EntSld4N = EntSldCN = EntSldEN = EntSldON = EntSldGN = 0;
  t_PLineN = 0;
  DataFree();
}

// The encoding the model's settings give the output: what the writer writes and what a check
// of the losses tests the texts against.
TFileEncoding TJGdata::OutputEncoding() const {
  return MojiCode || platform::AnsiIsUtf8() ? TFileEncoding::Utf8 : TFileEncoding::Ansi;
}

// The writer's attribute state as before any line: every command is written the first time.
void TJGdata::S_Init() {
  w_FlgLGrp = w_FlgLay = w_FlgCol = w_FlgLtp = w_FlgWid = true;
  w_FlgMjs = w_FlgMbs = w_FlgFont = w_FlgPCol = w_FlgSCol = true;
  w_LGrp = 0;
  w_Lay = 0;
  w_Col = 1;
  w_Ltp = 1;
  w_Wid = 0;
  w_Mjs = 1;
  w_MjsW = 2.0;
  w_MjsH = 2.0;
  w_MjsD = 0.0;
  w_MjsC = 1;
  w_Mbs = 0;
  w_Font = kDefaultFont;
  w_PtCol = 1;
  w_SlCol = 0;
}

void TJGdata::DataFree() {
  EntNo = {};
  ForEachArray(*this, [](EntKind, auto& a, int&) { a = {}; });
  t_Mem.clear();
  t_PLine = {};
}

void TJGdata::SetEntNo(int a_yn, int a_no) {
  GrowAppend(EntNo, EntN) = TEntNo{a_yn, a_no};
}

void TJGstate::SetEntAttr(TEntAttr& at) const {
  at.IPNo = w_IPNo;
  at.LGrp = w_LGrp;
  at.Lay = w_Lay;
  at.Col = w_Col;
  at.Ltp = w_Ltp;
  at.Wid = w_Wid;
  at.Attr = w_Attr;
}

void TJGdata::CopyEntAttr(TEntAttr& a1, const TEntAttr& a2) {
  a1 = a2;
}

void TakeTextSettings(const TJGstate& s, TEntText& t) {
  t.cc = s.w_Mbs;
  t.cn = s.w_Mjs;
  if (rules::TableSizeKind(t.cn)) {
    const TMojisyu& kind = s.Mojisyu[static_cast<std::size_t>(t.cn)];
    t.mw = kind.MjsW;
    t.mh = kind.MjsH;
    t.md = kind.MjsD;
    t.att.Col = kind.MjsC;
  } else {
    t.mw = s.w_MjsW;
    t.mh = s.w_MjsH;
    t.md = s.w_MjsD;
    t.att.Col = s.w_MjsC;
  }
  t.fo = s.w_Font;
}

}  // namespace vorn
