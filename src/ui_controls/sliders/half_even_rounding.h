#pragma once
// The whole-number rule of the sliders and the knob: halves go to the even neighbour.
#include <cmath>

namespace ui_controls {

/// 2.5 gives 2, 3.5 gives 4, -2.5 gives -2, 0.5 gives 0. Only an exact half (looked at in double precision) is a
/// tie; any other value rounds to the nearest whole number in single precision. NaN stays NaN.
inline float RoundHalfToEven(float v) {
  double whole = 0;
  const double fraction = std::modf(static_cast<double>(v), &whole);
  if (fraction == 0.5 || fraction == -0.5) {
    if (std::fmod(whole, 2.0) == 0) return static_cast<float>(whole);
    return static_cast<float>(whole + (whole >= 0 ? 1.0 : -1.0));
  }
  return v >= 0 ? std::floor(v + 0.5f) : std::ceil(v - 0.5f);
}

}  // namespace ui_controls
