// Everything the game loads, loaded once in the real game: the scenes of the build list, every prefab, every
// content key the code names, and a file for every level of the catalogue.
#include <fmt/format.h>

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content_check.h"
#include "engine/assets/addressables.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/graphics/sprite.h"
#include "foundation/assets/content_keys.h"
#include "foundation/audio/music_table.h"
#include "gameplay/building/level_data.h"
#include "gameplay/content_names.h"
#include "level_fixture.h"
#include "screens/gameplay/camera_director.h"
#include "screens/pages/menu_pages_screen.h"
#include "screens/pages/pages_names.h"
#include "screens/screen_keys.h"
#include "screens/selection/selection_names.h"
#include "screens/title/menu_math_and_lookups.h"
#include "screens/title/title_names.h"
#include "screens/title/world_background_table.h"

namespace levels::testing {
namespace {

namespace fs = std::filesystem;
using namespace content;
using foundation::GameManager;

/// Keyed loads of one type, started together and awaited together.
template <class T>
class KeyedLoads {
 public:
  void Add(const std::string& key, bool list = false) {
    // Levels share reward pictures and backdrop layers, so the same key arrives many times; a
    // repeat is dropped here, leaving one handle per key to wait for and to release. The first
    // call also settles whether the key is loaded as a list.
    if (!keys_.insert(key).second) return;
    handles_.push_back(list ? engine::Addressables::LoadAssetsAsync<T>(key)
                            : engine::Addressables::LoadAssetAsync<T>(key));
  }
  bool Done() const {
    // Only polls, so the caller has to keep the game running between calls, as RunUntil does. With
    // no loads added it is true at once.
    for (const auto& handle : handles_)
      if (!handle.IsDone()) return false;
    return true;
  }
  /// The keys that gave nothing.
  std::vector<std::string> Failed() const {
    std::vector<std::string> out;
    // Meaningful once Done() is true, since a load still under way has not succeeded and would be
    // listed too. A load that succeeds with an empty result also counts as failed, which catches a
    // list key that matches nothing.
    for (const auto& handle : handles_)
      if (handle.Status() != engine::AsyncOperationStatus::Succeeded || handle.Results().empty())
        out.push_back(handle.Key());
    return out;
  }
  void Release() {
    // Failed() reads the handles, so it must be called before this. The keys stay remembered, so
    // an object serves one round of loads: adding an earlier key again starts nothing.
    for (const auto& handle : handles_) engine::Addressables::Release(handle);
    handles_.clear();
  }

 private:
  std::set<std::string> keys_;
  std::vector<engine::AsyncOperationHandle<T>> handles_;
};

class ContentLoadTest : public LevelTest {
 protected:
  void SetUp() override {
    // Game() dereferences the instance without a check. A fatal failure here keeps the test body
    // from running, so the bodies can rely on it.
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance() != nullptr; }));
  }
  static GameManager& Game() { return *GameManager::Instance(); }
  static int ActiveScene() { return engine::SceneManager::GetActiveScene().buildIndex(); }

  /// Loads a scene of the build list as the game does, behind the overlay, and lets it run a moment.
  bool Open(int scene) {
    foundation::SceneLoader::LoadLevel(scene);
    // The active scene is compared first, and the overlay is asked only once it matches. When one
    // gameplay level follows another the index matches already, so the overlay and the playing
    // state are what the wait goes by. The gameplay scene counts as up only when its level has
    // reached PlayingState.
    const bool up = RunUntil([scene] {
      if (ActiveScene() != scene || foundation::LoadingOverlay::Instance()->visible()) return false;
      return scene != GameManager::GameplaySceneIndex() ||
             (Manager() && Manager()->IsInState<gameplay::PlayingState>());
    });
    // Runs even when the wait above failed; the result was taken before it and is not changed by
    // what happens in this time.
    Wait(1);
    return up;
  }
};

TEST_F(ContentLoadTest, EverySceneOfTheBuildListOpensWithoutAnError) {
  // The fixture booted scene 0; it hands over to the title.
  ASSERT_TRUE(RunUntil([] { return ActiveScene() == GameManager::TitleSceneIndex(); })) << "the boot scene stalled";
  // The boot scene and the four opened below make five. A scene added to the build list fails here
  // until this test opens it as well.
  ASSERT_EQ(engine::SceneManager::sceneCountInBuildSettings(), 5);
  EXPECT_TRUE(Open(GameManager::LevelSelectSceneIndex()));
  // Set before the paged menu opens, because the wait after Play() expects to land on level
  // select.
  Game().returnScene = GameManager::LevelSelectSceneIndex();
  EXPECT_TRUE(Open(GameManager::PagesMenuSceneIndex()));
  // The paged menu is left by its own way out, which hands its pictures back.
  engine::FindObjectOfType<screens::MenuPagesScreen>()->Play();
  // Open() is not used here, since Play() starts the scene change itself and a second load must
  // not be requested. The wait repeats Open()'s conditions for a scene other than gameplay.
  EXPECT_TRUE(RunUntil([] {
    return ActiveScene() == GameManager::LevelSelectSceneIndex() && !foundation::LoadingOverlay::Instance()->visible();
  }));
  // A level of each world, so that every world's theme is shown.
  for (int world = 0; world < Game().LevelCatalog().GetWorldCount(); ++world) {
    SCOPED_TRACE("level " + LevelId(world, 0));
    // The selection and the intro flag are set before the load, and again for each world, so that
    // the scene starts with them in place. Level 0 stands for its world, as in "2-0" for world 2.
    Game().SelectWorldAndLevel(world, 0);
    Game().levelIntroShown = true;
    EXPECT_TRUE(Open(GameManager::GameplaySceneIndex()));
  }
  EXPECT_TRUE(Open(GameManager::TitleSceneIndex()));
}

TEST_F(ContentLoadTest, EveryPrefabLoads) {
  const fs::path root = engine::Content::ResourcesFolder();
  std::vector<std::string> failed;
  int count = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    // Only the first part of the relative path is compared with "levels", so just the top folder
    // of that name is left out, not one deeper down.
    const fs::path relative = fs::relative(entry.path(), root);
    // Level files are data, and NAME.sprite.json is a picture's import settings.
    if (!entry.is_regular_file() || entry.path().extension() != ".json" || relative.begin()->string() == "levels" ||
        entry.path().stem().has_extension())
      continue;
    // Turns a file into the key Resources::Load takes: "a/b.json" has parent "a" and stem "b",
    // giving "a/b". generic_string() writes forward slashes on every platform.
    const std::string path = (relative.parent_path() / relative.stem()).generic_string();
    ++count;
    if (!engine::Resources::Load<engine::GameObject>(path)) failed.push_back(path);
  }
  // Without a lower bound, a wrong or nearly empty folder would pass, because nothing found means
  // nothing failed.
  EXPECT_GT(count, 40);
  EXPECT_TRUE(failed.empty()) << "prefabs that do not load: " << Joined(failed);
}

TEST_F(ContentLoadTest, EveryContentKeyTheCodeNamesLoads) {
  namespace keys = foundation::content_keys;
  namespace title = screens::title_names;
  namespace sel = screens::selection;
  // Handles are typed, so sprites and clips need a collection each. Everything is added to both
  // before the one wait further down, which lets the loads overlap instead of running one by one.
  KeyedLoads<engine::Sprite> sprites;
  KeyedLoads<engine::AudioClip> clips;
  for (const char* list : {keys::kEdgeTiles, keys::kTiles, keys::kBlocks, keys::kLasers, keys::kPagesList})
    sprites.Add(list, true);
  sprites.Add(std::string(gameplay::names::kCrackedBlockSprites), true);
  for (std::string_view key :
       {std::string_view(keys::kPagesDefault), screens::screen_keys::kStarSprite, title::kBadgeSprite,
        title::kStarSprite, sel::kStarKey, sel::kRewardKey, sel::kPageRewardKey, screens::CameraDirector::kFlashSprite})
    sprites.Add(std::string(key));
  for (const auto& [bubble, art] : screens::MenuMathAndLookups::BubbleArtIndex())
    sprites.Add(std::string(title::kBubbleIconPrefix) + std::to_string(art));

  const foundation::LevelCatalog& catalog = Game().LevelCatalog();
  for (int w = 0; w < catalog.GetWorldCount(); ++w) {
    const std::string key = catalog.GetWorldKey(w);
    sprites.Add(keys::kWorldPrefix + std::to_string(w));
    // World 0 has no variant key, so asking for one would be reported as missing.
    if (w > 0) sprites.Add(keys::kWorldVariantPrefix + std::to_string(w));
    for (std::string_view prefix : {sel::kBackgroundPrefix, screens::pages::kWorldArtPrefix, sel::kPopupIconPrefix})
      sprites.Add(std::string(prefix) + key);
    // The title's backgrounds go by the name in WorldBackgroundTable, while the three prefixes
    // above take the catalogue's world key. Each background has a far and a near picture.
    const std::string background =
        std::string(title::kBackgroundPrefix) + std::string(screens::WorldBackgroundTable::NameOf(w));
    sprites.Add(background + std::string(title::kBackgroundFarSuffix));
    sprites.Add(background + std::string(title::kBackgroundNearSuffix));
    for (int l = 0; l < catalog.GetLevelCount(w); ++l) {
      const foundation::CatalogLevel& level = catalog.GetLevel(w, l);
      for (const std::string& name : level.hintArrowNames) sprites.Add(keys::kHintArrowPrefix + name);
      sprites.Add(level.rewardKey);
      // The format is a named constant handed over at run time, so fmt::runtime is needed; a
      // format that does not fit its arguments then throws instead of failing to compile.
      sprites.Add(fmt::format(fmt::runtime(sel::kPictureKeyFormat), w, l));
    }
  }

  for (const std::string& clip : CodeLoadedClipKeys()) clips.Add(clip);
  for (const auto& [world, music] : foundation::MusicTable::Entries()) clips.Add(keys::kMusicPrefix + music);

  ASSERT_TRUE(RunUntil([&] { return sprites.Done() && clips.Done(); }));
  // Both lists are taken before either check and before Release(), which empties the handles they
  // are read from.
  const std::vector<std::string> missingSprites = sprites.Failed(), missingClips = clips.Failed();
  EXPECT_TRUE(missingSprites.empty()) << "sprites that do not load: " << Joined(missingSprites);
  EXPECT_TRUE(missingClips.empty()) << "clips that do not load: " << Joined(missingClips);
  sprites.Release();
  clips.Release();
}

TEST_F(ContentLoadTest, EveryCataloguedLevelHasAFileWithOneStartGoalAndCollectible) {
  const foundation::LevelCatalog& catalog = Game().LevelCatalog();
  std::set<std::string> catalogued;
  std::vector<std::string> missing, faults;
  for (int w = 0; w < catalog.GetWorldCount(); ++w)
    for (int l = 0; l < catalog.GetLevelCount(w); ++l) {
      const std::string id = LevelId(w, l);
      catalogued.insert(id);
      const std::string path = fmt::format(fmt::runtime(gameplay::names::kLevelAssetFormat), w, l);
      // Looking for the file first keeps two problems apart: a level with no file is listed as
      // missing, and one whose file exists but cannot be read is listed as a fault.
      const bool made = !engine::Content::FindResourceFile(path, {".json"}).empty();
      if (!made) {
        missing.push_back(id);
        continue;
      }
      const gameplay::LevelData* level = engine::Resources::Load<gameplay::LevelData>(path);
      if (!level) {
        faults.push_back(id + ": does not load");
        continue;
      }
      // Each comparison adds 0 or 1, so these are plain counts. A level must have exactly one
      // start, goal and collectible: two starts are as wrong as none, and are reported as "1-3: 2
      // starts, 1 goals, 1 collectibles".
      int starts = 0, goals = 0, collectibles = 0, bareWalls = 0;
      for (const gameplay::LevelDeviceRecord& device : level->devices) {
        starts += device.name == gameplay::names::kStartDevice;
        goals += device.name == gameplay::names::kGoalDevice;
      }
      for (const gameplay::LevelTileRecord& tile : level->tiles) {
        collectibles += tile.kind == gameplay::names::kCollectibleTile;
        // A wall counts as bare when its sprite is null after loading. Only wall tiles are held to
        // this.
        bareWalls += tile.kind == gameplay::names::kWallTile && !tile.sprite;
      }
      if (starts != 1 || goals != 1 || collectibles != 1)
        faults.push_back(fmt::format("{}: {} starts, {} goals, {} collectibles", id, starts, goals, collectibles));
      if (bareWalls > 0) faults.push_back(fmt::format("{}: {} walls without the world's wall art", id, bareWalls));
    }
  std::vector<std::string> strays;
  // The reverse check: the stem of "1-3.json" is "1-3", which must be among the ids gathered
  // above. Levels with a missing or faulty file were gathered too, so they are not reported a
  // second time as strays. Only the folder itself is searched, not its subfolders.
  for (const fs::directory_entry& entry : fs::directory_iterator(engine::Content::ResourcesFolder() / "levels"))
    if (entry.path().extension() == ".json" && !catalogued.count(entry.path().stem().string()))
      strays.push_back(entry.path().filename().string());

  EXPECT_TRUE(missing.empty()) << "catalogued levels without a file in resources/levels: " << Joined(missing);
  EXPECT_TRUE(faults.empty()) << Joined(faults, "\n");
  EXPECT_TRUE(strays.empty()) << "level files the catalogue does not list: " << Joined(strays);
}

}  // namespace
}  // namespace levels::testing
