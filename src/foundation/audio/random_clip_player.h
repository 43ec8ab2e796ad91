#pragma once
// The menus' click sound: three clips loaded by key when it starts, one played at random on
// request, all handed back when the scene is about to be left.
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/task.h"
#include "engine/core/type_info.h"

namespace foundation {

class RandomClipPlayer final : public engine::Behaviour {
 public:
  static constexpr int kClipCount = 3;

  /// Buttons in scene data can play a click.
  static void Describe(engine::TypeInfo<RandomClipPlayer>& type) {
    type.Method("PlayRandom", &RandomClipPlayer::PlayRandom);
  }

  void Start() override { (void)LoadClips(); }
  void OnDestroy() override { Unsubscribe(); }
  void Unsubscribe();

  /// Plays one of the clips, chosen at random; nothing before Start. A clip that failed to load plays nothing.
  void PlayRandom();
  engine::Ref<engine::AudioClip> LastClip() const { return lastClip; }
  /// Bus handler of SceneLeaving: releases every clip once; the entries stay.
  void ReleaseClips();
  const std::vector<engine::Ref<engine::AudioClip>>& Clips() const { return clips; }

 private:
  engine::Task<> LoadClips();

  std::vector<engine::Ref<engine::AudioClip>> clips;
  engine::Ref<engine::AudioClip> lastClip;
  engine::Ref<engine::AudioSource> audioSource;
};

}  // namespace foundation
