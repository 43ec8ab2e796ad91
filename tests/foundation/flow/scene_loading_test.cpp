// Scene changes behind the loading overlay, and the click-then-load routine.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "foundation/flow/flow_fixture.h"
#include "foundation/flow/game_flow_util.h"
#include "foundation/flow/scene_loader.h"
#include "foundation/progress/game_manager.h"

using namespace engine;
using namespace foundation;
using namespace fallwise::testing;

namespace {

/// Starts routines for the tests.
class Runner : public Behaviour {};

// Matches whole entries only, so "leaving, catalogue kept" and "leaving, catalogue gone" are
// counted apart.
int Count(const std::string& entry) { return static_cast<int>(std::count(Journal().begin(), Journal().end(), entry)); }

}  // namespace

TEST_F(FlowTest, TheOverlayCoversALoadUntilTheFirstFrameInWhichItIsDone) {
  Open(GameManager::TitleSceneIndex());
  LoadingOverlay& overlay = MakeOverlay();
  EXPECT_FALSE(overlay.visible());
  EXPECT_EQ(LoadingOverlay::Instance(), &overlay);
  // The returned reference is dropped on purpose, as the object behind it does not last. The first
  // overlay must remain the instance.
  MakeOverlay();  // a second overlay destroys itself
  Frames(1);
  EXPECT_EQ(LoadingOverlay::Instance(), &overlay);

  SceneLoader::LoadLevel(GameManager::PagesMenuSceneIndex());
  SceneLoader::LoadLevel(GameManager::GameplaySceneIndex());  // ignored: a load is under way
  EXPECT_TRUE(overlay.visible());
  int frames = 0;
  // The limit of ten frames turns a load that never finishes into a failed assertion below instead
  // of an endless loop.
  while (ActiveScene() != GameManager::PagesMenuSceneIndex() && frames < 10) {
    EXPECT_TRUE(overlay.visible());
    Frames(1);
    ++frames;
  }
  ASSERT_EQ(ActiveScene(), GameManager::PagesMenuSceneIndex());
  // The overlay is still up in the frame that makes the new scene active. It takes one more frame
  // to notice that the load is done and hide.
  Frames(1);
  EXPECT_FALSE(overlay.visible());
  EXPECT_FALSE(overlay.tracking());
  Frames(3);
  EXPECT_EQ(ActiveScene(), GameManager::PagesMenuSceneIndex());  // the second request never came

  // Reloading the title from the title leaves the overlay hidden.
  Open(GameManager::TitleSceneIndex());
  // The load is tracked although nothing is shown, so tracking() and visible() have to be read as
  // separate states.
  SceneLoader::LoadLevel(GameManager::TitleSceneIndex());
  EXPECT_FALSE(overlay.visible());
  EXPECT_TRUE(overlay.tracking());
  Frames(3);
  EXPECT_FALSE(overlay.visible());
}

TEST_F(FlowTest, AScreenHoldsTheOverlayUpUntilItReleasesIt) {
  // Build indices follow the fixture's list of names, so 0 is the boot scene, whose content
  // includes an overlay with its caption.
  Open(0);  // the boot scene's overlay survives the loads after it
  ASSERT_NE(LoadingOverlay::Instance(), nullptr);
  LoadingOverlay& overlay = *LoadingOverlay::Instance();
  EXPECT_FALSE(overlay.visible());
  Open(GameManager::TitleSceneIndex());
  ASSERT_EQ(LoadingOverlay::Instance(), &overlay);
  // The select scene contains an OverlayHolder, whose Start calls ShowUntilReleased on the current
  // overlay. That hold keeps it visible after the load itself has finished.
  SceneLoader::LoadLevel(GameManager::LevelSelectSceneIndex());
  Frames(6);
  ASSERT_EQ(ActiveScene(), GameManager::LevelSelectSceneIndex());
  EXPECT_TRUE(overlay.visible());
  EXPECT_TRUE(overlay.held());
  overlay.Release();
  EXPECT_FALSE(overlay.visible());
  // One more frame makes sure that the overlay's own update does not bring it back after the
  // release.
  Frames(1);
  EXPECT_FALSE(overlay.visible());
}

TEST_F(FlowTest, TheClickWaitRunsInRealTimeWhilePausedAndASecondRequestDoesNothing) {
  Open(GameManager::TitleSceneIndex());
  MakeOverlay();
  Sound sound = Sound::Load(std::string(FALLWISE_SOURCE_DIR) + "/tests/fixtures/audio/tone_mono_22050.ogg");
  ASSERT_TRUE(sound);
  AudioClip clip(sound);
  ASSERT_GT(clip.length(), 0.1f);
  Runner& runner = GameObject::Create("Runner").AddComponent<Runner>();
  // With game time stopped, a wait in scaled time would never end. The scale is global, so it is
  // set back to 1 before the test finishes.
  Time::SetTimeScale(0);
  // Both routines wait for the same clip and finish together. The single journal entry and the
  // select scene at the end show that only the first request took effect.
  runner.StartCoroutine(GameFlowUtil::WaitForClipThenLoadScene(&clip, GameManager::LevelSelectSceneIndex()));
  runner.StartCoroutine(GameFlowUtil::WaitForClipThenLoadScene(&clip, GameManager::PagesMenuSceneIndex()));

  const double frame = 1.0 / 60.0;
  double waited = 0;
  // Stops one frame short of the clip's end. With a clip of 0.11 s, six frames make 0.1 s and a
  // seventh would pass the end, so the loop leaves with the wait still running.
  while (waited + frame < clip.length()) {
    Frames(1, frame);
    waited += frame;
  }
  EXPECT_TRUE(Journal().empty());
  EXPECT_FALSE(SceneLoader::IsLoading());
  Frames(2, frame);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"leaving, catalogue gone"}));
  Frames(6, frame);
  Time::SetTimeScale(1);
  EXPECT_EQ(ActiveScene(), GameManager::LevelSelectSceneIndex());
}

TEST_F(FlowTest, WithoutAClipTheSceneChangeStartsAtOnce) {
  Open(GameManager::TitleSceneIndex());
  Runner& runner = GameObject::Create("Runner").AddComponent<Runner>();
  runner.StartCoroutine(GameFlowUtil::WaitForClipThenLoadScene(nullptr, GameManager::PagesMenuSceneIndex()));
  // No frame has run since StartCoroutine, so the routine got as far as the scene request inside
  // the starting call.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"leaving, catalogue gone"}));
  EXPECT_TRUE(SceneLoader::IsLoading());
  Frames(4);
  EXPECT_EQ(ActiveScene(), GameManager::PagesMenuSceneIndex());

  int calls = 0;
  Runner& other = GameObject::Create("Other").AddComponent<Runner>();
  other.StartCoroutine(GameFlowUtil::WaitForClipThenInvoke(nullptr, Action<>(
                                                                        &other, [&calls] { ++calls; }, 1)));
  EXPECT_EQ(calls, 1);
}

TEST_F(FlowTest, LeavingTheGameplaySceneUnloadsTheThemeContentFirst) {
  Open(GameManager::GameplaySceneIndex());
  MakeOverlay();
  GameObject::Create("Catalogue").AddComponent<ThemeContentCatalog>();
  Runner& runner = GameObject::Create("Runner").AddComponent<Runner>();
  // The runner has to outlive the reload, because it starts the second routine afterwards.
  DontDestroyOnLoad(runner.gameObject());

  runner.StartCoroutine(GameFlowUtil::WaitForClipThenLoadScene(nullptr, GameManager::GameplaySceneIndex()));
  EXPECT_EQ(Count("leaving, catalogue kept"), 1);  // reloading the level keeps it
  Frames(4);
  ASSERT_EQ(ActiveScene(), GameManager::GameplaySceneIndex());
  ASSERT_NE(ThemeContentCatalog::Instance(), nullptr);

  // The watcher looks for the catalogue while SceneLeaving is being raised. An entry with "gone"
  // therefore proves that the unloading came before the event, not merely before the new scene.
  runner.StartCoroutine(GameFlowUtil::WaitForClipThenLoadScene(nullptr, GameManager::LevelSelectSceneIndex()));
  EXPECT_EQ(Count("leaving, catalogue gone"), 1);
  EXPECT_EQ(ThemeContentCatalog::Instance(), nullptr);
  Frames(4);
  EXPECT_EQ(ActiveScene(), GameManager::LevelSelectSceneIndex());
}

TEST_F(FlowTest, TheAspectTestUsesTheMainCamera) {
  Open(GameManager::TitleSceneIndex());
  // The title scene of the fixture has no camera, and without a main camera the question is an
  // error rather than false.
  EXPECT_THROW(GameFlowUtil::IsScreenAspectBelow(1), NullReferenceError);
  GameObject& eye = GameObject::Create("Camera");
  eye.SetTag("MainCamera");
  Camera& camera = eye.AddComponent<Camera>();
  const float aspect = camera.aspect();
  ASSERT_GT(aspect, 0);
  EXPECT_TRUE(GameFlowUtil::IsScreenAspectBelow(aspect + 0.01f));
  // The comparison is strict: an aspect equal to the limit is not below it.
  EXPECT_FALSE(GameFlowUtil::IsScreenAspectBelow(aspect));
}
