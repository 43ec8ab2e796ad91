/*
 * Evaluates settings whose mode says whether one or two constants, curves, colours or gradients
 * count, and reads them from short or object forms of data. The single modes use the max members,
 * so those serve both one-ended and two-ended settings. The readers pick the mode from the fields
 * present, fill a local result and assign it at the end.
 */
#include "engine/animation/min_max_curve.h"

#include <algorithm>

namespace engine {

// The multiplier scales the curve modes only. `lerp` is not clamped: constants 2 and 6 give 3 at
// 0.25, and a factor outside 0..1 goes beyond them.
float MinMaxCurve::Evaluate(float time, float lerp) const {
  switch (mode) {
    case MinMaxCurveMode::Constant:
      return constantMax;
    case MinMaxCurveMode::TwoConstants:
      return Mathf::LerpUnclamped(constantMin, constantMax, lerp);
    case MinMaxCurveMode::Curve:
      return curveMax.Evaluate(time) * curveMultiplier;
    case MinMaxCurveMode::TwoCurves:
      // Both curves are read at the same time, mixed, then scaled: 1 and 3 at 0.5 with multiplier
      // 2 give 4.
      return Mathf::LerpUnclamped(curveMin.Evaluate(time), curveMax.Evaluate(time), lerp) * curveMultiplier;
  }
  return 0;
}

float MinMaxCurve::Max() const {
  auto peak = [this](const AnimationCurve& c) {
    // Starting from the first key instead of 0 lets a curve that stays below zero report a
    // negative peak.
    float m = c.empty() ? 0.0f : c.keys().front().value;
    // Keys are checked as well as the 33 even samples below, which could step over a narrow peak
    // between two of them.
    for (const Keyframe& k : c.keys()) m = std::max(m, k.value);
    // Hermite segments can overshoot their keys; sampling catches the bulges.
    for (int i = 0; i <= 32; ++i)
      m = std::max(m, c.Evaluate(Mathf::LerpUnclamped(c.startTime(), c.endTime(), i / 32.0f)));
    return m * curveMultiplier;
  };
  switch (mode) {
    case MinMaxCurveMode::Constant:
      return constantMax;
    case MinMaxCurveMode::TwoConstants:
      // The two constants may be given in either order.
      return std::max(constantMin, constantMax);
    case MinMaxCurveMode::Curve:
      return peak(curveMax);
    case MinMaxCurveMode::TwoCurves:
      return std::max(peak(curveMin), peak(curveMax));
  }
  return 0;
}

Color MinMaxGradient::Evaluate(float time, float lerp) const {
  switch (mode) {
    case MinMaxGradientMode::Color:
      return colorMax;
    case MinMaxGradientMode::TwoColors:
      return Color::LerpUnclamped(colorMin, colorMax, lerp);
    case MinMaxGradientMode::Gradient:
      return gradientMax.Evaluate(time);
    case MinMaxGradientMode::TwoGradients:
      // Mixes the two evaluated colours, not the keys, so the gradients may differ in key count
      // and mode.
      return Color::LerpUnclamped(gradientMin.Evaluate(time), gradientMax.Evaluate(time), lerp);
  }
  return colorMax;
}

namespace {

/// Reads the keys of `v` that `fields` names, and reports the others.
template <class F>
void ReadKeys(const DataNode& v, LoadContext& context, std::initializer_list<std::string_view> known, F read) {
  for (const std::string& name : v.Keys()) {
    if (std::find(known.begin(), known.end(), name) == known.end()) {
      context.UnknownField(v[name], name);
      continue;
    }
    // A field that fails is reported and the loop goes on, so one mistake does not lose the
    // others.
    if (!read(name, v[name])) context.Error(v[name], "wrong type for field '" + name + "'");
  }
}

}  // namespace

bool FieldCodec<MinMaxCurve>::Read(const DataNode& v, MinMaxCurve& out, LoadContext& context) {
  if (v.IsNumber()) {
    out = MinMaxCurve(v.AsFloat());
    return true;
  }
  if (v.IsArray()) {
    // Returns false without a message of its own and leaves `out` alone.
    if (v.Size() != 2 || !v[0].IsNumber() || !v[1].IsNumber()) return false;
    out = MinMaxCurve(v[0].AsFloat(), v[1].AsFloat());
    return true;
  }
  if (!v.IsObject()) return false;
  MinMaxCurve result;
  // Curves outrank constants when both are present. Either of curveMin and curveMax is enough for
  // TwoCurves, the other keeping its default, while constantMax alone stays Constant:
  // {"constantMax": 3} is plain 3.
  result.mode = v.Has("curveMin") || v.Has("curveMax") ? MinMaxCurveMode::TwoCurves
                : v.Has("curve")                       ? MinMaxCurveMode::Curve
                : v.Has("constantMin")                 ? MinMaxCurveMode::TwoConstants
                                                       : MinMaxCurveMode::Constant;
  ReadKeys(v, context, {"constant", "constantMin", "constantMax", "curve", "curveMin", "curveMax", "multiplier"},
           [&](const std::string& name, const DataNode& item) {
             // Both names fill the same member; if data has both, the one read last stands.
             if (name == "curve" || name == "curveMax")
               return FieldCodec<AnimationCurve>::Read(item, result.curveMax, context);
             if (name == "curveMin") return FieldCodec<AnimationCurve>::Read(item, result.curveMin, context);
             // The curve names are dealt with above, so what remains must be a number. The last
             // branch below takes "constant" and "constantMax" alike.
             if (!item.IsNumber()) return false;
             float number = item.AsFloat();
             if (name == "multiplier")
               result.curveMultiplier = number;
             else if (name == "constantMin")
               result.constantMin = number;
             else
               result.constantMax = number;
             return true;
           });
  out = std::move(result);
  return true;
}

bool FieldCodec<MinMaxGradient>::Read(const DataNode& v, MinMaxGradient& out, LoadContext& context) {
  // An array goes to the colour reader too, so unlike the pair form of a curve it is never taken
  // as two ends.
  if (!v.IsObject()) {
    Color colour;
    if (!FieldCodec<Color>::Read(v, colour, context)) return false;
    out = MinMaxGradient(colour);
    return true;
  }
  MinMaxGradient result;
  // A gradient field outranks the colour fields. With colorMin alone the mode is TwoColors, and
  // the upper end stays white.
  result.mode = v.Has("gradientMin") || v.Has("gradientMax") ? MinMaxGradientMode::TwoGradients
                : v.Has("gradient")                          ? MinMaxGradientMode::Gradient
                : v.Has("colorMin")                          ? MinMaxGradientMode::TwoColors
                                                             : MinMaxGradientMode::Color;
  ReadKeys(v, context, {"color", "colorMin", "colorMax", "gradient", "gradientMin", "gradientMax"},
           [&](const std::string& name, const DataNode& item) {
             // The gradient reader also accepts a plain colour, so either end may be written as
             // one and becomes a solid gradient.
             if (name == "gradient" || name == "gradientMax")
               return FieldCodec<Gradient>::Read(item, result.gradientMax, context);
             if (name == "gradientMin") return FieldCodec<Gradient>::Read(item, result.gradientMin, context);
             if (name == "colorMin") return FieldCodec<Color>::Read(item, result.colorMin, context);
             return FieldCodec<Color>::Read(item, result.colorMax, context);
           });
  out = std::move(result);
  return true;
}

}  // namespace engine
