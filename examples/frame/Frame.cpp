// frame: a tool for the host that draws a frame around the selection it was handed, with a
// title band under it that carries a caption.
//
// Usage: frame JWC_TEMP.TXT
// The file is read as the host wrote it and rewritten with the commands the host carries out
// when the tool ends: the selection unchanged, then the frame. On any failure the file is
// left as it was, which the host takes as a cancel.
#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <iostream>
#include <string>

#include "Gaibu.h"
#include "MyFunc.h"

namespace {

struct Extent {
  bool empty = true;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;

  void Add(double x, double y) {
    if (empty) {
      x1 = x2 = x;
      y1 = y2 = y;
      empty = false;
      return;
    }
    x1 = std::min(x1, x);
    y1 = std::min(y1, y);
    x2 = std::max(x2, x);
    y2 = std::max(y2, y);
  }
  void AddCircle(double cx, double cy, double r) {
    Add(cx - r, cy - r);
    Add(cx + r, cy + r);
  }
};

// Every stored entity, in the order read: EntNo names its kind and its index in the array of
// that kind. Arcs count as their full circle, texts by their start point.
Extent SelectionExtent(const vorn::TJGdata& jg) {
  Extent e;
  for (int i = 0; i < jg.EntN; ++i) {
    const vorn::TEntNo& entry = jg.EntNo[static_cast<std::size_t>(i)];
    const auto k = static_cast<std::size_t>(entry.no);
    switch (entry.yn) {
      case vorn::kLine:
        e.Add(jg.EntLine[k].x1, jg.EntLine[k].y1);
        e.Add(jg.EntLine[k].x2, jg.EntLine[k].y2);
        break;
      case vorn::kCircle:
        e.AddCircle(jg.EntCirc[k].cx, jg.EntCirc[k].cy, jg.EntCirc[k].cr);
        break;
      case vorn::kArc:
        e.AddCircle(jg.EntArc[k].cx, jg.EntArc[k].cy, jg.EntArc[k].cr);
        break;
      case vorn::kText:
        e.Add(jg.EntText[k].x1, jg.EntText[k].y1);
        break;
      case vorn::kPoint:
        e.Add(jg.EntPnt[k].px, jg.EntPnt[k].py);
        break;
      case vorn::kMark:
        e.Add(jg.EntMark[k].px, jg.EntMark[k].py);
        break;
      case vorn::kDim:
        e.Add(jg.EntDim[k].lin.x1, jg.EntDim[k].lin.y1);
        e.Add(jg.EntDim[k].lin.x2, jg.EntDim[k].lin.y2);
        break;
      case vorn::kBlock:
        e.Add(jg.EntBlk[k].px, jg.EntBlk[k].py);
        break;
      case vorn::kSolid2:
        e.Add(jg.EntSld2[k].x1, jg.EntSld2[k].y1);
        e.Add(jg.EntSld2[k].x2, jg.EntSld2[k].y2);
        break;
      case vorn::kSolid3:
        e.Add(jg.EntSld3[k].x1, jg.EntSld3[k].y1);
        e.Add(jg.EntSld3[k].x2, jg.EntSld3[k].y2);
        e.Add(jg.EntSld3[k].x3, jg.EntSld3[k].y3);
        break;
      case vorn::kSolid4:
        e.Add(jg.EntSld4[k].x1, jg.EntSld4[k].y1);
        e.Add(jg.EntSld4[k].x2, jg.EntSld4[k].y2);
        e.Add(jg.EntSld4[k].x3, jg.EntSld4[k].y3);
        e.Add(jg.EntSld4[k].x4, jg.EntSld4[k].y4);
        break;
      case vorn::kSolidC:
        e.AddCircle(jg.EntSldC[k].cx, jg.EntSldC[k].cy, jg.EntSldC[k].cr);
        break;
      case vorn::kSolidE:
        e.AddCircle(jg.EntSldE[k].cx, jg.EntSldE[k].cy, jg.EntSldE[k].cr);
        break;
      case vorn::kSolidO:
        e.AddCircle(jg.EntSldO[k].cx, jg.EntSldO[k].cy, jg.EntSldO[k].cr);
        break;
      case vorn::kSolidG:
        e.AddCircle(jg.EntSldG[k].cx, jg.EntSldG[k].cy, jg.EntSldG[k].cr);
        break;
      default:
        break;
    }
  }
  return e;
}

// Appends the frame: four lines a margin outside the extent, a title band under them and a
// caption on the band. The entities go to the host's current layer.
void AppendFrame(vorn::TJGdata& jg, const Extent& e) {
  const std::u16string caption = vorn::IntStr(jg.EntN) + u" entities";
  const double margin = std::max(0.05 * std::max(e.x2 - e.x1, e.y2 - e.y1), 1.0);
  const double left = e.x1 - margin;
  const double right = e.x2 + margin;
  const double bottom = e.y1 - margin;
  const double top = e.y2 + margin;
  const double band = bottom - margin;  // lower edge of the title band

  // The pending attributes still hold what the input left: set every one the frame uses.
  jg.A_LGrp(jg.CurLGrp);
  jg.A_Lay(jg.CurLay);
  jg.A_Col(2, 0);
  jg.A_Ltp(1, 0);
  jg.A_Wid(-1);  // the host's current width
  jg.A_Attr(0);
  jg.w_IPNo = 0;  // no setter: an indicated-point number would stick to every entity

  jg.A_Line(left, bottom, right, bottom);
  jg.A_Line(right, bottom, right, top);
  jg.A_Line(right, top, left, top);
  jg.A_Line(left, top, left, bottom);

  // A solid of pen colour 10 is drawn in its own colour value.
  jg.A_Col(10, 0);
  jg.A_SColRGB(255, 224, 160);
  jg.A_Solid4(left, band, right, band, right, bottom, left, bottom);

  const double height = margin / 2;
  jg.A_Mjs(0, height, height, 0, 2, 0);  // free size, text colour 2
  jg.A_Mbs(0);
  jg.A_Font(std::u16string(vorn::kDefaultFont));
  jg.A_Text(0, left + height / 2, band + height / 2, height * static_cast<double>(caption.size()),
            0, caption);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::cerr << "usage: frame JWC_TEMP.TXT\n";
    return 2;
  }
  const std::u16string file = std::filesystem::path(argv[1]).u16string();

  vorn::TJGdata jg;
  if (!jg.OpenTempFile(file)) {
    std::cerr << "frame: cannot read " << argv[1] << '\n';
    return 1;
  }
  jg.S_Init();  // the reader used the writer's memory as its own working state

  const Extent extent = SelectionExtent(jg);
  if (extent.empty) {
    std::cerr << "frame: nothing selected in " << argv[1] << '\n';
    return 1;
  }
  AppendFrame(jg, extent);

  jg.SendMem(u"hd");
  jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
  if (!jg.SaveTempFile(file)) {
    std::cerr << "frame: cannot write " << argv[1] << '\n';
    return 1;
  }
  return 0;
}
