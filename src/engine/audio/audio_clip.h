#pragma once
#include "engine/audio/sound.h"
#include "engine/core/asset.h"

namespace engine {

/// A sound as content: what scene fields and keyed loads hold.
class AudioClip final : public Asset {
 public:
  AudioClip() = default;
  explicit AudioClip(Sound sound) : sound_(std::move(sound)) { SetName(sound_.Name()); }

  const Sound& sound() const { return sound_; }
  /// Seconds.
  float length() const { return sound_.Length(); }
  int64_t samples() const { return sound_.Samples(); }
  int channels() const { return sound_.Channels(); }
  int frequency() const { return sound_.Frequency(); }

 private:
  Sound sound_;
};

}  // namespace engine
