/*
 * Turns degrees into sine and cosine, and vectors into degrees.
 */
#include "Angles.h"

#include <cmath>
#include <numbers>

namespace vorn::render {

TSinCos SinCosDeg(double deg) {
  // fmod is exact and keeps the sign: 450 gives 90, -450 gives -90, hence both signs below.
  const double turn = std::fmod(deg, 360.0);
  if (turn == 0) return {0, 1};
  if (turn == 90 || turn == -270) return {1, 0};
  if (turn == 180 || turn == -180) return {0, -1};
  if (turn == 270 || turn == -90) return {-1, 0};
  const double rad = turn * std::numbers::pi / 180;
  return {std::sin(rad), std::cos(rad)};
}

double AngleDeg(double x, double y) {
  return std::atan2(y, x) * 180 / std::numbers::pi;
}

}  // namespace vorn::render
