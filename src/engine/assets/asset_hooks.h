#pragma once

namespace engine::detail {

/// Plugs the asset system into the frame loop once: finished keyed loads and bundle loads in the Loads phase;
/// requested scene changes, then the freeing of released assets, in the SceneChange phase.
void InstallAssetHooks();

}  // namespace engine::detail
