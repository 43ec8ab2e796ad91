/*
 * Loads the click clips, plays a random one on request and releases them when the scene is about
 * to be left. LoadClips subscribes to the bus before its first await, and Unsubscribe must pass
 * the same object and method pair.
 */
#include "foundation/audio/random_clip_player.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "foundation/assets/asset_loader.h"
#include "foundation/assets/content_keys.h"
#include "foundation/events/game_event_bus.h"

namespace foundation {

engine::Task<> RandomClipPlayer::LoadClips() {
  GameEventBus::StartListening(GameEvent::SceneLeaving, {this, &RandomClipPlayer::ReleaseClips});
  audioSource = GetComponent<engine::AudioSource>();
  // Sized with nulls up front, so PlayRandom may already run while clips are still arriving.
  clips.assign(kClipCount, nullptr);
  for (int i = 0; i < kClipCount; ++i) {
    auto clip = co_await AssetLoader::LoadAsync<engine::AudioClip>(content_keys::kClickPrefix + std::to_string(i + 1));
    clips[static_cast<size_t>(i)] = clip;
  }
}

void RandomClipPlayer::Unsubscribe() {
  GameEventBus::StopListening(GameEvent::SceneLeaving, {this, &RandomClipPlayer::ReleaseClips});
}

void RandomClipPlayer::PlayRandom() {
  if (clips.empty()) return;
  // The index must be 0, 1 or 2, so this relies on Range leaving out its upper bound.
  int i = engine::Random::Range(0, static_cast<int>(clips.size()));
  lastClip = clips[static_cast<size_t>(i)];
  audioSource->SetClip(lastClip);
  audioSource->Play();
}

void RandomClipPlayer::ReleaseClips() {
  for (const auto& clip : clips) AssetLoader::Release(clip);
}

}  // namespace foundation
