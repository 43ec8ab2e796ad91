#pragma once
// Conversions between red, green and blue and hue, saturation and value (the hexcone model).
#include "engine/core/color.h"
#include "ui_graphics/color_picker/hsv_value.h"

namespace ui_graphics {

class HsvMath {
 public:
  /// Components 0..1, each first made a whole number 0..255 (0.5 gives 127).
  static HsvValue RgbToHsv(float r, float g, float b);
  /// Components on the 0..255 scale.
  static HsvValue RgbToHsv(double r, double g, double b);
  /// Hue in degrees, saturation and value 0..1; the colour takes `alpha` as it is.
  static engine::Color HsvToRgb(double h, double s, double v, float alpha);
};

}  // namespace ui_graphics
