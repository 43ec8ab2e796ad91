#pragma once
// A colour that changes along 0..1: colour keys and alpha keys, read separately and put together.
#include <vector>

#include "engine/core/field_codec.h"

namespace engine {

struct GradientColorKey {
  Color color = Color::white();  ///< Its alpha is not used: alpha has keys of its own.
  float time = 0;                ///< 0..1.
};

struct GradientAlphaKey {
  float alpha = 1;
  float time = 0;  ///< 0..1.
};

enum class GradientMode {
  Blend,  ///< Blends between the keys on either side.
  Fixed,  ///< Each key's value holds from the key before it up to its own time.
};

class Gradient {
 public:
  /// White and opaque throughout.
  Gradient();
  Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
           GradientMode mode = GradientMode::Blend);
  /// One colour throughout, its alpha included.
  static Gradient Solid(Color color);
  /// From one colour (alpha included) to another.
  static Gradient Between(Color from, Color to);

  /// The colour at `time`, clamped to 0..1. Before the first key or after the last, that key's value holds.
  Color Evaluate(float time) const;

  const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
  const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
  /// Replaces the keys, sorted by time. Without colour keys the colour is white; without alpha keys, opaque.
  void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

  GradientMode mode = GradientMode::Blend;

 private:
  std::vector<GradientColorKey> colorKeys_;
  std::vector<GradientAlphaKey> alphaKeys_;
};

/// A gradient in data: {"colorKeys": [[0, "#ff8800"], {"time": 1, "color": [1, 1, 1]}], "alphaKeys": [[0, 1], [1, 0]],
/// "mode": "blend|fixed"}; a key is [time, value] or an object. A single colour is a solid gradient of it.
template <>
struct FieldCodec<Gradient> {
  static bool Read(const DataNode& v, Gradient& out, LoadContext& context);
  static void Copy(const Gradient& s, Gradient& d, CloneContext&) { d = s; }
};

}  // namespace engine
