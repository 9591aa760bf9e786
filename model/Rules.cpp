/*
 * Decides which texts, dimensions and four-corner solids are drawn, and replaces colour, layer,
 * font and size values that are out of range. Written feeds Gap, and so Coincide, which lets
 * Solid4Corners judge corners as the file will hold them; Solid4Shape then tests what it keeps.
 * Nothing here changes the model or the arguments.
 */
#include "Rules.h"

#include <vorn/MyFunc.h>

#include <charconv>
#include <cstdint>

#include "DimLength.h"

namespace vorn::rules {

bool TextShape(double x1, double y1, double x2, double y2, std::u16string_view content) {
  return Finite(x1, y1, x2, y2) && !NoVector(x2, y2) && !IsBlank(content);
}

bool DimShape(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1, double tx2,
              double ty2, std::u16string_view content) {
  // Finite ends can still lie so far apart that their length overflows, so a blank text also needs
  // a finite DimLength, the number DimText would show.
  return LineShape(lx1, ly1, lx2, ly2) && Finite(tx1, ty1, tx2, ty2) && !NoVector(tx2, ty2) &&
         (!IsBlank(content) || Finite(DimLength(lx1, ly1, lx2, ly2)));
}

std::u16string DimText(std::u16string_view content, double lx1, double ly1, double lx2,
                       double ly2) {
  return IsBlank(content) ? DblStr(DimLength(lx1, ly1, lx2, ly2)) : std::u16string(content);
}

SolidCorners Solid4Corners(const std::array<Pt, 4>& p) {
  for (const Pt& c : p) {
    if (!Finite(c.x, c.y)) return {0, {}};
  }
  const auto same = [&](int a, int b) { return Coincide(p[a].x, p[a].y, p[b].x, p[b].y); };
  // The first pair that coincides decides. Neighbours (0-1, 1-2, 2-3, 3-0) merge into one corner;
  // opposite corners (0-2, 1-3) fold the shape flat, so none is kept.
  if (same(0, 1)) return {3, {p[0], p[2], p[3]}};
  if (same(0, 2)) return {0, {}};
  if (same(0, 3)) return {3, {p[0], p[1], p[2]}};
  if (same(1, 2)) return {3, {p[0], p[1], p[3]}};
  if (same(1, 3)) return {0, {}};
  if (same(2, 3)) return {3, {p[0], p[1], p[2]}};
  return {4, p};
}

bool Solid4Shape(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                 double y4) {
  const SolidCorners kept = Solid4Corners({{{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}}});
  const auto& c = kept.p;
  return kept.count == 4 ||
         (kept.count == 3 && Solid3Shape(c[0].x, c[0].y, c[1].x, c[1].y, c[2].x, c[2].y));
}

int PackRGB(int r, int g, int b) {
  const auto component = [](int v) { return v < 0 || v > 255 ? 0 : v; };
  return ColorRGB(component(r), component(g), component(b));
}

int LayerReadBack(int v) {
  if (LayerNumber(v)) return v;
  // Eight characters hold any 32-bit value in hexadecimal, without a terminator. 16 is written
  // "10" and gives 1; -1 is written "ffffffff" and gives 15.
  char digits[8];
  std::to_chars(digits, digits + sizeof digits, static_cast<std::uint32_t>(v), 16);
  return digits[0] <= '9' ? digits[0] - '0' : digits[0] - 'a' + 10;
}

double Written(double v) {
  return ValDbl(DblStr(v));
}

const std::u16string& FontOr(const std::u16string& font, const std::u16string& current) {
  // Static because the function returns a reference; otherwise the result refers to one of the
  // arguments and lives only as long as it.
  static const std::u16string kDefault{kDefaultFont};
  const auto named = [](const std::u16string& f) { return !f.empty() && f != u"<>"; };
  if (named(font)) return font;
  return named(current) ? current : kDefault;
}

TextSize TextSizeOr(TextSize size, const TJGdata& jg) {
  const auto valid = [](int kind) { return kind >= 0 && kind <= 10; };
  if (valid(size.kind)) return size;
  if (!valid(jg.CurMjs)) return {1, size.w, size.h, size.d, size.col};
  if (jg.CurMjs != 0) return {jg.CurMjs, size.w, size.h, size.d, size.col};
  return {0, jg.CurMjsW, jg.CurMjsH, jg.CurMjsD, jg.CurMjsC};
}

}  // namespace vorn::rules
