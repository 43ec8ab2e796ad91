#pragma once
// One keyed sprite and one keyed sprite list that a menu screen loads when it starts and releases
// when it leaves, and the loader of the one picture per world.
#include <vector>

#include "engine/core/task.h"
#include "foundation/assets/theme_content_catalog.h"

namespace foundation {

class ThemeAssetGroup {
 public:
  /// One sprite per world, in world order: M + i, or with `variant` V + i for every world but 0.
  /// A key that fails leaves null in its world's place. The worlds are the game manager's.
  static engine::Task<std::vector<SpriteRef>> LoadWorldSpritesAsync(bool variant);
  /// The same for a given number of worlds.
  static engine::Task<std::vector<SpriteRef>> LoadWorldSpritesAsync(bool variant, int worldCount);
  /// Fills the group: the single sprite, then the list. The group must outlive the task.
  static engine::Task<> LoadPairAsync(ThemeAssetGroup* group);
  /// Releases the single sprite and empties the list (its elements are not released one by one).
  void Release();

  SpriteRef singleAsset;
  std::vector<SpriteRef> assetList;
};

}  // namespace foundation
