// A Windows tool may include <windows.h> before the library's headers, without the switches
// this project builds with: its macros must not disturb the names the headers declare. Every
// public header is included (PublicHeaders.h lists them all).
#ifdef _WIN32
// The order of these lines is the point of the test.
// clang-format off
#undef WIN32_LEAN_AND_MEAN
#undef NOMINMAX
#include <windows.h>

#include "PublicHeaders.h"

#include <gtest/gtest.h>
// clang-format on

namespace vorn {
namespace {

// The model's colour table shares its name with the Win32 colour macro; both stay usable,
// and they pack the same way.
TEST(HeaderHygiene, WindowsMacrosLeaveTheModelAlone) {
  TJGdata jg;
  jg.RGB[1] = static_cast<int>(RGB(1, 2, 3));
  EXPECT_EQ(jg.RGB[1], ColorRGB(1, 2, 3));
}

}  // namespace
}  // namespace vorn
#endif
