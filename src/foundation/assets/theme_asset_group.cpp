/*
 * Loads menu pictures through AssetLoader, one key after another. The world loaders return their
 * sprites to the caller, who then holds one load for each sprite that is not null, while
 * LoadPairAsync writes into a group whose Release hands the single sprite back.
 */
#include "foundation/assets/theme_asset_group.h"

#include <stdexcept>
#include <string>

#include "foundation/assets/asset_loader.h"
#include "foundation/assets/content_keys.h"
#include "foundation/progress/game_manager.h"

namespace foundation {

engine::Task<std::vector<SpriteRef>> ThemeAssetGroup::LoadWorldSpritesAsync(bool variant) {
  GameManager* manager = GameManager::Instance();
  if (!manager) throw engine::NullReferenceError("ThemeAssetGroup: there is no game manager to count the worlds");
  auto sprites = co_await LoadWorldSpritesAsync(variant, manager->WorldCount());
  co_return sprites;
}

engine::Task<std::vector<SpriteRef>> ThemeAssetGroup::LoadWorldSpritesAsync(bool variant, int worldCount) {
  std::vector<SpriteRef> sprites;
  for (int i = 0; i < worldCount; ++i) {
    // World 0 takes the plain picture even with variant set: for three worlds the keys end in
    // world_0, extra_1 and extra_2.
    const char* prefix = variant && i != 0 ? content_keys::kWorldVariantPrefix : content_keys::kWorldPrefix;
    SpriteRef sprite = co_await AssetLoader::LoadAsync<engine::Sprite>(prefix + std::to_string(i));
    sprites.push_back(sprite);
  }
  co_return sprites;
}

engine::Task<> ThemeAssetGroup::LoadPairAsync(ThemeAssetGroup* group) {
  SpriteRef single = co_await AssetLoader::LoadAsync<engine::Sprite>(content_keys::kPagesDefault);
  // Stored before the list is awaited, so a failed list still leaves the sprite where Release
  // finds it.
  group->singleAsset = single;
  auto list = co_await AssetLoader::LoadListAsync<engine::Sprite>(content_keys::kPagesList);
  if (!list) throw std::invalid_argument(std::string("ThemeAssetGroup: no sprites under ") + content_keys::kPagesList);
  group->assetList = std::move(*list);
}

void ThemeAssetGroup::Release() {
  AssetLoader::Release(singleAsset);
  singleAsset = nullptr;
  assetList.clear();
}

}  // namespace foundation
