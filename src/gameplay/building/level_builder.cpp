#include "gameplay/building/level_builder.h"

#include "foundation/events/game_event_bus.h"
#include "gameplay/level/level_manager.h"

namespace gameplay {

void LevelBuilder::Describe(engine::TypeInfo<LevelBuilder>& type) { (void)type; }

void LevelBuilder::Build(int world, int level) {
  (void)world;
  (void)level;
  LevelManager::Instance()->builderReady = true;
  foundation::GameEventBus::TriggerEvent(foundation::GameEvent::LevelBuilt);
}

}  // namespace gameplay
