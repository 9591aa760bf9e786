// Sine and cosine of angles in degrees, exact at every quarter turn, so that a circle's
// extreme points and a text at 90 degrees land on the numbers the drawing holds.
#pragma once

namespace vorn::render {

struct TSinCos {
  double sin = 0, cos = 1;
};

// The sine and cosine of deg degrees; 0, 1 or -1 exactly where deg is a whole number of
// quarter turns.
TSinCos SinCosDeg(double deg);

// The angle of the vector (x, y) in degrees, counter-clockwise from +x.
double AngleDeg(double x, double y);

}  // namespace vorn::render
