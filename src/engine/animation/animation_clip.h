#pragma once
// A clip: curves that write properties of an object tree over time, object swaps at times (sprites), and events
// that call methods by name. Clips are content (".anim" files, JSON):
//   { "length": 0.5, "frameRate": 12, "loop": true,
//     "curves": [ { "path": "Body", "component": "SpriteRenderer", "field": "color.a", "keys": [[0, 1], [0.5, 0]] },
//                 { "component": "Transform", "field": "localEulerAngles.z", "keys": {"keys": [[0, 0], [0.5, 90]],
//                   "tangents": "flat"} } ],
//     "objectCurves": [ { "path": "Body", "component": "SpriteRenderer", "field": "sprite",
//                         "frames": ["sprites/walk-0", "sprites/walk-1"] },
//                       { "component": "SpriteRenderer", "field": "sprite", "keys": [[0, "sprites/a"], [0.2, null]] }
//                       ],
//     "events": [ { "time": 0.25, "function": "OnFootstepEvent", "argument": 1 } ] }
// "frames" puts one key on each frame of the frame rate. Without "length" a clip lasts to its last key or event
// (a list of frames lasts to the end of its last frame).
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/core/asset.h"
#include "engine/core/type_info.h"

namespace engine {

struct AssetFile;

/// What a curve writes: an object under the animated one, a component of it by type name, and a field with an
/// optional channel. Transform takes "localPosition", "localEulerAngles" and "localScale"; any behaviour takes
/// "enabled"; the component "GameObject" takes "active"; every other component takes its described fields.
struct CurveBinding {
  std::string path;       ///< "Body/Arm", relative to the animated object; empty for the object itself.
  std::string component;  ///< "SpriteRenderer", "Transform", "GameObject".
  std::string field;      ///< "color.a", "localPosition.x", "sprite".
  std::string ToString() const;
};

struct FloatCurve {
  CurveBinding binding;
  AnimationCurve curve;
};

struct ObjectKey {
  float time = 0;
  Ref<Object> value;  ///< Null clears the reference.
};

/// Object references swapped at times: each key holds from its time to the next.
struct ObjectCurve {
  CurveBinding binding;
  std::vector<ObjectKey> keys;  ///< Sorted by time.
  /// The key in force at `time`; null when there are no keys (the first key holds before its time).
  const ObjectKey* KeyAt(float time) const;
};

/// A method called by name on the animated object's components when playback passes `time`.
struct AnimationEvent {
  float time = 0;
  std::string functionName;
  Argument argument;
};

class AnimationClip final : public Asset {
 public:
  AnimationClip() = default;

  /// Seconds: as set, or else up to the last key or event.
  float length() const;
  void SetLength(float seconds) { length_ = seconds; }
  float frameRate = 60;  ///< Frames per second, for content that counts in frames.
  bool loop = false;     ///< Plays round and round; otherwise it holds its end.
  bool isLooping() const { return loop; }

  const std::vector<FloatCurve>& curves() const { return curves_; }
  const std::vector<ObjectCurve>& objectCurves() const { return objectCurves_; }
  /// Sorted by time.
  const std::vector<AnimationEvent>& events() const { return events_; }

  /// Sets (or replaces) the curve of a property.
  void SetCurve(std::string path, std::string component, std::string field, AnimationCurve curve);
  void SetObjectCurve(std::string path, std::string component, std::string field, std::vector<ObjectKey> keys);
  void AddEvent(AnimationEvent event);

  /// Reads a clip file; null with `file.error` set when the file is not a clip at all. Smaller mistakes are logged
  /// with the file and the place, and the rest is read.
  static std::unique_ptr<AnimationClip> Load(AssetFile& file);

 private:
  float length_ = -1;      ///< Negative: from the keys.
  float flipbookEnd_ = 0;  ///< The end of the last frame of a list of frames.
  std::vector<FloatCurve> curves_;
  std::vector<ObjectCurve> objectCurves_;
  std::vector<AnimationEvent> events_;
};

}  // namespace engine
