/*
 * Turns the text of a map option into a matrix or a message telling why it makes none. A table
 * gives each option its accepted counts, as a bit mask, and the function that makes its map.
 * ParseMap splits the text at commas, reads finite numbers and checks their count before it calls
 * that function. This order matters, as the functions index their numbers without a check of their
 * own.
 */
#include "MatrixArgument.h"

#include <array>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <ranges>
#include <system_error>
#include <vector>

namespace vorn::cli {

namespace {

using Numbers = std::span<const double>;
using Made = std::variant<TMatrix, std::string>;

// Sets bit n for each count n: Takes({1, 2, 4}) is 2 + 4 + 16 = 22. Counts must stay below the
// width of unsigned.
constexpr unsigned Takes(std::initializer_list<int> counts) {
  unsigned bits = 0;
  for (const int n : counts) bits |= 1u << n;
  return bits;
}

Made Move(Numbers v) {
  return MoveBy(v[0], v[1]);
}

Made Rotate(Numbers v) {
  return v.size() == 1 ? RotateBy(v[0]) : RotateBy(v[0], v[1], v[2]);
}

// One number is an equal scale.
Made Scale(Numbers v) {
  if (v.size() == 1) return ScaleBy(v[0], v[0]);
  return v.size() == 2 ? ScaleBy(v[0], v[1]) : ScaleBy(v[0], v[1], v[2], v[3]);
}

// Two equal points name no line; the mirror about them would leave the drawing as it is,
// which is never what was meant.
Made Mirror(Numbers v) {
  // The comparison is exact, so points that differ by the least amount still go to MirrorAbout.
  if (v[0] == v[2] && v[1] == v[3]) return std::string("the two points are one and name no line");
  return MirrorAbout(v[0], v[1], v[2], v[3]);
}

Made Matrix(Numbers v) {
  return TMatrix{v[0], v[1], v[2], v[3], v[4], v[5]};
}

// The counts must agree with what each function indexes: Scale, for one, treats whatever is not
// one or two numbers as four.
constexpr std::array<MapOption, 5> kOptions = {{
    {"--move", "DX,DY", "move by (DX, DY)", Takes({2}), Move},
    {"--rotate", "DEG[,CX,CY]",
     "turn by DEG degrees counter-clockwise about (CX, CY), the origin by default", Takes({1, 3}),
     Rotate},
    {"--scale", "SX[,SY[,CX,CY]]",
     "scale by SX across and SY up (SY = SX by default) about (CX, CY), the origin by default",
     Takes({1, 2, 4}), Scale},
    {"--mirror", "X1,Y1,X2,Y2", "mirror about the line through (X1, Y1) and (X2, Y2)", Takes({4}),
     Mirror},
    {"--matrix", "A,B,C,D,E,F", "map (x, y) to (A*x + B*y + E, C*x + D*y + F)", Takes({6}), Matrix},
}};

std::string Quoted(std::string_view s) {
  return "\"" + std::string(s) + "\"";
}

}  // namespace

std::span<const MapOption> MapOptions() {
  return kOptions;
}

std::variant<TMatrix, std::string> ParseMap(const MapOption& option, std::string_view text) {
  std::vector<double> numbers;
  for (const auto piece : std::views::split(text, ',')) {
    const std::string_view item(piece.begin(), piece.end());
    // Catches "10,,5" and the trailing comma of "10,". An entirely empty text yields no piece and
    // fails at the count instead, as 0 numbers.
    if (item.empty()) return "empty item in " + Quoted(text);
    const char* const last = item.data() + item.size();
    double value = 0;
    const auto [end, ec] = std::from_chars(item.data(), last, value);
    // The whole item must be consumed: "5mm" stops at the m and is refused. An item such as 1e999
    // is consumed but out of range, and gets its own message below.
    if (end != last || (ec != std::errc() && ec != std::errc::result_out_of_range))
      return Quoted(item) + " is not a number in " + Quoted(text);
    if (ec == std::errc::result_out_of_range)
      return Quoted(item) + " is out of range in " + Quoted(text);
    // "inf" and "nan" read as numbers, but no map takes them; MirrorAbout would even make the
    // identity of them.
    if (!std::isfinite(value)) return Quoted(item) + " is not a finite number in " + Quoted(text);
    numbers.push_back(value);
  }
  const std::size_t n = numbers.size();
  // The test against 32 comes first because shifting a 32-bit unsigned by 32 or more is undefined.
  if (n >= 32 || (option.counts & (1u << n)) == 0)
    return std::string("takes ") + option.numbers + ", not " + std::to_string(n) +
           (n == 1 ? " number" : " numbers") + " in " + Quoted(text);
  Made made = option.make(numbers);
  // The function gives only the reason; the text is added here, as in: the two points are one and
  // name no line in "1,2,1,2".
  if (auto* why = std::get_if<std::string>(&made)) *why += " in " + Quoted(text);
  return made;
}

}  // namespace vorn::cli
