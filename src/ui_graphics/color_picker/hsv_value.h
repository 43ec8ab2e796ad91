#pragma once
// A colour's hue, saturation and value, as HsvMath gives them.
#include <string>

namespace ui_graphics {

struct HsvValue {
  double h = 0;  ///< Hue in degrees, 0 up to but excluding 360.
  double s = 0;  ///< Saturation, 0..1.
  double v = 0;  ///< Value (brightness), 0..1.

  HsvValue() = default;
  HsvValue(double h_, double s_, double v_) : h(h_), s(s_), v(v_) {}

  /// The hue as a fraction of the full circle.
  float HueFraction() const { return static_cast<float>(h) / 360.0f; }
  void SetHueFraction(float fraction) { h = static_cast<double>(fraction) * 360; }
  float SaturationFloat() const { return static_cast<float>(s); }
  void SetSaturationFloat(float value) { s = value; }
  float ValueFloat() const { return static_cast<float>(v); }
  void SetValueFloat(float value) { v = value; }

  /// "HSV(h, s, v)" with three decimals.
  std::string ToString() const;
};

}  // namespace ui_graphics
