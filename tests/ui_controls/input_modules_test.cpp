// The input modules on a real event system: navigation from keys and axes with its repeat timing, the centre
// pointer's presses and clicks, and the world cursor's enters, exits and submits through 2D triggers.
#include <gtest/gtest.h>

#include "engine/physics2d/box_collider_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/ui/events/standalone_input_module.h"
#include "support/log_guard.h"
#include "ui_controls/input/centre_pointer_input_module.h"
#include "ui_controls/input/cursor_input_module.h"
#include "ui_controls/input/mouse_world_cursor.h"
#include "ui_controls/input/navigation_input_module.h"
#include "ui_controls/input_fixture.h"

using namespace engine;
using namespace ui_controls;
using fallwise::testing::ClickLog;
using fallwise::testing::InputModuleTest;
using fallwise::testing::SubmitLog;
using Events = std::vector<std::string>;

namespace {

// Steps of 1/16 s keep the clock exact, so that a frame can land on a repeat boundary.
constexpr double kStep = 1.0 / 16;

// Drives the navigation module with key presses and reads the moves, submits and cancels that
// reach one selected target. The target has to be selected, since these events go to the selection
// and not to what lies under a pointer.
class NavigationTest : public InputModuleTest {
 protected:
  void SetUp() override {
    // The base SetUp comes first because it creates systemObject and system, which the lines below
    // use.
    InputModuleTest::SetUp();
    module = &systemObject->AddComponent<NavigationInputModule>();
    target = &Recorder<SubmitLog>("Target", Rect(100, 100, 200, 200));
    system->SetSelectedGameObject(&target->gameObject());
    Frames(4, kStep);
  }
  NavigationInputModule* module = nullptr;
  SubmitLog* target = nullptr;
};

TEST_F(NavigationTest, DefaultsRepeatFasterThanTheEngineModule) {
  EXPECT_FLOAT_EQ(module->repeatDelay(), 0.1f);
  EXPECT_FLOAT_EQ(module->inputActionsPerSecond(), 10);
  EXPECT_EQ(module->horizontalAxis(), "Horizontal");
  EXPECT_EQ(module->submitButton(), "Submit");
  EXPECT_EQ(system->currentInputModule(), module);  // ready with no input at all
}

TEST_F(NavigationTest, HoldingADirectionMovesAtOnceThenAfterTheDelayThenAtTheRate) {
  module->SetRepeatDelay(0.125f);
  module->SetInputActionsPerSecond(8);  // one every 0.125 s
  KeyDown(KeyCode::RightArrow, kStep);
  EXPECT_EQ(target->events, Events{"move Right"});
  // With frames of 0.0625 s the delay of 0.125 s is two frames. The comparison is strict, so the
  // second move comes on the third frame, 0.1875 s after the first.
  Frames(2, kStep);  // the second frame lies exactly on the delay, and still waits
  EXPECT_EQ(target->events.size(), 1u);
  Frames(1, kStep);
  EXPECT_EQ(target->events.size(), 2u);
  EXPECT_EQ(module->consecutiveMoveCount(), 2);
  // The repeat rate has the same strict boundary: two frames make exactly 0.125 s and send
  // nothing, the third sends.
  Frames(2, kStep);
  EXPECT_EQ(target->events.size(), 2u);
  Frames(1, kStep);
  EXPECT_EQ(target->events.size(), 3u);

  // Letting go starts the next hold with the first-repeat delay again.
  KeyUp(KeyCode::RightArrow, kStep);
  EXPECT_EQ(module->consecutiveMoveCount(), 0);
}

TEST_F(NavigationTest, ReversingDuringTheDelaySendsAtOnceAndRestartsTheCount) {
  module->SetRepeatDelay(0.125f);
  KeyDown(KeyCode::RightArrow, kStep);
  // Both changes go straight to the backend so that they fall into one frame. The KeyUp helper
  // would run a frame with no direction held, which resets the count by itself.
  InputBackend::KeyUp(KeyCode::RightArrow);
  InputBackend::KeyDown(KeyCode::LeftArrow);
  Frames(1, kStep);
  // The left move follows after 0.0625 s, sooner than both the delay of 0.125 s and the 0.1 s of
  // the default rate of 10 per second.
  EXPECT_EQ(target->events, (Events{"move Right", "move Left"}));
  EXPECT_EQ(module->consecutiveMoveCount(), 1);
  Frames(2, kStep);  // the held left waits the first-repeat delay
  EXPECT_EQ(target->events.size(), 2u);
  Frames(1, kStep);
  EXPECT_EQ(target->events.back(), "move Left");
}

TEST_F(NavigationTest, AShortAxisStillSendsAMoveWithNoDirection) {
  // This first move fixes the mouse position while the axis is still the default, so that the next
  // frame measures 3 pixels and not the jump to 500.
  InputBackend::MouseMove({500, 500});
  Frames(1, kStep);
  module->SetHorizontalAxis("Mouse X");  // pixels moved times 0.1
  InputBackend::MouseMove({503, 500});
  Frames(1, kStep);
  // 3 pixels give 0.3 on the axis: not zero, so a move is sent, but too little to count as a
  // direction.
  EXPECT_EQ(target->events, Events{"move None"});
}

TEST_F(NavigationTest, SubmitAndCancelGoToTheSelection) {
  Key(KeyCode::Return, kStep);
  Key(KeyCode::Escape, kStep);
  // Each key is held for one frame and let go in the next, and gives exactly one event.
  EXPECT_EQ(target->events, (Events{"submit", "cancel"}));
}

TEST_F(NavigationTest, AStandaloneModuleBesideItIsReportedOnActivation) {
  InputBackend::Reset();
  // The world is rebuilt because SetUp has already run frames with the module alone. From here on
  // module, target and system point to objects of the old world and must not be used.
  World::Get().Reset();
  scene = &World::Get().CreateScene("Test", 0);
  World::Get().SetActiveScene(*scene);
  GameObject& events = GameObject::Create("EventSystem");
  events.AddComponent<ui::EventSystem>();
  events.AddComponent<NavigationInputModule>();
  // Both modules are added before any frame runs, so the navigation module finds the other one
  // when it is activated.
  events.AddComponent<ui::StandaloneInputModule>();
  fallwise::testing::ExpectLog expect("standalone input module");
  Frames(2);
}

/// Takes submits, presses and clicks.
class SubmitClickLog : public ClickLog, public ui::ISubmitHandler {
 public:
  void OnSubmit(ui::BaseEventData&) override { events.push_back("submit"); }
};

// The screen's centre is (540, 960), the middle of the targets placed at (440, 860). Nothing is
// selected beforehand: the object under the centre receives the events.
class CentrePointerTest : public InputModuleTest {
 protected:
  void SetUp() override {
    InputModuleTest::SetUp();
    module = &systemObject->AddComponent<CentrePointerInputModule>();
  }
  CentrePointerInputModule* module = nullptr;
};

TEST_F(CentrePointerTest, APressOnASubmitHandlerSubmitsAndNeverClicks) {
  auto& target = Recorder<SubmitClickLog>("Target", Rect(440, 860, 200, 200));  // over the screen's centre
  Frames(3);
  Key(KeyCode::Return);
  // The target also records presses and clicks, so the missing "down" and "click" show that
  // submitting replaces them, on the release too.
  EXPECT_EQ(target.events, (Events{"enter", "submit"}));
}

TEST_F(CentrePointerTest, ReleasesCloseTogetherOnOneObjectCountAsADoubleClick) {
  auto& target = Recorder<ClickLog>("Target", Rect(440, 860, 200, 200));
  Frames(3);
  EXPECT_EQ(CentrePointerInputModule::lookedAtHandler(), &target.gameObject());
  Key(KeyCode::Return, 0.05);
  Key(KeyCode::Return, 0.05);
  // The first two releases are 0.1 s apart and count as a double click. This pause puts the third
  // release 0.6 s after the second, so the count starts again at 1.
  Frames(1, 0.5);
  Key(KeyCode::Return, 0.05);
  Events clicks;
  // The target also records "enter" and "down", which are left out here.
  for (const std::string& e : target.events)
    if (e.starts_with("click")) clicks.push_back(e);
  EXPECT_EQ(clicks, (Events{"click 1", "click 2", "click 1"}));
}

TEST_F(CentrePointerTest, TheOffsetMovesThePointerOffTheCentre) {
  auto& target = Recorder<ClickLog>("Target", Rect(0, 0, 200, 200));
  module->pointerOffset = {-440, -860};  // to (100, 100)
  Frames(3);
  Key(KeyCode::Space);
  // ClickLog takes no submits, so the press goes through as an ordinary down and click.
  EXPECT_EQ(target.events, (Events{"enter", "down", "click 1"}));
}

// Moves a cursor through world space with the mouse and lets 2D physics report which triggers it
// touches. The cursor carries the rigidbody; the triggers have only colliders. A mouse move
// therefore needs physics steps before its enters and exits arrive, which MouseTo provides.
class WorldCursorTest : public InputModuleTest {
 protected:
  void SetUp() override {
    InputModuleTest::SetUp();
    systemObject->AddComponent<CursorInputModule>();
    GameObject& c = GameObject::Create("Cursor");
    c.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
    c.AddComponent<BoxCollider2D>().SetSize({0.2f, 0.2f});
    cursor = &c.AddComponent<MouseWorldCursor>();
  }
  /// A trigger from x0 to x1 along y = 0.
  SubmitLog& Trigger(const std::string& name, float x0, float x1) {
    GameObject& o = GameObject::Create(name);
    // The box is centred on its object, so a trigger from 2 to 6 sits at x = 4 with width 4.
    o.transform().SetPosition({(x0 + x1) / 2, 0, 0});
    auto& box = o.AddComponent<BoxCollider2D>();
    box.SetSize({x1 - x0, 1});
    box.SetIsTrigger(true);
    return o.AddComponent<SubmitLog>();
  }
  void MouseTo(Vector2 p) {
    InputBackend::MouseMove(p);
    Frames(6);  // the move, then the physics steps that see it
  }
  MouseWorldCursor* cursor = nullptr;
};

TEST_F(WorldCursorTest, ASensitivityOfZeroHoldsTheCursorBelowTheOrigin) {
  MouseTo({700, 900});
  // The cursor's position is the mouse position times the sensitivity, lowered by 1 in y. At zero
  // only that offset is left.
  EXPECT_EQ(cursor->transform().position(), Vector3(0, -1, 0));
  EXPECT_EQ(CursorInputModule::cursorPosition(), Vector3(0, -1, 0));
}

TEST_F(WorldCursorTest, EntersLeavesAndSubmitsTheTriggersItTouches) {
  cursor->xSensitivity = cursor->ySensitivity = 0.01f;  // 100 pixels a world unit; y = 100 is the line y = 0
  SubmitLog& a = Trigger("A", 0, 4);
  // The triggers overlap from 2 to 4. The mouse stops put the cursor at x = 1 in A, 3 in both, 5
  // in B and 8 outside.
  SubmitLog& b = Trigger("B", 2, 6);
  MouseTo({100, 100});
  EXPECT_EQ(cursor->hovered.Get(), a.GetComponent<BoxCollider2D>());
  MouseTo({300, 100});
  // The trigger entered last becomes the hovered one, although the cursor still touches A.
  EXPECT_EQ(cursor->hovered.Get(), b.GetComponent<BoxCollider2D>());
  // Leaving A while still inside B keeps B.
  MouseTo({500, 100});
  EXPECT_EQ(a.events, (Events{"enter", "exit", "deselect"}));
  EXPECT_EQ(cursor->hovered.Get(), b.GetComponent<BoxCollider2D>());

  InputBackend::MouseButtonDown(0);
  Frames(1);
  EXPECT_EQ(b.events, (Events{"enter", "submit"}));
  EXPECT_EQ(CursorInputModule::target(), &b.gameObject());
  EXPECT_EQ(system->currentSelectedGameObject(), &b.gameObject());
  // The submit is over within its frame, so the module is free again while the button is still
  // held.
  EXPECT_FALSE(CursorInputModule::busy());
  InputBackend::MouseButtonUp(0);
  MouseTo({800, 100});
  EXPECT_EQ(cursor->transform().position(), Vector3(8, 0, 0));
  // Letting the button go adds no second submit; leaving the trigger then sends the exit and takes
  // the selection away.
  EXPECT_EQ(b.events, (Events{"enter", "submit", "exit", "deselect"}));
  EXPECT_FALSE(cursor->hovered);
}

}  // namespace
