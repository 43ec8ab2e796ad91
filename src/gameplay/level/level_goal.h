#pragma once
// The level's collectible. Its picture is loaded by key for the level at start, and kept by the
// theme catalogue while the level is played again; when the player
// touches it, it raises the reward events, notes a first completion, plays its sound and goes.
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/task.h"
#include "engine/core/type_info.h"

namespace gameplay {

class LevelGoal final : public engine::Behaviour {
 public:
  /// The picture's content key: the world, then the level definition's content index.
  static constexpr std::string_view kSpriteKeyFormat = "rewards/{}-{}";

  static void Describe(engine::TypeInfo<LevelGoal>& type);

  /// Starts the picture's load.
  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  /// The level builder's call when the level was completed before.
  void ShowCollectedMarker();

  /// The collectible's content key for the current level.
  static std::string SpriteKey();

  engine::Ref<engine::AudioSource> pickupAudio;     ///< Found at start on the scene's pickup sound object.
  engine::Ref<engine::GameObject> collectedMarker;  ///< Shown when the level had been completed before.

 private:
  engine::Task<> LoadSprite();
};

}  // namespace gameplay
