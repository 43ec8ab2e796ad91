// Keyed loads: when they complete, how they chain, and how their counts free assets.
#include "engine/assets/addressables.h"
#include "engine/assets/asset_fixture.h"
#include "engine/assets/resources.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "support/log_guard.h"

using namespace engine;
using namespace fallwise::testing;

namespace {

/// Asks for a load in Awake and notes its Start and the completion.
class TestRequester : public Behaviour {
 public:
  void Awake() override {
    handle = Addressables::LoadAssetAsync<TextAsset>("texts/note");
    handle.Completed().AddListener({this, &TestRequester::OnLoaded});
  }
  void Start() override { Journal().push_back("Start"); }
  void OnLoaded(AsyncOperationHandle<TextAsset> done) {
    Journal().push_back("loaded " + std::string(done.Result()->text()));
  }
  AsyncOperationHandle<TextAsset> handle;
};

/// Creates a requester during Update, so that its Start is still pending in that frame's Loads phase.
class TestSpawner : public Behaviour {
 public:
  void Update() override {
    if (spawned) return;
    spawned = true;
    GameObject::Create("Requester").AddComponent<TestRequester>();
    Journal().push_back("spawned");
  }
  bool spawned = false;
};

class TestChainer : public Behaviour {
 public:
  Coroutine Chain() {
    auto first = Addressables::LoadAssetsAsync<TextAsset>("notes");
    co_await first;
    auto second =
        Addressables::LoadAssetAsync<TextAsset>("texts/" + std::string(first.Result()->name() == "a" ? "note" : "x"));
    TextAsset* note = co_await second;
    Journal().push_back("coroutine " + std::string(note->text()) + " at frame " + std::to_string(Time::frameCount()));
  }
  Task<> ChainTask() {
    auto first = Addressables::LoadAssetAsync<TextAsset>("notes/a");
    TextAsset* a = co_await first;
    auto second = Addressables::LoadAssetAsync<TextAsset>("notes/renamed");
    TextAsset* b = co_await second;
    Journal().push_back("task " + std::string(a->text()) + ", " + std::string(b->text()) + " at frame " +
                        std::to_string(Time::frameCount()));
  }
};

class AddressablesTest : public AssetTest {
 protected:
  void SetUp() override {
    AssetTest::SetUp();
    scene = &World::Get().CreateScene("Test");
    World::Get().SetActiveScene(*scene);
  }
  Scene* scene = nullptr;
};

}  // namespace

TEST_F(AddressablesTest, ALoadNeverCompletesInsideTheCallNorBeforePendingStarts) {
  auto handle = Addressables::LoadAssetAsync<TextAsset>("texts/note");
  EXPECT_FALSE(handle.IsDone());
  EXPECT_EQ(handle.Status(), AsyncOperationStatus::None);
  EXPECT_EQ(handle.Result(), nullptr);
  Frames(1);
  ASSERT_EQ(handle.Status(), AsyncOperationStatus::Succeeded);
  EXPECT_EQ(handle.Result()->text(), "a note");
  EXPECT_EQ(handle.Result()->key(), "texts/note");

  GameObject::Create("Spawner").AddComponent<TestSpawner>();
  Frames(1);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"spawned"}));  // its Start had not run yet
  Frames(1);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"spawned", "Start", "loaded a note"}));
}

TEST_F(AddressablesTest, ChainedLoadsCompleteInOnePhaseForCoroutinesAndTasks) {
  auto& chainer = GameObject::Create("Chainer").AddComponent<TestChainer>();
  chainer.StartCoroutine(chainer.Chain());
  (void)chainer.ChainTask();
  Frames(1);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"coroutine a note at frame 1",
                                                 "task first, found through keys.json at frame 1"}));
}

TEST_F(AddressablesTest, KeysNameFilesUnderResourcesOrTheRootAndFoldersInPathOrder) {
  auto underRoot = Addressables::LoadAssetAsync<TextAsset>("data/elsewhere");
  auto list = Addressables::LoadAssetsAsync<TextAsset>("notes");
  Frames(1);
  ASSERT_NE(underRoot.Result(), nullptr);
  EXPECT_EQ(underRoot.Result()->text(), "found through keys.json");
  std::vector<std::string> texts;
  for (TextAsset* t : list.Results()) texts.emplace_back(t->text());
  EXPECT_EQ(texts, (std::vector<std::string>{"first", "second", "nested"}));
}

TEST_F(AddressablesTest, CountedReleaseFreesAtTheEndOfTheFrameAndStrayReleasesAreHarmless) {
  auto a = Addressables::LoadAssetAsync<TextAsset>("texts/note");
  auto b = Addressables::LoadAssetAsync<TextAsset>("texts/note");
  auto c = Addressables::LoadAssetAsync<TextAsset>("notes/b");
  Frames(1);
  ASSERT_EQ(a.Result(), b.Result());
  Ref<TextAsset> note = a.Result();
  Ref<TextAsset> other = c.Result();

  Addressables::Release(a);
  Addressables::Release(a);  // a second release of the same handle counts nothing
  Frames(1);
  EXPECT_TRUE(note);  // b still holds it
  Addressables::Release(b);
  EXPECT_TRUE(note);  // still valid until the end of the frame
  Frames(1);
  EXPECT_FALSE(note);
  EXPECT_EQ(b.Result(), nullptr);

  Addressables::Release(other.Get());  // releasing the asset itself drops its handle's count
  Addressables::Release(c);
  Frames(1);
  EXPECT_FALSE(other);

  // Null, an empty handle and an asset loaded by path: nothing happens, nothing is logged.
  Ref<TextAsset> byPath = Resources::Load<TextAsset>("notes/a");
  Addressables::Release(nullptr);
  Addressables::Release(AsyncOperationHandle<TextAsset>());
  Addressables::Release(byPath.Get());
  Frames(1);
  EXPECT_TRUE(byPath);

  // A load whose handle is gone still holds its asset until the asset itself is released.
  Ref<TextAsset> kept;
  {
    auto dropped = Addressables::LoadAssetAsync<TextAsset>("notes/b");
    Frames(1);
    kept = dropped.Result();
  }
  Frames(1);
  EXPECT_TRUE(kept);
  Addressables::Release(kept.Get());
  Frames(1);
  EXPECT_FALSE(kept);

  // A load released before it completes keeps no count.
  auto early = Addressables::LoadAssetAsync<TextAsset>("notes/b");
  Addressables::Release(early);
  Frames(2);
  EXPECT_EQ(early.Status(), AsyncOperationStatus::Failed);
  EXPECT_EQ(early.Result(), nullptr);
}

TEST_F(AddressablesTest, AFailedLoadNamesItsKey) {
  auto missing = Addressables::LoadAssetAsync<TextAsset>("texts/none");
  {
    ExpectLog expect("loading key 'texts/none' failed: no content for key 'texts/none' as TextAsset");
    Frames(1);
  }
  EXPECT_EQ(missing.Status(), AsyncOperationStatus::Failed);
  EXPECT_TRUE(missing.IsDone());
  EXPECT_EQ(missing.Result(), nullptr);
  EXPECT_NE(missing.Error().find("texts/none"), std::string::npos);
}

TEST_F(AddressablesTest, AKeyedPrefabInstantiatesAndAssetsAStillShownSceneUsesStayAlive) {
  auto prefab = Addressables::LoadAssetAsync<GameObject>("parts/trapdoor");
  Frames(1);
  ASSERT_NE(prefab.Result(), nullptr);
  GameObject& copy = Instantiate(*prefab.Result());
  EXPECT_TRUE(copy.activeInHierarchy());
  EXPECT_EQ(copy.GetComponent<TestDoor>()->flap.Get(), copy.transform().Find("Flap"));

  // The note is used by the flap prefab, which the trapdoor uses: releasing a keyed load of the
  // note does not free it while those templates are cached.
  auto note = Addressables::LoadAssetAsync<TextAsset>("texts/note");
  Frames(1);
  Ref<TextAsset> held = note.Result();
  Addressables::Release(note);
  Frames(1);
  EXPECT_TRUE(held);
  Addressables::Release(prefab);
  Frames(1);
  EXPECT_FALSE(prefab.Result());
  EXPECT_TRUE(copy.GetComponent<TestDoor>()->flap);  // instances are copies: they stay
}
