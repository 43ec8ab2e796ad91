/*
 * Loads and holds the art and sounds of gameplay for one surviving catalogue object. Awake settles
 * which object is the instance; the three load tasks then fill the common set, the hint arrows and
 * the level picture, awaiting their keys one by one. Because other calls can run during an await,
 * the arrow and picture tasks look at the shared members again before they store a result.
 * UnloadAll resets the members they look at, which tells a task still waiting to hand its sprite
 * back.
 */
#include "foundation/assets/theme_content_catalog.h"

#include <stdexcept>

#include "engine/core/world.h"
#include "foundation/assets/asset_loader.h"
#include "foundation/assets/content_keys.h"

namespace foundation {

namespace {

constexpr int kNumberedClips = 4;
constexpr size_t kHintArrows = 3;

void ReleaseEach(const std::vector<ClipRef>& clips) {
  for (const ClipRef& clip : clips) AssetLoader::Release(clip);
}

/// Copies a list load into its field; a load that failed faults the caller's task.
std::vector<SpriteRef> Required(std::optional<std::vector<SpriteRef>> list, const char* key) {
  // Only a failed load throws; a key that loads an empty list passes.
  if (!list) throw std::invalid_argument(std::string("ThemeContentCatalog: no sprites under ") + key);
  return std::move(*list);
}

}  // namespace

void ThemeContentCatalog::LoadedLists::Init() {
  footstepClips.clear();
  extraClips.clear();
  clipListB.clear();
  clipListC.clear();
  clipListD.clear();
  clipListE.clear();
  initialised = true;
}

// The references stay in place afterwards, so this is to be called once for each set of loads:
// another call would ask for the same releases again.
void ThemeContentCatalog::LoadedLists::ReleaseAll() {
  for (const ClipRef* clip : {&clipA, &clipB, &clipC, &clipD}) AssetLoader::Release(*clip);
  for (const auto* list : {&footstepClips, &extraClips, &clipListB, &clipListC, &clipListD, &clipListE})
    ReleaseEach(*list);
}

void ThemeContentCatalog::Awake() {
  if (!instance_) {
    instance_ = this;
    engine::DontDestroyOnLoad(gameObject());
  } else {
    engine::Destroy(&gameObject());
  }
}

engine::Task<> ThemeContentCatalog::LoadCommonContentAsync() {
  namespace keys = content_keys;
  // The flag turns true only after the last clip, so a list that throws leaves it false and a
  // later call starts again from the first key.
  if (isCommonLoaded_) co_return;
  auto edges = co_await AssetLoader::LoadListAsync<engine::Sprite>(keys::kEdgeTiles);
  edgeTileSprites_ = Required(std::move(edges), keys::kEdgeTiles);
  auto tiles = co_await AssetLoader::LoadListAsync<engine::Sprite>(keys::kTiles);
  tileSprites_ = Required(std::move(tiles), keys::kTiles);
  auto blocks = co_await AssetLoader::LoadListAsync<engine::Sprite>(keys::kBlocks);
  blockSprites_ = Required(std::move(blocks), keys::kBlocks);
  auto lasers = co_await AssetLoader::LoadListAsync<engine::Sprite>(keys::kLasers);
  laserSprites_ = Required(std::move(lasers), keys::kLasers);
  blockClip_ = co_await AssetLoader::LoadAsync<engine::AudioClip>(keys::kBlockLanding);

  sounds_ = LoadedLists();
  sounds_.Init();
  // Each pass adds one clip to each of five lists, so clip n sits at index n - 1 in all of them: n
  // = 2 puts step_2, step_pad_2 and the rest at index 1. A clip that fails to load adds null and
  // keeps the later ones in place.
  for (int n = 1; n <= kNumberedClips; ++n) {
    const std::string number = std::to_string(n);
    ClipRef step = co_await AssetLoader::LoadAsync<engine::AudioClip>(keys::kFootstepPrefix + number);
    sounds_.footstepClips.push_back(step);
    ClipRef pad = co_await AssetLoader::LoadAsync<engine::AudioClip>(keys::kPadStepPrefix + number);
    sounds_.clipListB.push_back(pad);
    ClipRef surface = co_await AssetLoader::LoadAsync<engine::AudioClip>(keys::kSurfaceStepPrefix + number);
    sounds_.clipListC.push_back(surface);
    ClipRef carrier = co_await AssetLoader::LoadAsync<engine::AudioClip>(keys::kCarrierStepPrefix + number);
    sounds_.clipListD.push_back(carrier);
    ClipRef beam = co_await AssetLoader::LoadAsync<engine::AudioClip>(keys::kBeamStepPrefix + number);
    sounds_.clipListE.push_back(beam);
  }
  // The order of the keys fixes the index of each turn: 0 down, 1 right, 2 up, 3 left.
  for (const char* key : keys::kGravityTurns) {
    ClipRef turn = co_await AssetLoader::LoadAsync<engine::AudioClip>(key);
    sounds_.extraClips.push_back(turn);
  }
  sounds_.clipA = co_await AssetLoader::LoadAsync<engine::AudioClip>(keys::kPlayerLanding);
  sounds_.clipD = co_await AssetLoader::LoadAsync<engine::AudioClip>(keys::kLaserBeam);
  sounds_.clipB = co_await AssetLoader::LoadAsync<engine::AudioClip>(keys::kDeathFirst);
  sounds_.clipC = co_await AssetLoader::LoadAsync<engine::AudioClip>(keys::kDeathSecond);
  isCommonLoaded_ = true;
}

engine::Task<> ThemeContentCatalog::LoadWorldContentAsync(std::vector<std::string> names) {
  if (hintArrowSprites_) {
    for (const SpriteRef& sprite : *hintArrowSprites_) AssetLoader::Release(sprite);
    hintArrowSprites_->clear();
  }
  // This destroys the previous list object, so a pointer taken earlier from hintArrowSprites() is
  // no longer valid.
  hintArrowSprites_ = std::make_unique<std::vector<SpriteRef>>();
  for (size_t i = 0; i < kHintArrows; ++i) {
    // Checked just before each load: with two names, both sprites are loaded and stored before the
    // third pass throws. Names after the third are ignored.
    if (i >= names.size())
      throw std::out_of_range("ThemeContentCatalog: a level needs three hint-arrow names, it has " +
                              std::to_string(names.size()));
    SpriteRef sprite = co_await AssetLoader::LoadAsync<engine::Sprite>(content_keys::kHintArrowPrefix + names[i]);
    // Another call, or UnloadAll, may have replaced the list meanwhile: the sprite goes to the list held now, and
    // once the content is unloaded there is none to hold it.
    if (!hintArrowSprites_) {
      AssetLoader::Release(sprite);
      co_return;
    }
    hintArrowSprites_->push_back(sprite);
  }
}

engine::Task<> ThemeContentCatalog::LoadLevelPictureAsync(std::string key) {
  // The key alone is not enough: a failed load stores null together with its key, and the same key
  // must then be tried again.
  if (levelPicture_ && key == levelPictureKey_) co_return;
  SpriteRef picture = co_await AssetLoader::LoadAsync<engine::Sprite>(key);
  // UnloadAll may have come meanwhile: then nothing is left to hold the picture.
  if (instance_ != this) {
    AssetLoader::Release(picture);
    co_return;
  }
  // The old picture goes only now that the new load has ended. If two overlapping calls loaded the
  // same key, this gives back the first load and keeps the second, so one stays held.
  AssetLoader::Release(levelPicture_);
  levelPicture_ = picture;
  levelPictureKey_ = std::move(key);
}

void ThemeContentCatalog::UnloadAll() {
  sounds_.ReleaseAll();
  AssetLoader::Release(levelPicture_);
  levelPicture_ = nullptr;
  levelPictureKey_.clear();
  if (hintArrowSprites_) {
    for (const SpriteRef& sprite : *hintArrowSprites_) AssetLoader::Release(sprite);
    // A null pointer, unlike an empty list, tells a waiting LoadWorldContentAsync that nothing is
    // left to hold its sprite.
    hintArrowSprites_.reset();
  }
  AssetLoader::Release(blockClip_);
  edgeTileSprites_.clear();
  tileSprites_.clear();
  blockSprites_.clear();
  laserSprites_.clear();
  // A catalogue that is not the instance must leave the reference to the real one alone.
  if (instance_ == this) instance_ = nullptr;
  engine::Destroy(&gameObject());
}

}  // namespace foundation
