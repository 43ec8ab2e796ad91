// Music chosen after scene loads, and the menus' random click sounds, with clips loaded by key.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

#include "engine/core/random.h"
#include "engine/engine_types.h"
#include "engine/services/application.h"
#include "engine/services/data_folder.h"
#include "engine/services/player_prefs.h"
#include "foundation/assets/asset_loader.h"
#include "foundation/assets/content_keys.h"
#include "foundation/audio/music_player.h"
#include "foundation/audio/music_table.h"
#include "foundation/audio/random_clip_player.h"
#include "foundation/flow/flow_fixture.h"
#include "foundation/flow/scene_loader.h"
#include "foundation/progress/game_manager.h"
#include "support/temp_folder.h"

using namespace engine;
using namespace foundation;
using namespace fallwise::testing;

namespace {

// Checks how music follows scene changes and how click sounds are picked and released, using
// AssetLoader's hold counts to see who still keeps a clip. SetUp extends FlowTest: it writes one
// tone under each music and click key, then sets the content root, the data folder and the
// streaming data before a test opens a scene. Tests open scenes with Open and run Frames so that
// loads can finish, then look at the AudioSource. A Ref that tests false shows that its clip was
// really freed, not merely released.
class AudioPlayersTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    RegisterEngineTypes();
    std::ifstream file(std::string(FALLWISE_SOURCE_DIR) + "/tests/fixtures/audio/tone_stereo_8000.wav",
                       std::ios::binary);
    std::string wav((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(wav.empty());
    // Every piece has the same sound, so the tests recognise a clip by its name, taken from the
    // file.
    for (const auto& [index, name] : MusicTable::Entries())
      content.Write(std::string(content_keys::kMusicPrefix) + name + ".wav", wav);
    for (int n = 1; n <= 3; ++n) content.Write(content_keys::kClickPrefix + std::to_string(n) + ".wav", wav);
    Content::SetRoot(content.root());
    DataFolder::SetPath(data.Path());
    // Read after the data folder is set, so that the preferences come from this test's own folder.
    PlayerPrefs::Load();
    Application::SetStreamingAssetsPath(std::string(FALLWISE_SOURCE_DIR) + "/content/streaming");
  }
  void TearDown() override {
    FlowTest::TearDown();
    DataFolder::SetPath({});
    Application::SetStreamingAssetsPath({});
  }
  TempFolder data;
};

/// Loads a clip by key for a test's set-up, as scene data would hold it.
class Loader : public Behaviour {
 public:
  // The key is taken by value: a coroutine keeps its own copy, whereas a reference to the caller's
  // temporary string would dangle once the load suspends.
  Task<> Load(std::string key) { clip = co_await AssetLoader::LoadAsync<AudioClip>(key); }
  Ref<AudioClip> clip;
};

}  // namespace

TEST(MusicTableTest, HasTheFiveWorldsAndTheMenu) {
  EXPECT_EQ(MusicTable::Entries().size(), 6u);
  for (int index : {0, 1, 2, 3, 4, MusicTable::kMenu}) EXPECT_FALSE(MusicTable::Get(index).empty());
  // Worlds run from 0 to 4, so 5 is the first index past them; it throws instead of giving an
  // empty name.
  EXPECT_THROW(MusicTable::Get(5), std::out_of_range);
}

TEST_F(AudioPlayersTest, MusicSwitchesBetweenTheMenuAndTheWorldsPieceAndGoesOnWhenItIsTheSame) {
  Open(GameManager::TitleSceneIndex());
  GameObject::Create("Game").AddComponent<GameManager>();  // boots on the game's own data, then opens the title
  ASSERT_NE(GameManager::Instance(), nullptr);
  Frames(1);
  // The gameplay scene's piece is chosen by this world, hence MusicTable::Get(2) below.
  GameManager::Instance()->currentWorld = 2;
  GameObject& keeper = GameObject::Create("Music");
  // The source, the player and the loader must survive each Open, or the references to them would
  // dangle after the first scene change.
  DontDestroyOnLoad(keeper);
  Loader& loader = keeper.AddComponent<Loader>();
  (void)loader.Load(content_keys::kMusicPrefix + MusicTable::Get(MusicTable::kMenu));
  Frames(1);
  // Proves that the menu clip was there to begin with, so that the later check for its absence
  // means it was freed.
  ASSERT_TRUE(loader.clip);
  AudioSource& source = keeper.AddComponent<AudioSource>();
  source.SetClip(loader.clip);
  source.Play();
  MusicPlayer& player = keeper.AddComponent<MusicPlayer>();
  player.audioSource = &source;
  player.SubscribeSceneLoaded();  // a second registration does nothing

  Open(GameManager::GameplaySceneIndex());
  Frames(1);
  ASSERT_TRUE(source.clip());
  EXPECT_EQ(source.clip()->name(), MusicTable::Get(2));
  EXPECT_TRUE(source.isPlaying());

  EXPECT_FALSE(loader.clip);  // the menu piece was released and freed
  // Remembered to show that reopening the same scene leaves this very clip in place, not another
  // one of the same name.
  Ref<AudioClip> world = source.clip();
  Open(GameManager::GameplaySceneIndex());
  Frames(1);
  EXPECT_EQ(source.clip(), world);  // the same piece goes on
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(AssetLoader::HeldCount(world.Get()), 1) << "the second load of the playing piece is handed back";

  // The menu piece was freed earlier, so it has to be loaded again by key here.
  Open(GameManager::LevelSelectSceneIndex());
  Frames(1);
  EXPECT_EQ(source.clip()->name(), MusicTable::Get(MusicTable::kMenu));
}

// Level select would call for the menu piece, but a source that starts without a clip is left
// alone, so it is still empty after the change.
TEST_F(AudioPlayersTest, WithoutAClipOnTheSourceTheMusicStaysAsItIs) {
  Open(GameManager::TitleSceneIndex());
  GameObject& keeper = GameObject::Create("Music");
  DontDestroyOnLoad(keeper);
  AudioSource& source = keeper.AddComponent<AudioSource>();
  keeper.AddComponent<MusicPlayer>().audioSource = &source;
  Open(GameManager::LevelSelectSceneIndex());
  Frames(1);
  EXPECT_FALSE(source.clip());
}

TEST_F(AudioPlayersTest, ClicksPickEveryClipAtRandomAndAreReleasedWhenTheSceneIsLeft) {
  Open(GameManager::TitleSceneIndex());
  GameObject& o = GameObject::Create("Clicks");
  AudioSource& source = o.AddComponent<AudioSource>();
  source.playOnAwake = false;
  RandomClipPlayer& clicks = o.AddComponent<RandomClipPlayer>();
  clicks.PlayRandom();  // before Start: nothing
  EXPECT_FALSE(clicks.LastClip());
  // Start and the loading of the three clips need frames; PlayRandom did nothing before them.
  Frames(2);
  ASSERT_EQ(clicks.Clips().size(), 3u);
  for (const auto& clip : clicks.Clips()) ASSERT_TRUE(clip);

  // A fixed seed makes the draws the same in every run. With three clips, 200 even draws would
  // miss a given one with a chance of (2/3)^200, practically zero.
  Random::InitState(7);
  std::set<const AudioClip*> picked;
  for (int i = 0; i < 200; ++i) {
    clicks.PlayRandom();
    ASSERT_TRUE(clicks.LastClip());
    EXPECT_EQ(source.clip(), clicks.LastClip());
    picked.insert(clicks.LastClip().Get());
  }
  EXPECT_EQ(picked.size(), 3u);

  // A copy of the handles, so that the checks after the release don't depend on what the player
  // does with its own list.
  std::vector<Ref<AudioClip>> loaded = clicks.Clips();
  for (const auto& clip : loaded) EXPECT_EQ(AssetLoader::HeldCount(clip.Get()), 1);
  // The event is sent by hand while the scene stays open, so the counts can only drop through the
  // player's response to it, not through its destruction.
  GameEventBus::TriggerEvent(GameEvent::SceneLeaving);
  for (const auto& clip : loaded) EXPECT_EQ(AssetLoader::HeldCount(clip.Get()), 0);
  Frames(1);
  for (const auto& clip : loaded) EXPECT_FALSE(clip);  // freed at the end of the frame
}
