/*
 * Converts colours both ways by splitting the hue circle into six sectors of 60 degrees. RgbToHsv
 * works on the byte scale and returns degrees with fractions; HsvToRgb takes that form back and
 * returns float components.
 */
#include "ui_graphics/color_picker/hsv_math.h"

#include <algorithm>
#include <cmath>

#include "engine/core/mathf.h"

namespace ui_graphics {

namespace {
constexpr double kFullCircle = 360;
constexpr double kHueSector = 60;
constexpr float kByteScale = 255;

/// Truncated towards zero, as a whole number: what a channel is worth on the byte scale.
double Whole(float component) { return engine::Mathf::ToIntSafe(component * kByteScale); }
}  // namespace

HsvValue HsvMath::RgbToHsv(float r, float g, float b) { return RgbToHsv(Whole(r), Whole(g), Whole(b)); }

HsvValue HsvMath::RgbToHsv(double r, double g, double b) {
  const double min = std::min(std::min(r, b), g);
  const double max = std::max(std::max(r, b), g);
  const double delta = max - min;
  const double s = max == 0 ? 0 : delta / max;
  const double v = max / kByteScale;
  double h = 0;
  // A grey, black included, has no spread to divide by, so its hue stays 0.
  if (s != 0) {
    double raw = 0;
    if (r == max)
      raw = (b - g) / delta;
    else if (b == max)
      raw = (g - r) / delta + 2;
    else if (g == max)
      raw = (r - b) / delta + 4;
    // The sector offsets run backwards round the circle, and the subtraction below turns them
    // forwards. Pure green gives 4, then 240, then a hue of 120.
    raw *= kHueSector;
    // Moves raw above 0 and up to 360, so the hue stays below 360: pure red goes from 0 to 360 and
    // ends at 0.
    if (!(raw > 0)) raw += kFullCircle;
    h = kFullCircle - raw;
  }
  return {h, s, v};
}

engine::Color HsvMath::HsvToRgb(double h, double s, double v, float alpha) {
  if (s == 0) return {static_cast<float>(v), static_cast<float>(v), static_cast<float>(v), alpha};
  // 360 degrees is the same hue as 0 and would otherwise give sector 6.
  const double h6 = h == kFullCircle ? 0 : h / kHueSector;
  const double i = std::trunc(h6);
  // The position within the sector: 90 degrees gives i = 1 and f = 0.5, so at full saturation and
  // value red is 0.5, green 1 and blue 0.
  const double f = h6 - i;
  const double p = (1 - s) * v, q = (1 - f * s) * v, t = (1 - (1 - f) * s) * v;
  double r = v, g = p, b = q;  // the last sector, and anything outside the six
  if (i == 0) {
    r = v, g = t, b = p;
  } else if (i == 1) {
    r = q, g = v, b = p;
  } else if (i == 2) {
    r = p, g = v, b = t;
  } else if (i == 3) {
    r = p, g = q, b = v;
  } else if (i == 4) {
    r = t, g = p, b = v;
  }
  return {static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), alpha};
}

}  // namespace ui_graphics
