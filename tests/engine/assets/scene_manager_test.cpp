// Scene changes: when they happen in the frame, what the old and new scenes see, what survives,
// and asynchronous loads awaited from coroutines.
#include <algorithm>

#include "engine/assets/asset_fixture.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_manager.h"
#include "engine/core/time.h"
#include "support/log_guard.h"

using namespace engine;
using namespace fallwise::testing;

namespace {

class SceneWaiter : public Behaviour {
 public:
  Coroutine Await(AsyncOperation load) {
    co_await load;
    Journal().push_back("resumed at frame " + std::to_string(Time::frameCount()) +
                        (load.isDone() ? " done" : " not done"));
  }
  void OnLoaded(Scene& scene, LoadSceneMode mode) {
    Journal().push_back("sceneLoaded " + scene.name() + (mode == LoadSceneMode::Single ? " single" : " additive"));
  }
  void OnCompleted(AsyncOperation) { Journal().push_back("completed"); }
};

size_t IndexOf(const std::string& entry) {
  auto& j = Journal();
  return static_cast<size_t>(std::find(j.begin(), j.end(), entry) - j.begin());
}

class SceneManagerTest : public AssetTest {
 protected:
  /// A surviving object with a journal and a listener.
  SceneWaiter& MakeKeeper() {
    GameObject& keeper = GameObject::Create("Keeper");
    keeper.AddComponent<TestWaker>();
    DontDestroyOnLoad(keeper);
    return keeper.AddComponent<SceneWaiter>();
  }
};

}  // namespace

TEST_F(SceneManagerTest, SingleLoadReplacesTheOldSceneInTheSceneChangePhase) {
  SceneManager::LoadScene("first");
  Frames(2);
  SceneWaiter& keeper = MakeKeeper();
  Action<Scene&, LoadSceneMode> listener(&keeper, &SceneWaiter::OnLoaded);
  SceneManager::sceneLoaded.AddListener(listener);
  int hook = World::Get().AddHook(FramePhase::AfterGui, [] { Journal().push_back("drawn"); });
  Journal().clear();

  SceneManager::LoadScene(1);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "first");  // never inside the call
  EXPECT_TRUE(Journal().empty());
  Frames(1);
  World::Get().RemoveHook(hook);
  SceneManager::sceneLoaded.RemoveListener(listener);

  // The frame ran as usual on the old scene; the change came at its end, the old scene's
  // OnDisable and OnDestroy before the new scene's Awake.
  EXPECT_LT(IndexOf("Late.Update"), IndexOf("drawn"));
  EXPECT_LT(IndexOf("drawn"), IndexOf("Late.OnDisable"));
  EXPECT_LT(IndexOf("Late.OnDisable"), IndexOf("Late.OnDestroy"));
  for (const char* old : {"Late.OnDestroy", "Level.OnDestroy", "Door A.OnDestroy", "Door B.OnDestroy"})
    EXPECT_LT(IndexOf(old), IndexOf("Second.Awake")) << old;
  EXPECT_LT(IndexOf("Second.Awake"), IndexOf("Second.OnEnable"));
  EXPECT_LT(IndexOf("Second.OnEnable"), IndexOf("sceneLoaded second single"));
  EXPECT_EQ(IndexOf("Keeper.OnDisable"), Journal().size());
  EXPECT_EQ(IndexOf("Second.Start"), Journal().size());  // Start waits for the next frame

  EXPECT_EQ(SceneManager::sceneCount(), 1);
  EXPECT_EQ(&SceneManager::GetSceneAt(0), &SceneManager::GetActiveScene());
  EXPECT_EQ(SceneManager::GetSceneByBuildIndex(1), &SceneManager::GetActiveScene());
  EXPECT_EQ(SceneManager::GetSceneByBuildIndex(0), nullptr);
  EXPECT_EQ(SceneManager::GetSceneByName("second"), &SceneManager::GetActiveScene());
  EXPECT_EQ(Find("Level"), nullptr);
  EXPECT_TRUE(keeper.isActiveAndEnabled());
  EXPECT_EQ(keeper.gameObject().scene(), &World::Get().persistentScene());
  Frames(1);
  EXPECT_NE(IndexOf("Second.Start"), Journal().size());
}

TEST_F(SceneManagerTest, AdditiveLoadKeepsTheActiveScene) {
  SceneManager::LoadScene("first");
  Frames(1);
  SceneManager::LoadScene("second", LoadSceneMode::Additive);
  Frames(1);
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "first");
  EXPECT_NE(Find("Level"), nullptr);
  EXPECT_NE(Find("Second"), nullptr);
}

TEST_F(SceneManagerTest, AsyncLoadCompletesOnALaterFrameAndResumesItsAwaiter) {
  SceneManager::LoadScene("first");
  Frames(1);
  SceneWaiter& keeper = MakeKeeper();
  Journal().clear();

  AsyncOperation load = SceneManager::LoadSceneAsync("second");
  load.completed().AddListener(Action<AsyncOperation>(&keeper, &SceneWaiter::OnCompleted));
  load.SetAllowSceneActivation(false);
  keeper.StartCoroutine(keeper.Await(load));
  EXPECT_FALSE(load.isDone());
  EXPECT_EQ(load.progress(), 0);
  Frames(1);
  EXPECT_FALSE(load.isDone());
  EXPECT_EQ(load.progress(), 0.5f);
  Frames(3);  // built, then held back
  EXPECT_EQ(load.progress(), 0.9f);
  EXPECT_FALSE(load.isDone());
  EXPECT_NE(Find("Level"), nullptr);
  EXPECT_EQ(Find("Second"), nullptr);
  EXPECT_EQ(IndexOf("Second.Awake"), Journal().size());

  load.SetAllowSceneActivation(true);
  Frames(1);
  EXPECT_TRUE(load.isDone());
  EXPECT_EQ(load.progress(), 1);
  EXPECT_EQ(Find("Level"), nullptr);
  EXPECT_NE(Find("Second"), nullptr);
  EXPECT_LT(IndexOf("Second.OnEnable"), IndexOf("completed"));
  EXPECT_LT(IndexOf("completed"), IndexOf("resumed at frame 6 done"));
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "completed"), 1);

  // Without holding back, the load takes two frames: read, then build and activate.
  AsyncOperation again = SceneManager::LoadSceneAsync(0);
  Frames(1);
  EXPECT_FALSE(again.isDone());
  Frames(1);
  EXPECT_TRUE(again.isDone());
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "first");
}

TEST_F(SceneManagerTest, ASceneFromOutsideTheContentLoadsAgainByItsName) {
  TempContent elsewhere;
  elsewhere.Write("yard.json", R"({"objects": [{"name": "Gate"}]})");
  SceneManager::LoadScene((elsewhere.root() / "yard.json").string());
  Frames(1);
  ASSERT_EQ(SceneManager::GetActiveScene().name(), "yard");
  GameObject* gate = GameObject::Find("Gate");
  ASSERT_NE(gate, nullptr);
  gate->SetName("Opened");
  SceneManager::LoadScene(SceneManager::GetSceneAt(0).name());
  Frames(1);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "yard");
  EXPECT_NE(GameObject::Find("Gate"), nullptr);  // read again from its file
  EXPECT_EQ(GameObject::Find("Opened"), nullptr);
}

TEST_F(SceneManagerTest, UnknownScenesAreReportedAndChangeNothing) {
  SceneManager::LoadScene("first");
  Frames(1);
  {
    ExpectLog index("scene 7 is not in the build list (2 scenes");
    ExpectLog name("scene 'nowhere' is not in the build list");
    SceneManager::LoadScene(7);
    AsyncOperation load = SceneManager::LoadSceneAsync("nowhere");
    EXPECT_FALSE(load.IsValid());
    EXPECT_TRUE(load.isDone());
  }
  Frames(1);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "first");
  EXPECT_THROW(SceneManager::GetSceneAt(3), IndexOutOfRangeError);
}

TEST_F(SceneManagerTest, ASceneLoadedAgainIsBuiltFromWhatWasReadUntilItsFileChanges) {
  TempContent elsewhere;
  const std::filesystem::path file = elsewhere.root() / "yard.json";
  elsewhere.Write("yard.json", R"({"objects": [{"name": "Gate"}]})");
  SceneManager::LoadScene(file.string());
  Frames(1);
  ASSERT_NE(GameObject::Find("Gate"), nullptr);

  // The same size and time of change: the file is taken as unchanged and not read again.
  const auto changed = std::filesystem::last_write_time(file);
  elsewhere.Write("yard.json", R"({"objects": [{"name": "Wall"}]})");
  std::filesystem::last_write_time(file, changed);
  SceneManager::LoadScene(file.string());
  Frames(1);
  EXPECT_NE(GameObject::Find("Gate"), nullptr);
  EXPECT_EQ(GameObject::Find("Wall"), nullptr);

  // A new version of the file is read.
  elsewhere.Write("yard.json", R"({"objects": [{"name": "Fence"}]})");
  std::filesystem::last_write_time(file, changed + std::chrono::seconds(1));
  SceneManager::LoadScene(file.string());
  Frames(1);
  EXPECT_NE(GameObject::Find("Fence"), nullptr);
  EXPECT_EQ(GameObject::Find("Gate"), nullptr);
}

TEST_F(SceneManagerTest, ASceneLeftTakesAlongWhatOnlyItShowed) {
  SceneManager::LoadScene("first");
  Frames(1);
  Ref<TextAsset> note = Find("Level/Door B")->GetComponent<TestHinge>()->note;
  ASSERT_TRUE(note);
  // Loaded again in its own place, the scene keeps what it showed: nothing is read again.
  SceneManager::LoadScene("first");
  Frames(2);
  EXPECT_EQ(Find("Level/Door B")->GetComponent<TestHinge>()->note.Get(), note.Get());

  // Left for a scene that does not show it, it goes at the end of the frame that changed scenes, and so does what
  // went only through what it showed (the flap's note, used by a prefab inside a prefab); what code loaded by path
  // stays until UnloadUnusedAssets.
  Ref<TextAsset> nested = Find("Level/Door A/Flap")->GetComponent<TestHinge>()->note;
  ASSERT_TRUE(nested);
  Ref<TextAsset> loose = Resources::Load<TextAsset>("notes/a");
  SceneManager::LoadScene("second");
  Frames(1);
  EXPECT_FALSE(note);
  EXPECT_FALSE(nested);
  EXPECT_TRUE(loose);
}
