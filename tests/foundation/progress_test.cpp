// The progress model and its questions on small catalogues, saving under failing writes, and the selection.
#include "boot_fixture.h"
#include "engine/services/atomic_file.h"

namespace foundation::testing {
namespace {

using engine::AtomicFileStep;
using fallwise::testing::ExpectLog;

TEST_F(BootTest, TheModelHasAnEntryForEveryLevelAndWorld) {
  // Levels per world, then main levels per world: world 0 has three main levels, world 1 has one
  // main level and one extra.
  UseCatalogue({3, 2}, {3, 1});
  GameManager* manager = Boot();
  ASSERT_TRUE(manager);
  std::vector<LevelKey> keys;
  for (const auto& [key, record] : manager->Progress()) keys.push_back(key);
  // Level 9999 is the entry for the world itself. Three levels and one level pair plus two world
  // entries make seven keys, in ascending order.
  EXPECT_EQ(keys, (std::vector<LevelKey>{{0, 0}, {0, 1}, {0, 2}, {0, 9999}, {1, 0}, {1, 1}, {1, 9999}}));
  EXPECT_EQ(manager->MainLevelsPerWorld(), (std::vector<int>{3, 1}));
  EXPECT_EQ(manager->WorldsUnlocked(), (std::vector<bool>{true, false}));
  // Unlocking a level of a locked world unlocks the world.
  manager->ProgressQueries().UnlockLevel(1, 1);
  EXPECT_EQ(manager->ProgressQueries().CountUnlockedWorlds(), 2);
  // Level 1 is the only extra level of world 1, so unlocking it alone makes the extras count as
  // unlocked.
  EXPECT_TRUE(manager->ProgressQueries().AreExtraLevelsUnlocked(1));
}

TEST_F(BootTest, CountsAndStarsOverMainAndExtraLevels) {
  // Levels 0 to 4 are main levels, 5 and 6 are extras.
  UseCatalogue({7}, {5});
  GameManager* manager = Boot();
  ASSERT_TRUE(manager);
  ProgressQueries& progress = manager->ProgressQueries();
  CompletionQueries& completion = manager->CompletionQueries();
  progress.UnlockLevel(0, 1);
  progress.UnlockLevel(0, 2);
  manager->Progress().at({0, 1}).completed = true;
  manager->Progress().at({0, 1}).stars = 3;
  EXPECT_EQ(completion.CountLevels(0, false), 3);
  EXPECT_EQ(completion.CountLevels(0, true), 2);
  EXPECT_EQ(completion.CountCompletedLevels(0, false), 1);
  EXPECT_EQ(completion.CountCompletedLevels(0, true), 0);
  EXPECT_EQ(progress.SumStarsInWorld(0, false), 3);
  // A level is worth at most four stars, and levels 0, 1 and 2 are open, so 3 * 4 = 12. The two
  // extras give 2 * 4 = 8 although they have not been unlocked yet.
  EXPECT_EQ(progress.GetMaxStarsInWorld(0, false), 12);
  EXPECT_EQ(progress.GetMaxStarsInWorld(0, true), 8);
  EXPECT_EQ(completion.CountLevels(7, false), 0);     // a world that does not exist
  EXPECT_TRUE(completion.HasRewardInExtraLevels(0));  // the last level holds the reward
  EXPECT_FALSE(completion.HasReward(0, 0));

  // The maximum stops at the first locked main level.
  manager->Progress().at({0, 2}).unlocked = false;
  // Level 3 is open but lies behind the locked level 2, so it adds nothing: levels 0 and 1 give 8.
  progress.UnlockLevel(0, 3);
  EXPECT_EQ(progress.GetMaxStarsInWorld(0, false), 8);

  manager->Progress().at({0, 6}).completed = true;
  progress.UnlockExtraLevels(0);
  EXPECT_TRUE(progress.IsLevelUnlocked(0, 5));
  EXPECT_TRUE(progress.IsLevelUnlocked(0, 6));
  EXPECT_EQ(completion.CountCompletedLevels(0, true), 1);
}

TEST_F(BootTest, TheCatalogueAnswersNamesThresholdsAndFlags) {
  GameManager* manager = Boot();
  ASSERT_TRUE(manager);
  LevelCatalog& catalog = manager->LevelCatalog();
  // World 1 has ten levels. Level 7 is its last main level, so 8 is the first extra one.
  manager->SelectWorldAndLevel(1, 8);
  EXPECT_EQ(manager->CurrentWorldName(), "Tumble Woods");
  EXPECT_EQ(manager->CurrentWorldLevelCount(), 10);
  EXPECT_EQ(catalog.GetCurrentWorldKey(), "woods");
  EXPECT_EQ(catalog.GetCurrentLevelName(), "Fern Gully");
  EXPECT_EQ(catalog.GetLevelName(0, 0), "Turn Around");
  EXPECT_TRUE(catalog.IsExtraLevelInCurrentWorld(8));
  EXPECT_FALSE(catalog.IsExtraLevel(1, 7));
  for (int w = 0; w < catalog.GetWorldCount(); ++w) {
    for (int l = 0; l < catalog.GetLevelCount(w); ++l) {
      const std::vector<int>& t = catalog.GetLevel(w, l).thresholds;
      // Must stop the test on a mismatch, because the next line indexes three elements.
      ASSERT_EQ(t.size(), 3u);
      EXPECT_TRUE(t[0] > t[1] && t[1] > t[2]) << w << "-" << l;
      EXPECT_GE(catalog.GetLevel(w, l).hintArrowNames.size(), 3u);
    }
  }
  EXPECT_EQ(catalog.GetLevelThresholds(0), (std::vector<int>{7, 4, 2}));
  EXPECT_THROW(catalog.GetLevel(0, 8), std::out_of_range);
  // Set directly, so the selected world stays as it is. Level 42 is beyond its ten levels, which
  // gives the fallback text instead of an exception.
  manager->currentLevel = 3;
  EXPECT_EQ(manager->GetCurrentLevelAsset(), "Moss is soft, but the spikes are not.");
  manager->currentLevel = 42;
  EXPECT_EQ(manager->GetCurrentLevelAsset(), GameManager::kFallbackIntroText);

  {
    ExpectLog missing("world 9 is not in the level catalogue");
    manager->SelectWorld(9);
  }
  // After a failed selection the record is null while the level count still belongs to the world
  // before, so a count above zero does not prove that a world is selected.
  EXPECT_EQ(manager->CurrentWorldRecord(), nullptr);
  EXPECT_EQ(manager->CurrentWorldLevelCount(), 10);  // left as it was
  manager->ClearSelection();
  EXPECT_EQ(manager->CurrentWorldName(), GameManager::kDefaultWorldName);
  EXPECT_EQ(manager->CurrentWorldLevelCount(), -1);
}

TEST_F(BootTest, AnEmptyLevelNameReadsAsTheFallback) {
  UseCatalogue({2}, {2});
  streaming.Write("English/level_catalog.json",
                  R"({"worlds": [{"name": "W", "key": "w", "levels": [{"name": ""}, {"name": "Named"}]}]})");
  GameManager* manager = Boot();
  ASSERT_TRUE(manager);
  EXPECT_EQ(manager->LevelCatalog().GetLevelName(0, 0), LevelCatalog::kFallbackLevelName);
  // GetLevelName takes the level first and then the world, the reverse of GetLevel. This asks for
  // level 1 of world 0, the only world here.
  EXPECT_EQ(manager->LevelCatalog().GetLevelName(1, 0), "Named");
}

TEST_F(BootTest, SkippingTheNextResumePointChangesNothingOnce) {
  GameManager* manager = Boot();
  ASSERT_TRUE(manager);
  // The flag is used up by the first SetResumePoint, which leaves the resume point at 0, 0. The
  // same call made again then takes effect.
  manager->SetSkipNextResumePoint(true);
  manager->SetResumePoint(2, 3);
  EXPECT_EQ(manager->ResumeWorld(), 0);
  EXPECT_EQ(manager->ResumeLevel(), 0);
  manager->SetResumePoint(2, 3);
  EXPECT_EQ(manager->ResumeWorld(), 2);
  EXPECT_EQ(manager->ResumeLevel(), 3);
}

TEST_F(BootTest, MarkingACompletedLevelAgainWritesNothing) {
  GameManager* manager = Boot();
  ASSERT_TRUE(manager);
  manager->SelectWorldAndLevel(0, 0);
  manager->CompletionQueries().MarkCurrentLevelCompleted();
  ASSERT_TRUE(SavedProgress());
  // With the file gone, any later write shows up as the file being there again.
  std::filesystem::remove(data / std::string(GameManager::kSaveFileName));
  manager->CompletionQueries().MarkCurrentLevelCompleted();
  manager->CompletionQueries().MarkLevelCompleted(77);  // no such entry
  EXPECT_FALSE(data.Read(std::string(GameManager::kSaveFileName)));
  manager->RecordLevelResult(5, 3);  // always writes
  EXPECT_TRUE(data.Read(std::string(GameManager::kSaveFileName)));
}

TEST_F(BootTest, AFailedWriteAtAnyStepLeavesTheOldOrTheNewProgressWhole) {
  GameManager* manager = Boot();
  ASSERT_TRUE(manager);
  manager->SelectWorldAndLevel(0, 0);
  for (AtomicFileStep step : {AtomicFileStep::Open, AtomicFileStep::Write, AtomicFileStep::Sync, AtomicFileStep::Rename,
                              AtomicFileStep::SyncFolder}) {
    SCOPED_TRACE(std::string(engine::AtomicFile::StepName(step)));
    // The two values can differ from the second round on: after a write that failed early, memory
    // holds the new stars and the disk still has the old ones.
    const int before = manager->Progress().at({0, 0}).stars;
    const int onDisk = Find(*SavedProgress(), {0, 0})->stars;
    engine::AtomicFile::SetFaultForTesting(step);
    {
      ExpectLog failed("cannot be written");
      manager->RecordLevelResult(10, before + 1);
      manager->RecordLevelResult(10, before + 1);  // said once, not at every save that fails
    }
    // The fault is global state, so it is cleared before the saved file is examined and before
    // other tests write.
    engine::AtomicFile::SetFaultForTesting(std::nullopt);
    std::optional<SaveData> saved = SavedProgress();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->progress.size(), 53u);
    const int stars = Find(*saved, {0, 0})->stars;
    // Which one is right depends on the step. A fault before the rename leaves the old file, while
    // one in syncing the folder comes when the new file is already in place. A mixture is never
    // acceptable.
    EXPECT_TRUE(stars == onDisk || stars == before + 1) << stars;
    EXPECT_EQ(manager->Progress().at({0, 0}).stars, before + 1);  // play goes on with the new result
    // A failed attempt must also clear away its temporary file.
    for (const std::string& name : data.Names()) EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
    engine::DataFolder::SetPath(data.Path());  // as a new start would, which reports a failure afresh
  }
  // The next good write puts everything on disk.
  manager->RecordLevelResult(3, 4);
  EXPECT_EQ(Find(*SavedProgress(), {0, 0})->stars, 4);
}

TEST_F(BootTest, AShorterSaveOverALongerOneReadsBack) {
  NotFirstRun();
  SaveData save;
  save.worldsUnlocked = {true};
  // Eight levels of world 0 and one level in each of 39 further worlds make 47 entries, far more
  // than the small catalogue below needs.
  for (int l = 0; l < 8; ++l) save.progress.push_back({{0, l}, {true, 20 + l, 2, true}});
  for (int w = 1; w < 40; ++w) save.progress.push_back({{w, 0}, {true, 1, 1, true}});
  WriteSave(save);
  const size_t longer = data.Read(std::string(GameManager::kSaveFileName))->size();
  UseCatalogue({2}, {2});
  GameManager* manager = Boot();
  ASSERT_TRUE(manager);
  manager->SaveProgress();
  EXPECT_LT(data.Read(std::string(GameManager::kSaveFileName))->size(), longer);
  std::optional<SaveData> saved = SavedProgress();
  ASSERT_TRUE(saved);
  // Levels 0 and 1 and the entry for the world. Saved levels that the catalogue does not have are
  // not written back.
  EXPECT_EQ(saved->progress.size(), 3u);
  // The kept entry still has its old result, 20 + 1 moves. Bytes left over from the longer file
  // would spoil the reading that gets here.
  EXPECT_EQ(Find(*saved, {0, 1})->bestMoves, 21);
}

}  // namespace
}  // namespace foundation::testing
