#pragma once
// The simple player of clips by name, without a state machine: one clip plays at a time, from the start, and
// either holds its end, stops, loops or swings back and forth. It steps with the animators, on game time.
#include <string_view>
#include <vector>

#include "engine/animation/clip_sampler.h"
#include "engine/animation/named_enum.h"
#include "engine/core/behaviour.h"

namespace engine {

enum class AnimationWrapMode {
  Default,  ///< As the clip says: loops when it loops, otherwise plays once.
  Once,     ///< Plays once and stops, leaving the last pose.
  Loop,
  PingPong,
  ClampForever,  ///< Plays once and holds its end, still playing.
};
inline std::span<const std::string_view> EnumNames(AnimationWrapMode) {
  static constexpr std::string_view kNames[] = {"default", "once", "loop", "pingPong", "clampForever"};
  return kNames;
}
template <>
struct FieldCodec<AnimationWrapMode> : NamedEnumCodec<AnimationWrapMode> {};

class Animation final : public Behaviour {
 public:
  static void Describe(TypeInfo<Animation>& type);

  Ref<AnimationClip> clip;  ///< What Play() without a name plays.
  std::vector<Ref<AnimationClip>> clips;
  bool playAutomatically = true;  ///< Plays `clip` when enabled.
  AnimationWrapMode wrapMode = AnimationWrapMode::Default;

  /// Plays the default clip; false when there is none.
  bool Play();
  /// Plays the clip of that name (from `clips` or the default); false, with a warning, when it is not there.
  bool Play(std::string_view name);
  void Stop();
  bool isPlaying() const { return playing_.Get() != nullptr; }
  bool IsPlaying(std::string_view name) const;
  /// Seconds into the clip playing.
  float time() const { return time_; }
  void SetTime(float seconds) { time_ = seconds; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  /// Steps every enabled player (with the animators).
  static void StepAll();
  /// Steps by hand.
  void Sample(float deltaTime);

 private:
  void PlayNamed(std::string name) { Play(name); }
  void PlayDefault() { Play(); }

  Ref<AnimationClip> playing_;
  float time_ = 0;
  bool fresh_ = false;
  ClipSampler sampler_;
};

}  // namespace engine
