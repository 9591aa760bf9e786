// A text in the drawing's current style: the host's current size, font, base point and layer,
// as a tool that adds a label wants them, without setting the pending attributes first.
#include <vorn/Append.h>
#include <vorn/Entities.h>
#include <vorn/Transform.h>

#include <array>
#include <cstddef>
#include <utility>

#include "Rules.h"

namespace vorn {

TTextStyle CurrentTextStyle(const TJGdata& jg) {
  const rules::TextSize size =
      rules::TextSizeOr({jg.CurMjs, jg.CurMjsW, jg.CurMjsH, jg.CurMjsD, jg.CurMjsC}, jg);
  TTextStyle style{.sizeKind = size.kind,
                   .width = size.w,
                   .height = size.h,
                   .spacing = size.d,
                   .colour = size.col,
                   .basePoint = jg.CurMbs < 0 ? 0 : jg.CurMbs,
                   .font = rules::FontOr(u"", jg.CurFont),
                   .layerGroup = jg.CurLGrp,
                   .layer = jg.CurLay};
  if (rules::TableSizeKind(size.kind)) {
    const TMojisyu& kind = jg.Mojisyu[static_cast<std::size_t>(size.kind)];
    style.width = kind.MjsW;
    style.height = kind.MjsH;
    style.spacing = kind.MjsD;
    style.colour = kind.MjsC;
  }
  return style;
}

TAppended AppendText(TJGdata& jg, std::u16string text, double x, double y, double degrees) {
  // The turn's first column is the direction (cos, sin), exact for quarter turns.
  const TMatrix turn = RotateBy(degrees);
  const std::array<double, 5> row = {0, x, y, turn.a, turn.c};
  const TAppended done = AppendEntity(jg, kText, row, std::move(text));
  if (done.status != TAppendStatus::Stored) return done;
  TEntText& t = jg.EntText[static_cast<std::size_t>(jg.EntTextN) - 1];
  TTextStyle style = CurrentTextStyle(jg);
  t.att = {0, style.layerGroup, style.layer, style.colour, jg.CurLtp, jg.CurWid, 0};
  t.cn = style.sizeKind;
  t.mw = style.width;
  t.mh = style.height;
  t.md = style.spacing;
  t.cc = style.basePoint;
  t.fo = std::move(style.font);
  return done;
}

}  // namespace vorn
