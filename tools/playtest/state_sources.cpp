#include "state_sources.h"

#include "engine/assets/scene_manager.h"
#include "engine/core/time.h"

namespace playtest {

void AddEngineState(Player& player) {
  player.AddState([](Player&, StateWriter& w) {
    w.AddInt("scene", engine::SceneManager::GetActiveScene().buildIndex());
    w.AddBool("overlay", false);
    w.AddInt("frame", engine::Time::frameCount());
  });
  player.AddCondition("scene", "until scene N", [](Player&, const Player::Args& args) {
    double index = -1;
    if (args.size() < 2 || !ParseNumber(args[1], index)) return false;
    return engine::SceneManager::GetActiveScene().buildIndex() == static_cast<int>(index);
  });
}

}  // namespace playtest
