// Reads back what the frame example wrote for the sample selection and checks it through the
// reader: the file opens with "hd", the selection comes back unchanged and in order, and the
// frame follows it as four lines, a four-point solid and a caption.
//
// Usage: vorn_frame_check SAMPLE OUTPUT
#include <vorn/Gaibu.h>
#include <vorn/WriteBack.h>

#include <array>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

int failures = 0;

void Check(bool ok, const std::string& what) {
  if (ok) return;
  ++failures;
  std::cerr << "frame check: " << what << '\n';
}

std::array<int, 7> Fields(const vorn::TEntAttr& a) {
  return {a.IPNo, a.LGrp, a.Lay, a.Col, a.Ltp, a.Wid, a.Attr};
}

// What the model writes back for its entities.
std::vector<std::u16string> Written(vorn::TJGdata& jg) {
  vorn::WriteEntities(jg, {.pollEscape = false});
  return {jg.t_Mem.begin(), jg.t_Mem.end()};
}

std::string FileStart(const char* path, std::size_t n) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes(std::istreambuf_iterator<char>(in), {});
  return bytes.substr(0, n);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::cerr << "usage: vorn_frame_check SAMPLE OUTPUT\n";
    return 2;
  }
  vorn::TJGdata sample;
  vorn::TJGdata output;
  if (!sample.OpenTempFile(std::filesystem::path(argv[1]).u16string()) ||
      !output.OpenTempFile(std::filesystem::path(argv[2]).u16string())) {
    std::cerr << "frame check: cannot read the files\n";
    return 1;
  }
  Check(FileStart(argv[2], 4) == "hd\r\n", "the output does not open with hd");

  const int n = sample.EntN;
  Check(n == 13, "the sample no longer holds 13 entities; update this check");
  if (output.EntN != n + 6) {
    std::cerr << "frame check: " << output.EntN << " entities read back, expected " << n + 6
              << '\n';
    return 1;
  }

  // The frame: extent (0, -20)-(1000, 580) of the sample, margin 50.
  const std::array<int, 6> kinds{vorn::kLine, vorn::kLine,   vorn::kLine,
                                 vorn::kLine, vorn::kSolid4, vorn::kText};
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    Check(output.EntNo[static_cast<std::size_t>(n) + k].yn == kinds[k],
          "appended entity " + std::to_string(k) + " has the wrong kind");
  }
  const std::array<std::array<double, 4>, 4> sides{
      {{-50, -70, 1050, -70}, {1050, -70, 1050, 630}, {1050, 630, -50, 630}, {-50, 630, -50, -70}}};
  const std::array<int, 7> pen{0, sample.CurLGrp, sample.CurLay, 2, 1, sample.CurWid, 0};
  for (std::size_t k = 0; k < sides.size(); ++k) {
    const vorn::TEntLine& l = output.EntLine[static_cast<std::size_t>(output.EntLineN) - 4 + k];
    Check((std::array<double, 4>{l.x1, l.y1, l.x2, l.y2}) == sides[k],
          "frame line " + std::to_string(k) + " is misplaced");
    Check(Fields(l.att) == pen && l.CrvNo == 0,
          "frame line " + std::to_string(k) + " has the wrong attributes");
  }

  const vorn::TEntSld4& band = output.EntSld4[static_cast<std::size_t>(output.EntSld4N) - 1];
  Check((std::array<double, 8>{band.x1, band.y1, band.x2, band.y2, band.x3, band.y3, band.x4,
                               band.y4}) ==
            (std::array<double, 8>{-50, -120, 1050, -120, 1050, -70, -50, -70}),
        "the title band is misplaced");
  Check(band.att.Col == 10 && band.Color == 255 + 256 * 224 + 65536 * 160,
        "the title band has the wrong colour");

  const vorn::TEntText& caption = output.EntText[static_cast<std::size_t>(output.EntTextN) - 1];
  Check(caption.st == u"13 entities" && caption.no == 0, "the caption reads wrong");
  Check((std::array<double, 4>{caption.x1, caption.y1, caption.x2, caption.y2}) ==
            (std::array<double, 4>{-37.5, -107.5, 275, 0}),
        "the caption is misplaced");
  Check(caption.cn == 0 && caption.mw == 25 && caption.mh == 25 && caption.md == 0 &&
            caption.att.Col == 2 && caption.cc == 0 && caption.fo == vorn::kDefaultFont,
        "the caption has the wrong text settings");

  // The selection: the first n entities read back write the same lines as the sample does.
  output.EntN = n;
  output.CurLGrp = sample.CurLGrp;
  output.CurLay = sample.CurLay;
  Check(Written(output) == Written(sample), "the selection did not come back unchanged");

  return failures == 0 ? 0 : 1;
}
