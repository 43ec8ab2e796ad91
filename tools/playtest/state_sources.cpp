#include "state_sources.h"

#include <fmt/format.h>

#include "engine/assets/scene_manager.h"
#include "engine/core/time.h"
#include "foundation/flow/loading_overlay.h"
#include "foundation/progress/game_manager.h"

namespace playtest {

namespace {
/// The loading cover is up: a scene is on its way or something holds the cover.
bool OverlayShown() {
  const foundation::LoadingOverlay* overlay = foundation::LoadingOverlay::Instance();
  return overlay && overlay->visible();
}
}  // namespace

void AddEngineState(Player& player) {
  player.AddState([](Player&, StateWriter& w) {
    w.AddInt("scene", engine::SceneManager::GetActiveScene().buildIndex());
    w.AddBool("overlay", OverlayShown());
    w.AddInt("frame", engine::Time::frameCount());
    // The progress model as the save keeps it: levels completed, their stars, and the resume point.
    if (foundation::GameManager* game = foundation::GameManager::Instance()) {
      int completed = 0, stars = 0;
      for (const auto& [key, record] : game->Progress()) {
        if (key.level == foundation::LevelKey::kWorldEntry) continue;
        completed += record.completed ? 1 : 0;
        stars += record.stars;
      }
      w.Add("progress", fmt::format("{{\"completed\":{},\"stars\":{},\"resume\":[{},{}]}}", completed, stars,
                                    game->ResumeWorld(), game->ResumeLevel()));
    }
  });
  player.AddCondition("scene", "until scene N", [](Player&, const Player::Args& args) {
    double index = -1;
    if (args.size() < 2 || !ParseNumber(args[1], index)) return false;
    return engine::SceneManager::GetActiveScene().buildIndex() == static_cast<int>(index) && !OverlayShown();
  });
}

}  // namespace playtest
