// Theme content loaded by key: the catalogue's common set and hint arrows, its unloading, and
// the menus' asset groups.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/assets/asset_fixture.h"
#include "engine/assets/resources.h"
#include "engine/engine_types.h"
#include "foundation/assets/asset_loader.h"
#include "foundation/assets/content_keys.h"
#include "foundation/assets/theme_asset_group.h"
#include "foundation/assets/theme_content_catalog.h"
#include "support/log_guard.h"

using namespace engine;
using namespace foundation;
using namespace fallwise::testing;

namespace {

/// A small picture for every sprite key.
std::string Picture() {
  // Binary mode keeps the PNG's bytes unaltered. A file that can't be opened gives an empty
  // string, which SetUp asserts against.
  std::ifstream file(std::string(FALLWISE_SOURCE_DIR) + "/tests/fixtures/foundation/tile.png", std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

/// Awaits the asset groups' loaders, which give their results only to an awaiter.
class Awaiter : public Behaviour {
 public:
  // The member is assigned when the awaited load completes, so until then it still shows the
  // result of the previous call.
  Task<> Worlds(bool variant, int count) { sprites = co_await ThemeAssetGroup::LoadWorldSpritesAsync(variant, count); }
  std::vector<SpriteRef> sprites;
};

// Builds a content folder holding a file for each key the tests load, all copies of one picture or
// one tone. The tests therefore tell assets apart by name and by number, not by what they contain.
class ThemeContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterEngineTypes();
    std::ifstream file(std::string(FALLWISE_SOURCE_DIR) + "/tests/fixtures/audio/tone_stereo_8000.wav",
                       std::ios::binary);
    std::string wav((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    namespace keys = content_keys;
    const std::string picture = Picture();
    ASSERT_FALSE(picture.empty());
    // These keys are folders that are loaded as lists; the two files in each are the 2 that the
    // size checks expect.
    for (const char* list : {keys::kEdgeTiles, keys::kTiles, keys::kBlocks, keys::kLasers})
      for (const char* piece : {"a", "b"})
        content.Write(std::string("resources/") + list + "/" + piece + ".png", picture);
    std::vector<std::string> clips = {keys::kBlockLanding, keys::kPlayerLanding, keys::kLaserBeam, keys::kDeathFirst,
                                      keys::kDeathSecond};
    for (const char* turn : keys::kGravityTurns) clips.emplace_back(turn);
    // Five prefixes with the numbers 1 to 4 make twenty clips, four for each of the step lists.
    for (const char* prefix : {keys::kFootstepPrefix, keys::kPadStepPrefix, keys::kSurfaceStepPrefix,
                               keys::kCarrierStepPrefix, keys::kBeamStepPrefix})
      for (int n = 1; n <= 4; ++n) clips.push_back(prefix + std::to_string(n));
    for (const std::string& clip : clips) content.Write("resources/" + clip + ".wav", wav);
    // Two full sets of arrows, so that a test can replace one with the other and see from the
    // names which is held.
    for (const char* arrow : {"up", "down", "side", "up2", "down2", "side2"})
      content.Write(std::string("resources/") + keys::kHintArrowPrefix + arrow + ".png", picture);
    // Worlds 0 to 4 have a plain picture but world 0 has no variant, which the test of the world
    // sprites relies on. There is no world 5 either, so asking for six fails on the last.
    for (int i = 0; i < 5; ++i) {
      content.Write(std::string("resources/") + keys::kWorldPrefix + std::to_string(i) + ".png", picture);
      if (i > 0)
        content.Write(std::string("resources/") + keys::kWorldVariantPrefix + std::to_string(i) + ".png", picture);
    }
    content.Write(std::string("resources/") + keys::kPagesDefault + ".png", picture);
    // Three pages make up the list of the asset group, next to the single default picture above.
    for (const char* page : {"one", "two", "three"})
      content.Write(std::string("resources/") + keys::kPagesList + "/" + page + ".png", picture);
    World::Get().Reset();
    Content::SetRoot(content.root());
    // The tests here open no scene file, so a scene is made by hand to take the objects they
    // create.
    World::Get().SetActiveScene(World::Get().CreateScene("Gameplay", 4));
  }
  // The objects go while the root still points at this test's folder; then the root returns to the
  // shared fixture content for the tests that follow.
  void TearDown() override {
    World::Get().Reset();
    Content::SetRoot(FixtureContent());
  }
  void Frames(int frames) {
    for (int i = 0; i < frames; ++i) World::Get().Step(1.0 / 60.0);
  }
  ThemeContentCatalog& MakeCatalogue() { return GameObject::Create("Catalogue").AddComponent<ThemeContentCatalog>(); }
  TempContent content;
};

}  // namespace

// Follows the common set through a whole life: a load that takes a frame, a repeated call that
// loads nothing, a duplicate catalogue, the unloading, and a fresh catalogue that loads it all
// again.
TEST_F(ThemeContentTest, TheCommonSetLoadsOnceAndComesBackAfterUnloading) {
  ThemeContentCatalog& catalogue = MakeCatalogue();
  ASSERT_EQ(ThemeContentCatalog::Instance(), &catalogue);
  Task<> load = catalogue.LoadCommonContentAsync();
  // The call only starts the load; its results arrive while the next frame runs.
  EXPECT_FALSE(load.IsCompleted());
  Frames(1);
  ASSERT_TRUE(load.IsCompleted());
  EXPECT_FALSE(load.IsFaulted());
  EXPECT_TRUE(catalogue.isCommonLoaded());
  EXPECT_EQ(catalogue.edgeTileSprites().size(), 2u);
  EXPECT_EQ(catalogue.laserSprites().size(), 2u);
  ThemeContentCatalog::LoadedLists sounds = catalogue.sounds();
  for (const auto* list : {&sounds.footstepClips, &sounds.extraClips, &sounds.clipListB, &sounds.clipListC,
                           &sounds.clipListD, &sounds.clipListE}) {
    ASSERT_EQ(list->size(), 4u);
    for (const ClipRef& clip : *list) EXPECT_TRUE(clip);
  }
  // The files count from 1 and the list from 0, so index 2 holds the clip numbered 3.
  EXPECT_EQ(sounds.footstepClips[2]->name(), "step_3");
  EXPECT_EQ(sounds.clipB->name(), "death_a");
  EXPECT_EQ(sounds.clipD->name(), "laser");
  EXPECT_TRUE(catalogue.blockClip());

  Task<> again = catalogue.LoadCommonContentAsync();
  EXPECT_TRUE(again.IsCompleted());  // no load at all

  // A second catalogue destroys itself; unloading hands everything back and clears the instance.
  GameObject& duplicate = MakeCatalogue().gameObject();
  // Taken before the frame, because afterwards `duplicate` refers to a destroyed object, while a
  // Ref can still be tested.
  Ref<GameObject> duplicateRef = &duplicate;
  Frames(1);
  EXPECT_FALSE(duplicateRef);
  // This handle doesn't keep the clip alive. The hold count falls to 0 within UnloadAll, and after
  // one more frame the clip is freed and the handle tests false.
  ClipRef landing = sounds.clipA;
  catalogue.UnloadAll();
  EXPECT_EQ(ThemeContentCatalog::Instance(), nullptr);
  EXPECT_EQ(AssetLoader::HeldCount(landing.Get()), 0);
  Frames(1);
  EXPECT_FALSE(landing);

  // UnloadAll has cleared the instance, so this catalogue takes the place at once instead of
  // destroying itself like the duplicate above.
  ThemeContentCatalog& next = MakeCatalogue();
  EXPECT_EQ(ThemeContentCatalog::Instance(), &next);
  EXPECT_FALSE(next.isCommonLoaded());
  Task<> reload = next.LoadCommonContentAsync();
  Frames(1);
  EXPECT_TRUE(next.isCommonLoaded());
}

TEST_F(ThemeContentTest, HintArrowsReplaceTheirPredecessorsAndNeedThreeNames) {
  ThemeContentCatalog& catalogue = MakeCatalogue();
  // Before the first load there is no list at all: the result is null, not an empty vector.
  EXPECT_EQ(catalogue.hintArrowSprites(), nullptr);
  Task<> first = catalogue.LoadWorldContentAsync({"up", "down", "side"});
  Frames(1);
  ASSERT_NE(catalogue.hintArrowSprites(), nullptr);
  const std::vector<SpriteRef>* firstList = catalogue.hintArrowSprites();
  // A copy of the handles, since the next call replaces the list that `firstList` points to.
  std::vector<SpriteRef> firstSprites = *firstList;
  ASSERT_EQ(firstSprites.size(), 3u);
  EXPECT_EQ(firstSprites[1]->name(), "down");

  // The old arrows are given up inside the call, before a frame runs, which the loop below checks.
  // A fourth name is passed over, so the new list has 3 entries, not 4.
  Task<> second = catalogue.LoadWorldContentAsync({"up2", "down2", "side2", "ignored"});
  for (const SpriteRef& sprite : firstSprites) EXPECT_EQ(AssetLoader::HeldCount(sprite.Get()), 0);
  Frames(1);
  ASSERT_EQ(catalogue.hintArrowSprites()->size(), 3u);
  EXPECT_EQ((*catalogue.hintArrowSprites())[2]->name(), "side2");

  {
    // Two names are one too few: the task faults and the error is logged, which this guard
    // expects.
    ExpectLog error("needs three hint-arrow names");
    Task<> tooShort = catalogue.LoadWorldContentAsync({"up", "down"});
    Frames(1);
    EXPECT_TRUE(tooShort.IsFaulted());
  }
  // The failed call had already dropped the previous three arrows and added entries for its own
  // two names, so the list stays at 2.
  EXPECT_EQ(catalogue.hintArrowSprites()->size(), 2u);
}

TEST_F(ThemeContentTest, OverlappingHintArrowLoadsFillTheListHeldWhenTheyComplete) {
  ThemeContentCatalog& catalogue = MakeCatalogue();
  // Two starts of the arrows in one frame: both append to the second call's list.
  Task<> first = catalogue.LoadWorldContentAsync({"up", "down", "side"});
  // This call puts a new list in place of the first call's before either load is done. The first
  // three arrows then arrive in it as well, which makes 3 + 3 = 6.
  Task<> second = catalogue.LoadWorldContentAsync({"up2", "down2", "side2"});
  Frames(1);
  EXPECT_TRUE(first.IsCompleted() && !first.IsFaulted());
  EXPECT_TRUE(second.IsCompleted() && !second.IsFaulted());
  ASSERT_NE(catalogue.hintArrowSprites(), nullptr);
  std::vector<std::string> names;
  for (const SpriteRef& sprite : *catalogue.hintArrowSprites()) names.push_back(sprite->name());
  // Sorted because the order in which the two loads finish is not part of what is checked.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"down", "down2", "side", "side2", "up", "up2"}));

  // Leaving the level while the arrows load: what arrives later has no list to go to and is handed back.
  Task<> late = catalogue.LoadWorldContentAsync({"up", "down", "side"});
  // The unloading comes between the start of the load and its completion, as no frame has run yet.
  catalogue.UnloadAll();
  Frames(2);
  EXPECT_EQ(ThemeContentCatalog::Instance(), nullptr);
  for (const char* name : {"up", "down", "side"}) {
    // Loading by key directly is a way to get at the sprite again; it doesn't count as a hold in
    // AssetLoader, so 0 means the late load kept nothing.
    auto* sprite = Resources::Load<Sprite>(std::string(content_keys::kHintArrowPrefix) + name);
    EXPECT_EQ(AssetLoader::HeldCount(sprite), 0) << name;
  }
}

TEST_F(ThemeContentTest, WorldSpritesFollowTheWorldsAndTheVariantAndKeepTheirPlaces) {
  Awaiter& awaiter = GameObject::Create("Awaiter").AddComponent<Awaiter>();
  Task<> plain = awaiter.Worlds(false, 5);
  Frames(1);
  ASSERT_EQ(awaiter.sprites.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(awaiter.sprites[static_cast<size_t>(i)]->name(), "world_" + std::to_string(i));

  Task<> variant = awaiter.Worlds(true, 5);
  Frames(1);
  ASSERT_EQ(awaiter.sprites.size(), 5u);
  EXPECT_EQ(awaiter.sprites[0]->name(), "world_0");
  // Place 0 keeps the plain picture, and places 1 to 4 take the variant with their own number, so
  // an index means the same world in both lists.
  for (int i = 1; i < 5; ++i) EXPECT_EQ(awaiter.sprites[static_cast<size_t>(i)]->name(), "extra_" + std::to_string(i));

  {
    // Only worlds 0 to 4 have files. The sixth load logs its key and leaves an empty handle at
    // index 5; the list is not shortened and the others stay in place.
    ExpectLog missing("world_5");
    Task<> six = awaiter.Worlds(false, 6);
    Frames(1);
  }
  ASSERT_EQ(awaiter.sprites.size(), 6u);
  EXPECT_FALSE(awaiter.sprites[5]);
  EXPECT_TRUE(awaiter.sprites[4]);

  // With nothing to load the task finishes inside the call, so no frame is needed before the six
  // earlier sprites are replaced by an empty list.
  Task<> none = awaiter.Worlds(false, 0);
  EXPECT_TRUE(awaiter.sprites.empty());
}

TEST_F(ThemeContentTest, AnAssetGroupLoadsItsPairAndReleasesIt) {
  ThemeAssetGroup group;
  group.Release();  // never loaded: nothing happens
  // The load writes its results into the group through this pointer, so the group has to outlive
  // the task.
  Task<> load = ThemeAssetGroup::LoadPairAsync(&group);
  Frames(1);
  ASSERT_TRUE(group.singleAsset);
  EXPECT_EQ(group.assetList.size(), 3u);
  // Kept aside so that the hold count can still be asked for after Release has let go of the
  // group's assets.
  SpriteRef single = group.singleAsset;
  group.Release();
  EXPECT_TRUE(group.assetList.empty());
  EXPECT_EQ(AssetLoader::HeldCount(single.Get()), 0);
}
