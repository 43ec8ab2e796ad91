#include "state_sources.h"

#include "engine/assets/scene_manager.h"
#include "engine/core/time.h"
#include "foundation/flow/loading_overlay.h"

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
  });
  player.AddCondition("scene", "until scene N", [](Player&, const Player::Args& args) {
    double index = -1;
    if (args.size() < 2 || !ParseNumber(args[1], index)) return false;
    return engine::SceneManager::GetActiveScene().buildIndex() == static_cast<int>(index) && !OverlayShown();
  });
}

}  // namespace playtest
