// Creation, defaults and the reading-order index of the model.
#include <vorn/Entities.h>
#include <vorn/Gaibu.h>
#include <vorn/MyFunc.h>

#include "NewRecord.h"

namespace vorn {

TJGdata::TJGdata() : EscPoll(EscPressed) {
  DataInit();
}

TJGdata::~TJGdata() {
  DataFree();
}

void TJGdata::DataInit() {
  MojiCode = false;
  Jikukaku = 0;
  ZumenFile.clear();
  LGrpScale.fill(1.0);
  ZumenXsize = 1189.0;
  ZumenYsize = 841.0;
  // Slot 0 is never used; the ten kinds 1..10 start equal.
  Mojisyu.fill(TMojisyu{3.0, 3.0, 0.0, 2});
  Mojisyu[0] = TMojisyu{};
  Zusun = false;
  AreaX1 = AreaY1 = AreaX2 = AreaY2 = 0;
  CurLGrp = 0;
  CurLay = 0;
  CurCol = 1;
  CurLtp = 1;
  CurWid = 0;
  CurMjs = 1;
  CurMjsW = 2.0;
  CurMjsH = 2.0;
  CurMjsD = 0.0;
  CurMjsC = 1;
  CurFont.clear();
  LGrpStat.fill(0);
  for (auto& name : LGrpName) name.clear();
  LayStat.fill(0);
  for (auto& name : LayName) name.clear();
  IPoints.fill(TIndPoint{});
  IPointN = 0;
  WidF = false;

  // The change flags and the attribute values start as the writer's reset leaves them.
  S_Init();
  w_IPNo = 0;
  w_Attr = 0;
  w_CrvNo = 0;
  w_CrvFl = false;
  w_DimFl = false;

  // A dimension copies this line as it stands, so one read before any dimension line takes these
  // values: Col 1, Ltp 1 and x2 at 1.
  EntSunLine = TEntLine{};
  EntSunLine.att.Col = 1;
  EntSunLine.att.Ltp = 1;
  EntSunLine.x2 = 1.0;

  // The counts are zeroed here because DataFree empties the arrays without touching their counts.
  // The two must change together, or a count would reach past the end of its array.
  EntN = 0;
  EntLineN = EntCircN = EntArcN = EntTextN = EntPntN = EntMarkN = EntDimN = EntBlkN = 0;
  EntSld2N = EntSld3N = EntSld4N = EntSldCN = EntSldEN = EntSldON = EntSldGN = 0;
  t_PLineN = 0;
  DataFree();

  aCol = 0;
  aSCol = 0;
}

void TJGdata::DataFree() {
  EntNo = {};
  ForEachArray(*this, [](EntKind, auto& a, int&) { a = {}; });
  t_Mem.clear();
  t_PLine = {};
}

void TJGdata::SetEntNo(int a_yn, int a_no) {
  // a_no is the record's index in the array of kind a_yn. NewRecord passes that kind's count
  // before it appends, so the first line gets 0 and the second 1.
  GrowAppend(EntNo, EntN) = TEntNo{a_yn, a_no};
}

void TJGdata::SetEntAttr(TEntAttr& at) const {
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

// Sets att.Col too, so it has to run after SetEntAttr, which would put w_Col back. With the
// default table, w_Mjs = 3 gives sizes 3.0 and 3.0 and colour 2, while w_Mjs = 0 takes the w_Mjs*
// values.
void TakeTextSettings(const TJGdata& jg, TEntText& t) {
  t.cc = jg.w_Mbs;
  t.cn = jg.w_Mjs;
  if (t.cn >= 1 && t.cn <= 10) {
    const TMojisyu& kind = jg.Mojisyu[static_cast<std::size_t>(t.cn)];
    t.mw = kind.MjsW;
    t.mh = kind.MjsH;
    t.md = kind.MjsD;
    t.att.Col = kind.MjsC;
  } else {
    t.mw = jg.w_MjsW;
    t.mh = jg.w_MjsH;
    t.md = jg.w_MjsD;
    t.att.Col = jg.w_MjsC;
  }
  t.fo = jg.w_Font;
}

}  // namespace vorn
