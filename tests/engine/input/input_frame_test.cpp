// Input inside the real frame loop: the Input phase turns the events into the frame's state before any
// behaviour runs, and that state holds for the whole frame.
#include <vector>

#include "engine/core/world_fixture.h"
#include "engine/input/input.h"
#include "engine/input/input_backend.h"
#include "support/input_hook.h"

using namespace engine;
using fallwise::testing::WorldTest;

namespace {

class TouchWatcher : public Behaviour {
 public:
  std::vector<TouchPhase> phases;  ///< One entry for each Update that saw a touch.
  int pressesSeenInUpdate = 0;
  int pressesSeenInFixedUpdate = 0;
  void Update() override {
    if (Input::GetMouseButtonDown(0)) ++pressesSeenInUpdate;
    if (Input::touchCount() > 0) phases.push_back(Input::GetTouch(0).phase);
  }
  void FixedUpdate() override {
    if (Input::GetMouseButtonDown(0)) ++pressesSeenInFixedUpdate;
  }
};

class InputFrameTest : public WorldTest {
 protected:
  fallwise::testing::InputHook input;
};

}  // namespace

TEST_F(InputFrameTest, AClickBetweenFramesReachesUpdateOnceAndEndsInTheNextFrame) {
  auto& watcher = GameObject::Create("Watcher").AddComponent<TouchWatcher>();
  Frames(1, 0.02);  // One fixed step, nothing left over.
  InputBackend::MouseMove({540, 960});
  InputBackend::MouseButtonDown(0);
  InputBackend::MouseButtonUp(0);
  Frames(1, 0.05);  // Long enough for two fixed steps.
  Frames(2);
  EXPECT_EQ(watcher.pressesSeenInUpdate, 1);
  // Every fixed step of the frame sees the frame's input.
  EXPECT_EQ(watcher.pressesSeenInFixedUpdate, 2);
  EXPECT_EQ(watcher.phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
}
