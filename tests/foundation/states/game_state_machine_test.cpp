// The state machine: exits before enters, no re-entry, states added on demand, exact type tests.
#include "foundation/states/game_state_machine.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/core/world_fixture.h"
#include "foundation/events/game_event_bus.h"

using namespace engine;
using namespace foundation;
using fallwise::testing::Journal;
using fallwise::testing::WorldTest;

namespace {

class Machine : public GameStateMachine {};

/// Notes its hooks; while current it hears PausePressed.
class WalkState : public GameState {
 public:
  void AddListeners() override {
    Journal().push_back(Name() + " listens");
    GameEventBus::StartListening(GameEvent::PausePressed, {this, &WalkState::OnPause});
  }
  void RemoveListeners() override {
    Journal().push_back(Name() + " stops");
    GameEventBus::StopListening(GameEvent::PausePressed, {this, &WalkState::OnPause});
  }
  void OnPause() { Journal().push_back(Name() + " heard pause"); }
  virtual std::string Name() const { return "walk"; }
};

/// A subclass of a state, to show that the type test is exact.
class RunState final : public WalkState {
 public:
  std::string Name() const override { return "run"; }
};

/// Asks the machine during its exit which state is current.
class PauseState final : public GameState {
 public:
  void Enter() override {
    GameState::Enter();
    Journal().push_back("pause entered");
  }
  void Exit() override {
    Journal().push_back(std::string("pause exit sees pause: ") +
                        (GetComponent<Machine>()->IsInState<PauseState>() ? "yes" : "no"));
    GameState::Exit();
  }
};

class GameStateMachineTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Journal().clear();
    GameObject::Create("Bus").AddComponent<GameEventBus>();
    machine = &GameObject::Create("Level").AddComponent<Machine>();
  }
  Machine* machine = nullptr;
};

}  // namespace

TEST_F(GameStateMachineTest, ChangingStateExitsTheOldOneBeforeEnteringTheNewAndNotAgainForTheSame) {
  EXPECT_EQ(machine->CurrentState(), nullptr);
  EXPECT_FALSE(machine->IsInState<WalkState>());
  machine->ChangeState<WalkState>();
  machine->ChangeState<WalkState>();  // already current: nothing
  EXPECT_EQ(Journal(), (std::vector<std::string>{"walk listens"}));
  GameEventBus::TriggerEvent(GameEvent::PausePressed);

  machine->ChangeState<PauseState>();
  GameEventBus::TriggerEvent(GameEvent::PausePressed);  // walk no longer hears it
  machine->SetCurrentState(nullptr);
  EXPECT_EQ(machine->CurrentState(), nullptr);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"walk listens", "walk heard pause", "walk stops", "pause entered",
                                                 "pause exit sees pause: yes"}));
}

TEST_F(GameStateMachineTest, StatesAreAddedOnceAndTheTypeTestIsExact) {
  RunState& run = machine->GetState<RunState>();
  EXPECT_EQ(&machine->GetState<RunState>(), &run);
  EXPECT_TRUE(run.enabled());
  machine->ChangeState<RunState>();
  EXPECT_EQ(machine->GetComponents<RunState>().size(), 1u);
  EXPECT_TRUE(machine->IsInState<RunState>());
  EXPECT_FALSE(machine->IsInState<WalkState>());  // a base class does not count
  EXPECT_FALSE(machine->IsInState<GameState>());

  // A destroyed current state counts as none: setting none does not exit it.
  DestroyImmediate(&run);
  Journal().clear();
  machine->SetCurrentState(nullptr);
  EXPECT_TRUE(Journal().empty());
  EXPECT_FALSE(machine->IsInState<RunState>());
}
