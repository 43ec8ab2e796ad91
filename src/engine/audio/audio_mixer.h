#pragma once
// Mixer groups and their volumes in decibels.
#include <atomic>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/asset.h"

namespace engine {

/// Loudest volume a group may be set to, in decibels (a gain of 10).
inline constexpr float kMaxDecibels = 20.0f;
/// Silence in decibels.
inline constexpr float kSilenceDecibels = -std::numeric_limits<float>::infinity();

/// Linear gain of a level in decibels: -inf gives 0, 0 gives 1, -6.0206 gives 0.5.
float DecibelsToGain(float decibels);
/// Level in decibels of a linear gain: 0 (or less) gives -inf.
float GainToDecibels(float gain);

/// A bus that voices play through. Its gain multiplies that of every group above it. The tree is fixed once
/// built; the gain is read by the mixing thread, so it is atomic.
class AudioMixerGroup {
 public:
  AudioMixerGroup(std::string name, std::shared_ptr<const AudioMixerGroup> parent);

  const std::string& Name() const { return name; }
  const std::shared_ptr<const AudioMixerGroup>& Parent() const { return parent; }
  /// Own level in decibels, -inf..+20.
  float VolumeDecibels() const { return volumeDecibels; }
  /// Sets the level, clamped to +20 dB; NaN is ignored. Returns whether the value was taken.
  bool SetVolumeDecibels(float decibels);
  /// Product of the linear gains of this group and all above it. Safe from the mixing thread.
  float EffectiveGain() const;

 private:
  std::string name;
  std::shared_ptr<const AudioMixerGroup> parent;
  float volumeDecibels = 0.0f;
  std::atomic<float> gain{1.0f};
};

/// A tree of groups under "Master" with named volume parameters. A new mixer has the groups the game uses,
/// "Music" and "Effects" under "Master", with the parameters kMasterVolume, kMusicVolume and kEffectsVolume.
class AudioMixer : public Asset {
 public:
  static constexpr std::string_view kMaster = "Master";
  static constexpr std::string_view kMusic = "Music";
  static constexpr std::string_view kEffects = "Effects";
  static constexpr std::string_view kMasterVolume = "MasterVolume";
  static constexpr std::string_view kMusicVolume = "MusicVolume";
  static constexpr std::string_view kEffectsVolume = "EffectsVolume";

  AudioMixer();
  /// The program's mixer: sources without one of their own play through it.
  static AudioMixer& Main();

  /// Adds a group under `parent`; returns null (and warns) when the name is taken or the parent is missing.
  std::shared_ptr<AudioMixerGroup> AddGroup(std::string name, std::string_view parent = kMaster);
  std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name) const;
  const std::vector<std::shared_ptr<AudioMixerGroup>>& Groups() const { return groups; }

  /// Names `parameter` as the volume of `group`; false (with a warning) if the group is missing.
  bool ExposeVolume(std::string parameter, std::string_view group);
  /// Sets an exposed volume in decibels (-inf is silence, clamped to +20). False, with a warning, for a name
  /// that is not exposed.
  bool SetFloat(std::string_view parameter, float decibels);
  /// Reads an exposed volume in decibels; false if the name is not exposed.
  bool GetFloat(std::string_view parameter, float& decibels) const;
  /// Puts an exposed volume back to 0 dB.
  bool ClearFloat(std::string_view parameter);

 private:
  struct Parameter {
    std::string name;
    std::shared_ptr<AudioMixerGroup> group;
  };
  const Parameter* FindParameter(std::string_view name) const;

  std::vector<std::shared_ptr<AudioMixerGroup>> groups;
  std::vector<Parameter> parameters;
};

}  // namespace engine
