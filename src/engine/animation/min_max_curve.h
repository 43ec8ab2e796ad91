#pragma once
// Particle settings that are a constant, a random pick between two constants, a curve over time, or a random pick
// between two curves; and colours likewise. Where a pick is random, the caller gives the 0..1 factor, so that one
// particle reads the same pick every time.
#include "engine/animation/animation_curve.h"
#include "engine/animation/gradient.h"

namespace engine {

enum class MinMaxCurveMode { Constant, TwoConstants, Curve, TwoCurves };

struct MinMaxCurve {
  MinMaxCurve() = default;
  MinMaxCurve(float constant) : constantMax(constant) {}  // NOLINT: a setting is assigned a number like a float
  MinMaxCurve(float min, float max) : mode(MinMaxCurveMode::TwoConstants), constantMin(min), constantMax(max) {}
  MinMaxCurve(float multiplier, AnimationCurve curve)
      : mode(MinMaxCurveMode::Curve), curveMax(std::move(curve)), curveMultiplier(multiplier) {}
  MinMaxCurve(float multiplier, AnimationCurve min, AnimationCurve max)
      : mode(MinMaxCurveMode::TwoCurves),
        curveMin(std::move(min)),
        curveMax(std::move(max)),
        curveMultiplier(multiplier) {}

  /// At `time` (0..1 across a lifetime or a system's duration); `lerp` picks between the two ends.
  float Evaluate(float time, float lerp = 0.5f) const;
  /// The largest value it can give, for bounds.
  float Max() const;

  /// The single constant; setting it makes the mode Constant.
  float constant() const { return constantMax; }
  /// The single curve (the upper one of two).
  const AnimationCurve& curve() const { return curveMax; }

  MinMaxCurveMode mode = MinMaxCurveMode::Constant;
  float constantMin = 0;
  float constantMax = 0;
  AnimationCurve curveMin;
  AnimationCurve curveMax;
  float curveMultiplier = 1;
};

enum class MinMaxGradientMode { Color, TwoColors, Gradient, TwoGradients };

struct MinMaxGradient {
  MinMaxGradient() = default;
  MinMaxGradient(Color color) : colorMax(color) {}  // NOLINT: a setting is assigned a colour like a colour
  MinMaxGradient(Color min, Color max) : mode(MinMaxGradientMode::TwoColors), colorMin(min), colorMax(max) {}
  MinMaxGradient(engine::Gradient gradient)
      : mode(MinMaxGradientMode::Gradient), gradientMax(std::move(gradient)) {}  // NOLINT
  MinMaxGradient(engine::Gradient min, engine::Gradient max)
      : mode(MinMaxGradientMode::TwoGradients), gradientMin(std::move(min)), gradientMax(std::move(max)) {}

  Color Evaluate(float time, float lerp = 0.5f) const;

  Color color() const { return colorMax; }
  const engine::Gradient& gradient() const { return gradientMax; }

  MinMaxGradientMode mode = MinMaxGradientMode::Color;
  Color colorMin = Color::white();
  Color colorMax = Color::white();
  engine::Gradient gradientMin;
  engine::Gradient gradientMax;
};

/// In data: 3 (a constant), [1, 2] (between two constants), {"curve": <curve>, "multiplier": 2},
/// {"curveMin": <curve>, "curveMax": <curve>, "multiplier": 2}, or {"constant": 3} / {"constantMin", "constantMax"}.
template <>
struct FieldCodec<MinMaxCurve> {
  static bool Read(const DataNode& v, MinMaxCurve& out, LoadContext& context);
  static void Copy(const MinMaxCurve& s, MinMaxCurve& d, CloneContext&) { d = s; }
};

/// In data: a colour ("#ff8800" or [r, g, b, a]), {"colorMin": c, "colorMax": c}, {"gradient": <gradient>} or
/// {"gradientMin": g, "gradientMax": g}.
template <>
struct FieldCodec<MinMaxGradient> {
  static bool Read(const DataNode& v, MinMaxGradient& out, LoadContext& context);
  static void Copy(const MinMaxGradient& s, MinMaxGradient& d, CloneContext&) { d = s; }
};

}  // namespace engine
