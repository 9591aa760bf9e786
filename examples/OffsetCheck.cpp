// Reads back what the offset example wrote for the sample selection, moved by (10, -5), and
// checks it through the reader: the same kinds in the same order, every point moved, every
// vector, radius and angle as it was.
//
// Usage: vorn_offset_check SAMPLE OUTPUT
#include <vorn/Entities.h>
#include <vorn/Gaibu.h>

#include <array>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

int failures = 0;

// A failed check is counted and reported but does not stop the run, so one run can show several
// misplaced entities; main turns the count into the exit code.
void Check(bool ok, const std::string& what) {
  if (ok) return;
  ++failures;
  std::cerr << "offset check: " << what << '\n';
}

// Comparing these lists catches a missing, added or reordered entity before any coordinates are
// looked at.
std::vector<int> Kinds(const vorn::TJGdata& jg) {
  std::vector<int> kinds;
  for (const vorn::TEntNo& e : vorn::ReadingOrder(jg)) kinds.push_back(e.yn);
  return kinds;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::cerr << "usage: vorn_offset_check SAMPLE OUTPUT\n";
    return 2;
  }
  vorn::TJGdata sample;
  vorn::TJGdata output;
  if (!sample.OpenTempFile(std::filesystem::path(argv[1]).u16string()) ||
      !output.OpenTempFile(std::filesystem::path(argv[2]).u16string())) {
    std::cerr << "offset check: cannot read the files\n";
    return 1;
  }
  Check(sample.EntN == 13, "the sample no longer holds 13 entities; update this check");
  Check(Kinds(output) == Kinds(sample), "the kinds or their order changed");
  // The checks below index fixed tables and first records without testing sizes, so a different
  // count or kind has to end the run here.
  if (failures > 0) return 1;

  using Four = std::array<double, 4>;
  const auto texts = vorn::Records<vorn::kText>(output);
  // One row per text, in order: a start of (100, 50) moved by (10, -5) gives (110, 45), while the
  // direction (300, 0) is kept. A sample with more texts needs more rows.
  const Four textsWanted[] = {
      {110, 45, 300, 0}, {110, 75, 300, 0}, {110, 105, 300, 0}, {110, 135, 300, 0}};
  for (std::size_t k = 0; k < texts.size(); ++k) {
    Check((Four{texts[k].x1, texts[k].y1, texts[k].x2, texts[k].y2}) == textsWanted[k],
          "text " + std::to_string(k) + ": the start point moves, the vector stays");
    Check(texts[k].st == sample.EntText[k].st, "text " + std::to_string(k) + " changed content");
  }

  const auto lines = vorn::Records<vorn::kLine>(output);
  // Both ends of a line are points, so both move: (0, 0)-(1000, 0) becomes (10, -5)-(1010, -5).
  const Four linesWanted[] = {
      {10, -5, 1010, -5}, {10, -5, 110, -5}, {110, -5, 110, 95}, {110, 95, 10, 95}};
  for (std::size_t k = 0; k < lines.size(); ++k) {
    Check((Four{lines[k].x1, lines[k].y1, lines[k].x2, lines[k].y2}) == linesWanted[k],
          "line " + std::to_string(k) + " is misplaced");
  }

  // A dimension holds a line and a text, and each follows its own rule: both line ends move, but
  // of the text only the start does, leaving (5, 0) as it was.
  const vorn::TEntDim& dim = output.EntDim[0];
  Check((Four{dim.lin.x1, dim.lin.y1, dim.lin.x2, dim.lin.y2}) == Four{10, -25, 1010, -25},
        "the dimension line is misplaced");
  Check((Four{dim.txt.x1, dim.txt.y1, dim.txt.x2, dim.txt.y2}) == Four{510, -20, 5, 0},
        "the dimension text is misplaced");

  const vorn::TEntSld4& solid = output.EntSld4[0];
  Check((std::array<double, 8>{solid.x1, solid.y1, solid.x2, solid.y2, solid.x3, solid.y3, solid.x4,
                               solid.y4}) ==
            (std::array<double, 8>{10, -5, 110, -5, 110, 95, 10, 95}),
        "the solid is misplaced");

  // The centre moves from (500, 500) to (510, 495) and the radius stays 50. Exact comparison works
  // because these whole numbers have exact double values.
  const vorn::TEntCircle& circle = output.EntCirc[0];
  Check((std::array<double, 3>{circle.cx, circle.cy, circle.cr}) ==
            (std::array<double, 3>{510, 495, 50}),
        "the circle is misplaced");
  const vorn::TEntArc& arc = output.EntArc[0];
  Check((std::array<double, 7>{arc.cx, arc.cy, arc.cr, arc.sa, arc.ea, arc.he, arc.ka}) ==
            (std::array<double, 7>{510, 495, 80, 0, 90, 1, 0}),
        "the arc is misplaced or its angles changed");
  Check(output.EntPnt[0].px == 20 && output.EntPnt[0].py == 5, "the point is misplaced");

  // Exit code 1 covers failed checks as well as unreadable files; 2 is kept for wrong usage.
  return failures == 0 ? 0 : 1;
}
