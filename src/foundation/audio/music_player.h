#pragma once
// Chooses the background music after every scene load: the current world's piece in the gameplay
// scene, the menu piece elsewhere. A piece that is already playing goes on uninterrupted.
#include "engine/assets/scene_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/task.h"

namespace foundation {

class MusicPlayer final : public engine::Behaviour {
 public:
  static constexpr const char* kNoMusic = "MusicPlayer: no music to switch to";

  static void Describe(engine::TypeInfo<MusicPlayer>& type) { type.Field("audioSource", &MusicPlayer::audioSource); }

  /// Registers for every later scene load, once, for the life of the process.
  void Awake() override { SubscribeSceneLoaded(); }
  void SubscribeSceneLoaded();
  engine::Task<> OnSceneLoaded(int buildIndex);

  engine::Ref<engine::AudioSource> audioSource;  ///< Starts with its clip from the scene.

 private:
  void SceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode);
  bool subscribed_ = false;
};

}  // namespace foundation
