/*
 * Defines a float colour, a byte colour and the arithmetic on them. Arithmetic works on the float
 * type and treats alpha like the other channels, without clamping. The two types convert into each
 * other implicitly, so byte colours can enter float expressions, and range limits apply only on
 * the way back to bytes.
 */
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/mathf.h"
#include "engine/core/vector.h"

namespace engine {

struct Color32;

/// A linear RGBA colour of floats. `==` is approximate like the vectors'.
struct Color {
  // A default colour is opaque black, whereas clear() has zero alpha.
  float r = 0, g = 0, b = 0, a = 1;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }

  // Indices are not range checked: anything other than 0, 1 or 2 selects alpha.
  float operator[](int i) const { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
  float& operator[](int i) { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
  // Exact, unlike `==`: a difference in the last bit of one channel makes it false.
  bool Equals(const Color& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
  // The weights add up to 1, so white gives 1 and pure green 0.587; alpha plays no part.
  float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  std::string ToString() const;

  static Color Lerp(Color a, Color b, float t);
  static Color LerpUnclamped(Color a, Color b, float t);
  /// Parses "#RRGGBB" or "#RRGGBBAA"; returns false on anything else.
  static bool TryParseHtml(std::string_view text, Color& out);
};

/// Bytes per channel. Converting from Color clamps to 0..1 and truncates.
struct Color32 {
  // Defaults to opaque black, matching Color.
  uint8_t r = 0, g = 0, b = 0, a = 255;
  constexpr Color32() = default;
  constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
  Color32(const Color& c);  // NOLINT: implicit like the engine it replaces
  operator Color() const;   // NOLINT
  // Compares bytes exactly, so two colours one step apart differ here.
  constexpr bool operator==(const Color32&) const = default;
  static Color32 Lerp(Color32 a, Color32 b, float t);
};

inline Color operator+(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline Color operator-(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
inline Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
// Alpha is scaled as well: white * 0.5f has alpha 0.5. Use WithAlpha afterwards to keep the old
// opacity.
inline Color operator*(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
inline Color operator*(float s, Color a) { return a * s; }
inline Color operator/(Color a, float s) { return {a.r / s, a.g / s, a.b / s, a.a / s}; }
inline bool operator==(Color a, Color b) {
  // The squared differences of all four channels are summed before the test, so small errors add
  // up. Being a tolerance, this is not transitive: a == b and b == c do not imply a == c, which
  // rules it out for hashing or ordering.
  return Vector4(a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a).sqrMagnitude() < kVectorEqualitySqr;
}
inline bool operator!=(Color a, Color b) { return !(a == b); }

}  // namespace engine
