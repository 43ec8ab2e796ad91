/*
 * Registers the world callbacks behind a one-time flag, so repeated calls add no second set.
 */
#include "engine/assets/asset_hooks.h"

#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_database.h"
#include "engine/assets/keyed_loads.h"
#include "engine/assets/scene_manager.h"
#include "engine/core/world.h"

namespace engine::detail {

void InstallAssetHooks() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  World& world = World::Get();
  world.AddHook(FramePhase::Loads, [] {
    KeyedLoads::Instance().Process();
    BundleRequests::Process();
  });
  // Freeing comes after the scene requests, so it already sees whatever the scene change released.
  world.AddHook(FramePhase::SceneChange, [] {
    SceneRequests::Process();
    AssetDatabase::Instance().FreeReleased();
  });
}

}  // namespace engine::detail
