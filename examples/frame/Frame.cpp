// frame: a tool for the host that draws a frame around the selection it was handed, with a
// title band under it that carries a caption.
//
// Usage: frame JWC_TEMP.TXT
// The file is read as the host wrote it and rewritten with the commands the host carries out
// when the tool ends: the selection unchanged, then the frame. On any failure the file is
// left as it was, which the host takes as a cancel.
#include <vorn/Extents.h>
#include <vorn/Gaibu.h>
#include <vorn/MyFunc.h>
#include <vorn/WriteBack.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

// Appends the frame: four lines a margin outside the extents, a title band under them and a
// caption on the band. The entities go to the host's current layer.
void AppendFrame(vorn::TJGdata& jg, const vorn::TExtents& e) {
  const std::u16string caption = vorn::IntStr(jg.EntN) + u" entities";
  const double margin = std::max(0.05 * std::max(e.Width(), e.Height()), 1.0);
  const double left = e.minX - margin;
  const double right = e.maxX + margin;
  const double bottom = e.minY - margin;
  const double top = e.maxY + margin;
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
    std::cerr << "frame: " << argv[1] << ": " << vorn::ReadFailureText(read.status) << '\n';
    return 1;
  }

  // What the selection draws: arcs to their ends, texts as their boxes.
  const vorn::TExtents extent = vorn::ModelExtents(jg);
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
    std::cerr << "frame: " << argv[1] << ": " << vorn::SaveFailureText(report.save) << '\n';
    return 1;
  }
  return 0;
}
