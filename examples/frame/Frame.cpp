// frame: a tool for the host that draws a frame around the selection it was handed, with a
// title band under it that carries a caption.
//
// Usage: frame JWC_TEMP.TXT
// The file is read as the host wrote it and rewritten with the commands the host carries out
// when the tool ends: the selection unchanged, then the frame. On any failure the file is
// left as it was, which the host takes as a cancel.
#include <vorn/Entities.h>
#include <vorn/Gaibu.h>
#include <vorn/MyFunc.h>
#include <vorn/Utf8.h>
#include <vorn/WriteBack.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>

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

  // One overload per record type. Arcs and circular solids count as their full circle,
  // texts by their start point (x2, y2 of a text is its direction, not a point).
  void Add(const vorn::TEntLine& r) {
    Add(r.x1, r.y1);
    Add(r.x2, r.y2);
  }
  void Add(const vorn::TEntCircle& r) { AddCircle(r.cx, r.cy, r.cr); }
  void Add(const vorn::TEntArc& r) { AddCircle(r.cx, r.cy, r.cr); }
  void Add(const vorn::TEntText& r) { Add(r.x1, r.y1); }
  void Add(const vorn::TEntPnt& r) { Add(r.px, r.py); }
  void Add(const vorn::TEntMark& r) { Add(r.px, r.py); }
  void Add(const vorn::TEntDim& r) { Add(r.lin); }
  void Add(const vorn::TEntBlk& r) { Add(r.px, r.py); }
  void Add(const vorn::TEntSld2& r) {
    Add(r.x1, r.y1);
    Add(r.x2, r.y2);
  }
  void Add(const vorn::TEntSld3& r) {
    Add(r.x1, r.y1);
    Add(r.x2, r.y2);
    Add(r.x3, r.y3);
  }
  void Add(const vorn::TEntSld4& r) {
    Add(r.x1, r.y1);
    Add(r.x2, r.y2);
    Add(r.x3, r.y3);
    Add(r.x4, r.y4);
  }
  void Add(const vorn::TEntSldC& r) { AddCircle(r.cx, r.cy, r.cr); }
  void Add(const vorn::TEntSldD& r) { AddCircle(r.cx, r.cy, r.cr); }
};

// Every stored entity, in the order read: the walk hands each one over typed by its kind.
Extent SelectionExtent(const vorn::TJGdata& jg) {
  Extent e;
  vorn::ForEachEntity(jg, [&](vorn::EntKind, const vorn::TEntAttr&, const auto& r) { e.Add(r); });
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
  vorn::TReadReport read;
  // The reader uses the writer's memory as its working state: a tool that writes resets it.
  if (!jg.OpenTempFile(file, read, {.resetWriter = true})) {
    std::cerr << "frame: cannot read " << argv[1] << '\n';
    return 1;
  }

  const Extent extent = SelectionExtent(jg);
  if (extent.empty) {
    std::cerr << "frame: nothing selected in " << argv[1] << '\n';
    return 1;
  }
  AppendFrame(jg, extent);

  // The host deletes the selection it handed over and draws what comes back: whatever the
  // file cannot carry (block references, degenerate shapes, characters the encoding lacks)
  // would be lost, and so would the lines after a NUL that cut the read short. Write nothing
  // then, and say what in the library's words.
  const vorn::WriteBackReport report = vorn::WriteBack(
      jg, file, {.read = &read, .refuseBlocks = true, .refuseLosses = true, .refuseNulCut = true});
  if (report.refused) {
    std::cerr << "frame: " << vorn::VerdictText(report) << '\n';
    return 1;
  }
  if (!report.saved) {
    std::cerr << "frame: cannot write " << argv[1] << ": " << vorn::ToUtf8(report.save.systemText)
              << '\n';
    return 1;
  }
  return 0;
}
