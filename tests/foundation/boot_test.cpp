// Booting the game manager: first and later runs, settings, the first-run reset and damaged files.
#include <cmath>

#include "boot_fixture.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/transform.h"
#include "engine/engine_types.h"
#include "engine/ui/text.h"
#include "foundation/flow/loading_overlay.h"
#include "foundation/localisation/localized_strings.h"

namespace foundation::testing {
namespace {

using engine::PlayerPrefs;
using fallwise::testing::ExpectLog;

// Boots the game manager over prepared preferences and save files, then checks its model,
// PlayerPrefs, the save file and the active scene. The stored state has to be in place before
// Boot(), which reads it, so a test that boots again calls Quit() first and then writes what the
// next run should find. Without NotFirstRun() the boot takes the first-run path, which sets an
// existing save aside; with it the save is decoded and fitted to the catalogue. In both cases a
// boot with an unusable or missing save ends with a fresh model.
TEST_F(BootTest, FirstRunStartsFreshAndALaterRunKeepsProgressAndSettings) {
  GameManager* manager = Boot();
  ASSERT_TRUE(manager);
  EXPECT_EQ(ActiveBuildIndex(), GameManager::TitleSceneIndex());
  EXPECT_EQ(PlayerPrefs::GetInt(GameManager::kFirstRunKey), 1);
  EXPECT_EQ(PlayerPrefs::GetInt(GameManager::kGravityArrowsKey), 1);
  EXPECT_EQ(PlayerPrefs::GetInt(GameManager::kLandingHintsKey), 1);
  EXPECT_EQ(PlayerPrefs::GetInt(GameManager::kLevelOverlayKey), 1);
  EXPECT_TRUE(PlayerPrefs::HasKey(GameManager::kFourthOptionKey));
  // The default of 7 tells a stored 0 from a missing entry, which would give 7 back.
  EXPECT_EQ(PlayerPrefs::GetInt(GameManager::kFourthOptionKey, 7), 0);

  // The fresh model follows the catalogue: 5 worlds, 8 + 4 x 10 levels and an entry per world.
  EXPECT_EQ(manager->WorldCount(), 5);
  EXPECT_EQ(manager->Progress().size(), 53u);
  EXPECT_EQ(manager->LevelsPerWorld(), (std::vector<int>{8, 10, 10, 10, 10}));
  EXPECT_EQ(manager->MainLevelsPerWorld(), (std::vector<int>{8, 8, 8, 8, 8}));
  EXPECT_EQ(manager->WorldsUnlocked(), (std::vector<bool>{true, false, false, false, false}));
  int unlocked = 0;
  for (const auto& [key, record] : manager->Progress()) {
    // The flag adds 0 or 1, so the sum counts the unlocked levels; only level 0 of world 0 may be
    // open.
    unlocked += record.unlocked;
    EXPECT_EQ(record.bestMoves, -1);
  }
  EXPECT_EQ(unlocked, 1);
  EXPECT_TRUE(manager->ProgressQueries().IsLevelUnlocked(0, 0));
  // The save is already on disk after the first boot, before anything has been played.
  std::optional<SaveData> saved = SavedProgress();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->progress.size(), 53u);

  // Play a little, change a setting, quit.
  manager->SelectWorldAndLevel(0, 0);
  manager->ProgressQueries().UnlockLevel(0, 1);
  manager->SetResumePoint(0, 1);
  manager->CompletionQueries().MarkCurrentLevelCompleted();
  manager->RecordLevelResult(4, 4);
  manager->SetLandingHintsEnabled(0);
  // The second boot can only know what reached the disk, so the checks after it prove storage and
  // not leftover memory.
  Quit();

  manager = Boot();
  ASSERT_TRUE(manager);
  EXPECT_EQ(ActiveBuildIndex(), GameManager::TitleSceneIndex());
  EXPECT_FALSE(manager->LandingHintsEnabled());
  EXPECT_TRUE(manager->GravityArrowsEnabled());
  EXPECT_EQ(manager->ResumeWorld(), 0);
  EXPECT_EQ(manager->ResumeLevel(), 1);
  EXPECT_TRUE(manager->ProgressQueries().IsLevelUnlocked(0, 1));
  EXPECT_TRUE(manager->CompletionQueries().IsLevelCompleted(0, 0));
  EXPECT_EQ(manager->ProgressQueries().GetStars(0, 0), 4);
  // GetBestMoves takes a level alone and looks in the current world, so the world is set first.
  manager->currentWorld = 0;
  EXPECT_EQ(manager->ProgressQueries().GetBestMoves(0), 4);
  // Level 1 was unlocked but never finished, so it still has -1. Level 77 does not exist in world
  // 0 and gives 0 instead, so the two cases can be told apart.
  EXPECT_EQ(manager->ProgressQueries().GetBestMoves(1), -1);
  EXPECT_EQ(manager->ProgressQueries().GetBestMoves(77), 0);
}

TEST_F(BootTest, ASecondManagerDestroysItselfAndTheFirstKeepsItsState) {
  GameManager* first = Boot();
  ASSERT_TRUE(first);
  // Values a fresh manager would be unlikely to hold: if the second one took over or reset the
  // first, the checks below would see it.
  first->currentLevel = 5;
  first->deathCount = 2;
  engine::SceneManager::LoadScene(0);  // the boot scene again, as a later scene holding a manager
  Frames(3);
  EXPECT_EQ(GameManager::Instance(), first);
  EXPECT_EQ(first->currentLevel, 5);
  EXPECT_EQ(first->deathCount, 2);
  // The instance pointer alone would not reveal a duplicate that stayed alive in the scene, so the
  // managers are counted too.
  EXPECT_EQ(engine::FindObjectsOfType<GameManager>().size(), 1u);
}

TEST_F(BootTest, VolumesDriveTheMixerInDecibels) {
  engine::AudioMixer& mixer = engine::AudioMixer::Main();
  // With no music value in the mixer, a successful GetFloat after the boot proves that the boot
  // set one.
  mixer.ClearFloat(engine::AudioMixer::kMusicVolume);
  mixer.SetFloat(engine::AudioMixer::kEffectsVolume, -3.0f);
  NotFirstRun();
  PlayerPrefs::SetFloat(GameManager::kMusicVolumeKey, 0.5f);
  ASSERT_TRUE(Boot());
  float decibels = 0;
  ASSERT_TRUE(mixer.GetFloat(engine::AudioMixer::kMusicVolume, decibels));
  // A volume of 0.5 is 20 * log10(0.5) = -6.0206 dB.
  EXPECT_NEAR(decibels, -6.0206f, 1e-3f);
  ASSERT_TRUE(mixer.GetFloat(engine::AudioMixer::kEffectsVolume, decibels));
  EXPECT_FLOAT_EQ(decibels, -3.0f);  // no entry: the mixer keeps its own value
  // The mixer outlives the test, so both values are cleared to keep them from reaching the next
  // one.
  mixer.ClearFloat(engine::AudioMixer::kMusicVolume);
  mixer.ClearFloat(engine::AudioMixer::kEffectsVolume);
}

TEST_F(BootTest, TheFirstRunSetsAnEarlierSaveAsideInsteadOfErasingIt) {
  const std::string old = "a save left by an earlier installation";
  // The text is no valid save, and no error log is expected: the first run moves the file away
  // whole, without needing to understand it.
  data.Write(std::string(GameManager::kSaveFileName), old);
  GameManager* manager = Boot();
  ASSERT_TRUE(manager);
  EXPECT_EQ(data.Read("progress.previous.dat"), old);
  std::optional<SaveData> saved = SavedProgress();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->progress.size(), 53u);
  EXPECT_EQ(ActiveBuildIndex(), GameManager::TitleSceneIndex());
}

// A preferences file that exists but cannot be parsed lacks the first-run entry just as a new
// installation does. The boot must tell the two apart, or the player's progress would be set
// aside.
TEST_F(BootTest, DamagedPreferencesAreNotAFirstRun) {
  SaveData save;
  save.worldsUnlocked = {true, true};
  // The key is {world, level}, and the record starts with unlocked, best moves and stars: world 1,
  // level 0 is open with 9 moves and 3 stars.
  save.progress = {{{1, 0}, {true, 9, 3, true}}};
  WriteSave(save);
  data.Write(std::string(PlayerPrefs::kFileName), "{ not json");
  GameManager* manager;
  {
    ExpectLog damaged("are damaged");
    // The file was written behind the back of PlayerPrefs, so it has to be loaded again before the
    // boot.
    PlayerPrefs::Load();
    manager = Boot();
  }
  ASSERT_TRUE(manager);
  EXPECT_TRUE(manager->ProgressQueries().IsLevelUnlocked(1, 0));
  // GetStars takes the level first and then the world, the reverse of IsLevelUnlocked above; both
  // lines read the record {1, 0}.
  EXPECT_EQ(manager->ProgressQueries().GetStars(0, 1), 3);
  EXPECT_FALSE(data.Read("progress.previous.dat"));
  EXPECT_EQ(PlayerPrefs::GetInt(GameManager::kFirstRunKey), 1);
  EXPECT_EQ(PlayerPrefs::GetInt(GameManager::kGravityArrowsKey), 1);
}

TEST_F(BootTest, AnUnreadableSaveIsSetAsideAndPlayStartsFresh) {
  NotFirstRun();
  // The first 40 characters of a real save: it starts correctly and breaks off.
  const std::string damaged = SaveFormat::Encode(0, 0, {true}, {}).substr(0, 40);
  data.Write(std::string(GameManager::kSaveFileName), damaged);
  GameManager* manager;
  {
    ExpectLog unreadable("cannot be read");
    manager = Boot();
  }
  ASSERT_TRUE(manager);
  EXPECT_EQ(data.Read("progress.unreadable.dat"), damaged);
  std::optional<SaveData> saved = SavedProgress();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->progress.size(), 53u);
  EXPECT_EQ(ActiveBuildIndex(), GameManager::TitleSceneIndex());

  // A second bad save does not overwrite the first one set aside.
  Quit();
  data.Write(std::string(GameManager::kSaveFileName), "rubbish");
  {
    ExpectLog unreadable("cannot be read");
    ASSERT_TRUE(Boot());
  }
  EXPECT_EQ(data.Read("progress.unreadable.dat"), damaged);
  // The name used by the first file is taken, so the second gets a number.
  EXPECT_EQ(data.Read("progress.unreadable.2.dat"), "rubbish");
}

TEST_F(BootTest, StoredDataIsFittedToTheCatalogue) {
  NotFirstRun();
  SaveData save;
  save.resumeWorld = 2;
  save.resumeLevel = 3;
  save.worldsUnlocked = {true, true, true, false, false, true, true};  // two worlds more than the game has
  save.progress = {{{0, 8}, {true, 3, 4, true}},                       // one level more than world 0 has now
                   {{2, 1}, {true, 6, 2, true}},
                   {{9, 0}, {true, 1, 1, true}}};  // a world the game does not have
  WriteSave(save);
  GameManager* manager = Boot();
  ASSERT_TRUE(manager);
  EXPECT_EQ(manager->ResumeWorld(), 2);
  EXPECT_EQ(manager->ResumeLevel(), 3);
  EXPECT_EQ(manager->WorldsUnlocked(), (std::vector<bool>{true, true, true, false, false}));
  EXPECT_EQ(manager->ProgressQueries().GetStars(1, 2), 2);  // the entries survive the long array
  EXPECT_FALSE(manager->Progress().contains({0, 8}));
  EXPECT_FALSE(manager->Progress().contains({9, 0}));
  // A level the save did not know is a default entry.
  EXPECT_EQ(manager->Progress().at({2, 9}), (LevelRecord{false, -1, 0, false}));

  // A resume point outside the catalogue becomes (0, 0), whichever half is out.
  for (auto [world, level] : {std::pair{5, 0}, std::pair{0, 8}, std::pair{-1, 2}, std::pair{1, -3}}) {
    // With 5 worlds and 8 levels in world 0, the indices 5 and 8 are the first ones past the end.
    // The other two pairs have a negative world or a negative level beside a valid half.
    Quit();
    save.resumeWorld = world;
    save.resumeLevel = level;
    WriteSave(save);
    manager = Boot();
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->ResumeWorld(), 0) << world << "," << level;
    EXPECT_EQ(manager->ResumeLevel(), 0) << world << "," << level;
  }
}

TEST_F(BootTest, TheOverlayCaptionComesFromTheStringTables) {
  // The scene below names its components as strings, so the engine's types are registered before
  // the boot reads it.
  engine::RegisterEngineTypes();
  content.Write("scenes/boot.json", R"({"objects": [{"name": "Game", "components": {"GameManager": {}}},
    {"name": "Overlay", "components": {"LoadingOverlay": {}},
     "children": [{"name": "Cover", "children": [{"name": "Caption", "components": {"Text": {"text": "typed"}}}]}]}]})");
  ASSERT_TRUE(Boot());
  LoadingOverlay* overlay = LoadingOverlay::Instance();
  ASSERT_TRUE(overlay);
  engine::Transform* captionObject = overlay->transform().Find("Cover/Caption");
  ASSERT_TRUE(captionObject);
  auto* caption = captionObject->GetComponent<engine::ui::Text>();
  ASSERT_TRUE(caption);
  EXPECT_EQ(caption->text(), "typed");  // hidden since it woke: nothing has started yet
  overlay->ShowUntilReleased();
  // The caption is checked a frame after the overlay was asked to show; by then the table's text
  // has replaced the typed one.
  Frames(1);
  EXPECT_EQ(caption->text(), "Loading");
  EXPECT_EQ(caption->text(), LocalizedStrings::GetLoadingText());
}

}  // namespace
}  // namespace foundation::testing
