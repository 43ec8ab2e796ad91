// Remote tuning values across scenes, and the level-end analytics event.
#include <gtest/gtest.h>

#include "boot_fixture.h"
#include "engine/services/analytics.h"
#include "engine/services/remote_config.h"
#include "foundation/tuning/remote_tuning.h"

namespace foundation::testing {
namespace {

using engine::RemoteConfig;

// RemoteConfig keeps static state, so the fixture resets it on both sides of a test. The base
// fixture is set up first and torn down last, so its services surround both resets.
class RemoteTuningTest : public BootTest {
 protected:
  void SetUp() override {
    BootTest::SetUp();
    RemoteConfig::Reset();
    engine::World::Get().CreateScene("Title", 1);
  }
  void TearDown() override {
    RemoteConfig::Reset();
    BootTest::TearDown();
  }
  RemoteTuning& MakeTuning(float width) {
    engine::GameObject& object = engine::GameObject::Create("Tuning");
    RemoteTuning& tuning = object.AddComponent<RemoteTuning>();
    tuning.swipeWidthPercent = width;  // as the scene data would have it, before waking
    return tuning;
  }
  // Start must come before Poll, and the tests look at fetched values only after both have run.
  void Fetch(RemoteTuning& tuning) {
    tuning.Start();
    RemoteConfig::Poll();
  }
};

TEST_F(RemoteTuningTest, RemoteValuesFallBackPerKeyAndOutliveTheTitleScene) {
  // Only two keys are supplied, so every other value checked after the fetch has to come from a
  // fallback.
  data.Write(std::string(RemoteConfig::kFileName), R"({"playerRampTarget": 2.5, "blockRampStart": 0.25})");
  engine::GameObject& object = engine::GameObject::Create("Tuning");
  // The object stays inactive while the component is added and its field set, so the component
  // already holds 33 when activation wakes it.
  object.SetActive(false);
  RemoteTuning& tuning = object.AddComponent<RemoteTuning>();
  tuning.swipeWidthPercent = 33;
  object.SetActive(true);
  EXPECT_EQ(RemoteTuning::Instance(), &tuning);
  EXPECT_FLOAT_EQ(RemoteTuning::Current().swipeWidthPercent, 33);  // the scene's value until a fetch
  Fetch(tuning);
  // Missing keys take the remote fallbacks: the two swipe values swap against the built-in ones.
  EXPECT_FLOAT_EQ(RemoteTuning::Current().swipeHeightPercent, 20);
  // The scene's 33 is not used as a fallback. A missing width becomes 16 and a missing height 20,
  // while the built-in values, checked in the next test, are width 20 and height 16.
  EXPECT_FLOAT_EQ(RemoteTuning::Current().swipeWidthPercent, 16);
  // The ramp start is element 0 and the ramp target element 1, so the remote 2.5 lands in the
  // middle here and the remote 0.25 comes first in the block values.
  EXPECT_EQ(RemoteTuning::GetPlayerTuning(), (std::array<float, 3>{0.6f, 2.5f, 0.5f}));
  EXPECT_EQ(RemoteTuning::GetBlockTuning(), (std::array<float, 3>{0.25f, 1.2f, 0.5f}));
  EXPECT_FLOAT_EQ(tuning.playerRampTarget, 2.5f);

  // The player changing its copy changes nothing stored.
  std::array<float, 3> copy = RemoteTuning::GetPlayerTuning();
  copy[0] = 99;
  EXPECT_FLOAT_EQ(RemoteTuning::GetPlayerTuning()[0], 0.6f);

  // The title scene goes; the values stay readable.
  engine::DestroyImmediate(&object);
  // The instance pointer is cleared with the object, but the static getters do not go through it
  // and still return the fetched 2.5.
  EXPECT_EQ(RemoteTuning::Instance(), nullptr);
  EXPECT_FLOAT_EQ(RemoteTuning::GetPlayerTuning()[1], 2.5f);
}

TEST_F(RemoteTuningTest, CachedValuesChangeNothingAndDefaultsRestoreTheBuiltInOnes) {
  RemoteTuning& tuning = MakeTuning(40);
  data.Write(std::string(RemoteConfig::kFileName), R"({"swipeWidthPercent": 30})");
  Fetch(tuning);
  EXPECT_FLOAT_EQ(RemoteTuning::Current().swipeWidthPercent, 30);
  // The second fetch finds an unparsable file, so it falls back to the values cached by the first
  // one.
  data.Write(std::string(RemoteConfig::kFileName), "{ broken");
  {
    fallwise::testing::ExpectLog broken("remote_config");
    Fetch(tuning);
  }
  // Without this check the unchanged 30 below would not show that the cached path was the one
  // taken.
  ASSERT_EQ(RemoteConfig::Origin(), engine::ConfigOrigin::Cached);
  EXPECT_FLOAT_EQ(RemoteTuning::Current().swipeWidthPercent, 30);
  // Calling the handler directly selects the default case without another fetch. It gives width 20
  // and height 16, neither the scene's 40 nor the fetched 30.
  RemoteTuning::OnFetchCompleted(engine::ConfigOrigin::Default);
  EXPECT_FLOAT_EQ(RemoteTuning::Current().swipeWidthPercent, 20);
  EXPECT_FLOAT_EQ(RemoteTuning::Current().swipeHeightPercent, 16);
}

TEST_F(BootTest, LevelAnalyticsCarryTheCountersAndResetThem) {
  GameManager* manager = Boot();
  ASSERT_TRUE(manager);
  manager->SelectWorldAndLevel(2, 5);
  manager->deathCount = 2;
  manager->replayCount = 1;
  manager->SendLevelAnalyticsNoStars(7, "0:42");
  // The first event has already taken the counts 2 and 1 and cleared them, so this one must carry
  // zeros.
  manager->SendLevelAnalytics(9, "1:03", 0);
  ASSERT_TRUE(engine::Analytics::Flush());
  std::optional<std::string> lines = data.Read(std::string(engine::Analytics::kFileName));
  ASSERT_TRUE(lines);
  const size_t quit = lines->find("level_quit");
  const size_t complete = lines->find("level_complete");
  ASSERT_NE(quit, std::string::npos) << *lines;
  ASSERT_NE(complete, std::string::npos) << *lines;
  // The text is cut at the two event names, which relies on the quit event being written first and
  // on each event's name preceding its parameters.
  const std::string first = lines->substr(quit, complete - quit);
  const std::string second = lines->substr(complete);
  EXPECT_NE(first.find(R"("deaths":2)"), std::string::npos) << first;
  EXPECT_NE(first.find(R"("replays":1)"), std::string::npos) << first;
  // The variant without stars leaves the key out altogether. The other variant writes it even for
  // 0, so a result of no stars stays distinct from no result.
  EXPECT_EQ(first.find("stars"), std::string::npos) << first;
  EXPECT_NE(first.find("world2_level5"), std::string::npos) << first;
  EXPECT_NE(second.find(R"("deaths":0)"), std::string::npos) << second;
  EXPECT_NE(second.find(R"("replays":0)"), std::string::npos) << second;
  EXPECT_NE(second.find(R"("stars":0)"), std::string::npos) << second;
  EXPECT_EQ(manager->deathCount, 0);
}

}  // namespace
}  // namespace foundation::testing
