#pragma once
// A curve of keyframes, read between keys as cubic Hermite segments. Curves drive animation clips and the particle
// settings that change over a lifetime.
#include <vector>

#include "engine/core/field_codec.h"

namespace engine {

/// A key of a curve. Tangents are slopes (value per unit of time); an infinite tangent on either side of a segment
/// holds the segment's first value until the next key (a step).
struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

/// How a curve reads before its first key and after its last.
enum class WrapMode {
  Clamp,     ///< Holds the end key's value.
  Loop,      ///< Repeats the keys' span.
  PingPong,  ///< Runs the span forwards, then backwards.
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  /// A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  /// From (t0, v0) to (t1, v1), leaving and arriving with zero slope.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  /// One value from t0 to t1.
  static AnimationCurve Constant(float t0, float t1, float value);

  /// The value at `time`: zero for a curve without keys, the one key's value for a curve of one.
  float Evaluate(float time) const;

  const std::vector<Keyframe>& keys() const { return keys_; }
  /// Replaces the keys; they are sorted by time.
  void SetKeys(std::vector<Keyframe> keys);
  /// Adds a key in time order and returns its index; -1 when a key already sits at that time.
  int AddKey(Keyframe key);
  int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0, 0}); }
  /// Throws IndexOutOfRangeError for a bad index.
  void RemoveKey(int index);
  /// Replaces key `index` by `key`, in time order, and returns its new index. When another key already sits at
  /// `key`'s time, the moved key keeps the old key's time. Throws IndexOutOfRangeError for a bad index.
  int MoveKey(int index, Keyframe key);
  int length() const { return static_cast<int>(keys_.size()); }
  bool empty() const { return keys_.empty(); }
  /// Time of the first and last key; zero without keys.
  float startTime() const { return keys_.empty() ? 0 : keys_.front().time; }
  float endTime() const { return keys_.empty() ? 0 : keys_.back().time; }

  WrapMode preWrapMode = WrapMode::Clamp;
  WrapMode postWrapMode = WrapMode::Clamp;

 private:
  std::vector<Keyframe> keys_;
};

/// How keys written without tangents get them, when a curve is read from data.
enum class CurveTangents {
  Linear,    ///< Straight lines between keys.
  Smooth,    ///< The slope between the neighbours on either side.
  Flat,      ///< Zero slopes: each key eases in and out.
  Constant,  ///< Steps: each key holds until the next.
};

/// A curve in data is a list of keys, or an object with "keys" and options:
///   [[0, 0], [0.5, 1, 0, 0], {"time": 1, "value": 0, "inTangent": -2, "outTangent": -2}]
///   {"keys": [[0, 1], [1, 0]], "tangents": "linear|smooth|flat|constant", "wrapMode": "clamp|loop|pingPong",
///    "preWrapMode": ..., "postWrapMode": ...}
/// A key is [time, value] or [time, value, inTangent, outTangent]; keys given without tangents take them from
/// "tangents" (linear when not said). A single number is a flat curve of that value.
template <>
struct FieldCodec<AnimationCurve> {
  static bool Read(const DataNode& v, AnimationCurve& out, LoadContext& context);
  static void Copy(const AnimationCurve& s, AnimationCurve& d, CloneContext&) { d = s; }
};

/// Reads "clamp", "loop" or "pingPong".
bool ReadWrapMode(const DataNode& v, WrapMode& out);

}  // namespace engine
