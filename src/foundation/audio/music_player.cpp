/*
 * Switches the music after a scene load. The scene event starts a task that picks a table index
 * from the build index, loads that piece and compares it with the clip in the audio source. The
 * source changes only when both clips exist and their names differ.
 */
#include "foundation/audio/music_player.h"

#include "engine/core/log.h"
#include "foundation/assets/asset_loader.h"
#include "foundation/assets/content_keys.h"
#include "foundation/audio/music_table.h"
#include "foundation/progress/game_manager.h"

namespace foundation {

void MusicPlayer::SubscribeSceneLoaded() {
  if (subscribed_) return;
  subscribed_ = true;
  engine::SceneManager::sceneLoaded.AddListener({this, &MusicPlayer::SceneLoaded});
}

void MusicPlayer::SceneLoaded(engine::Scene& scene, engine::LoadSceneMode) { (void)OnSceneLoaded(scene.buildIndex()); }

engine::Task<> MusicPlayer::OnSceneLoaded(int buildIndex) {
  if (!audioSource) co_return;
  int index = MusicTable::kMenu;
  if (buildIndex == GameManager::GameplaySceneIndex()) {
    GameManager* manager = GameManager::Instance();
    if (!manager) throw engine::NullReferenceError("MusicPlayer: there is no game manager to ask for the world");
    index = manager->currentWorld;
  }
  // World 2 gives audio/music/deep_caves and a menu scene audio/music/menu; a world without a
  // table entry throws here, before any load starts.
  const std::string key = content_keys::kMusicPrefix + MusicTable::Get(index);
  engine::Ref<engine::AudioClip> loaded = co_await AssetLoader::LoadAsync<engine::AudioClip>(key);
  // Read again after the await, since the source may have gone while the clip was loading.
  engine::AudioSource* source = audioSource.Get();
  if (!source) co_return;
  engine::Ref<engine::AudioClip> playing = source->clip();
  if (!playing || !loaded) {
    engine::Debug::Log(kNoMusic);
    co_return;
  }
  if (playing->name() == loaded->name()) {
    // The piece goes on; the load just made is not needed, or every visit would keep one more.
    AssetLoader::Release(loaded);
    co_return;
  }
  // Hands back the load kept for the outgoing piece; a clip that came with the scene and has no
  // keyed load is left alone.
  AssetLoader::Release(playing);
  source->SetClip(loaded);
  source->Play();
}

}  // namespace foundation
