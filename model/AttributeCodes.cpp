// The codes of pen colours and line types, and the screen colour of a pen: the same for the
// writer's attribute commands and the append operations.
#include <vorn/Gaibu.h>
#include <vorn/MyFunc.h>

#include <cstdint>

namespace vorn {

namespace {

// 32-bit addition that wraps instead of overflowing.
int WrapAdd(int a, int b) {
  return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

struct TDispColor {
  int r, g, b;
};

// Screen colours of the pen colours 1..9 and 101..116.
constexpr TDispColor kPenColors[] = {{0, 192, 192}, {0, 0, 0},     {0, 192, 0},
                                     {192, 192, 0}, {192, 0, 192}, {0, 0, 255},
                                     {0, 128, 128}, {255, 0, 128}, {255, 128, 255}};
constexpr TDispColor kExtraColors[] = {
    {0, 0, 0},     {255, 0, 0},    {0, 255, 0},     {0, 0, 255},    {255, 255, 0}, {255, 0, 255},
    {0, 255, 255}, {0, 0, 0},      {192, 0, 128},   {192, 128, 64}, {255, 128, 0}, {128, 192, 128},
    {0, 128, 255}, {128, 64, 255}, {192, 192, 192}, {128, 128, 128}};

}  // namespace

int TJGdata::ColCode(int col) const {
  if (col <= 0) return CurCol;
  if (col <= 9) return col;
  return WrapAdd(col, 91);
}

int TJGdata::LtpCode(int ltp) const {
  if (ltp <= 0) return CurLtp;
  if (ltp <= 9) return ltp;
  if (ltp <= 18) return ltp + 1;
  return WrapAdd(ltp, 12);
}

int TJGdata::GetColorDisp(int col) const {
  const TDispColor* c = nullptr;
  if (col >= 1 && col <= 9) {
    c = &kPenColors[static_cast<std::size_t>(col - 1)];
  } else if (col >= 101 && col <= 116) {
    c = &kExtraColors[static_cast<std::size_t>(col - 101)];
  }
  return c != nullptr ? ColorRGB(c->r, c->g, c->b) : 0;
}

}  // namespace vorn
