// The scene's event bus: order of handlers, repeated and removed registrations, and what happens
// across scene changes and without a bus.
#include "foundation/events/game_event_bus.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/world.h"
#include "engine/core/world_fixture.h"
#include "support/log_guard.h"

using namespace engine;
using namespace foundation;
using fallwise::testing::Journal;
using fallwise::testing::WorldTest;

namespace {

/// Notes its handlers in the journal under its object's name; listens while enabled.
class Listener : public Behaviour {
 public:
  // A registration is a pair of object and method. OnDisable names the same pair, which is how the
  // bus finds what to remove.
  void OnEnable() override { GameEventBus::StartListening(GameEvent::GoalReached, {this, &Listener::OnGoal}); }
  void OnDisable() override { GameEventBus::StopListening(GameEvent::GoalReached, {this, &Listener::OnGoal}); }
  void OnGoal() { Journal().push_back(gameObject().name() + " goal"); }
  // Replaces itself by OnLate while the bus is still calling handlers, which puts both an addition
  // and a removal inside one raise.
  void OnKilled() {
    Journal().push_back(gameObject().name() + " killed");
    // Changes during a raise count from the next raise.
    GameEventBus::StartListening(GameEvent::PlayerKilled, {this, &Listener::OnLate});
    GameEventBus::StopListening(GameEvent::PlayerKilled, {this, &Listener::OnKilled});
  }
  void OnLate() { Journal().push_back(gameObject().name() + " late"); }
};

// Gives each test a scene with a bus and an empty journal. The bus has to exist before any
// listener, since a listener registers as soon as it is enabled. The scene owns the bus, so the
// pointer is of no use once a test has destroyed the object.
class GameEventBusTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Journal().clear();
    bus = &GameObject::Create("Bus").AddComponent<GameEventBus>();
  }
  // Adding the component enables it, so the listener returned is already registered for
  // GoalReached.
  Listener& MakeListener(const std::string& name) { return GameObject::Create(name).AddComponent<Listener>(); }
  GameEventBus* bus = nullptr;
};

}  // namespace

TEST(GameEventTest, EveryIdHasItsOwnName) {
  std::set<std::string_view> names;
  for (int id = 0; id < kGameEventCount; ++id) {
    std::string_view name = GameEventName(static_cast<GameEvent>(id));
    EXPECT_FALSE(name.empty()) << id;
    names.insert(name);
  }
  // A set drops repeated names, so its size matches the number of ids only if no two share one.
  EXPECT_EQ(names.size(), static_cast<size_t>(kGameEventCount));
  EXPECT_EQ(GameEventName(GameEvent::GravityLeftRequested), "GravityLeftRequested");
  // These numbers are fixed here, so inserting or moving an id in the middle of the list fails the
  // test. The value 77, one past ModeToggled, has no name and gives an empty text.
  EXPECT_EQ(static_cast<int>(GameEvent::GravityLeftRequested), 5);
  EXPECT_EQ(static_cast<int>(GameEvent::PlayerKilled), 17);
  EXPECT_EQ(static_cast<int>(GameEvent::SceneLeaving), 44);
  EXPECT_EQ(static_cast<int>(GameEvent::ModeToggled), 76);
  EXPECT_EQ(GameEventName(static_cast<GameEvent>(77)), "");
}

TEST_F(GameEventBusTest, HandlersRunInOrderOncePerRegistrationAndOneRemovalTakesThemAll) {
  Listener& a = MakeListener("A");
  Listener& b = MakeListener("B");
  GameEventBus::StartListening(GameEvent::GoalReached, {&a, &Listener::OnGoal});  // A twice
  GameEventBus::TriggerEvent(GameEvent::GoalReached);
  // Handlers run in the order they were registered, and a repeated registration is a separate
  // place in that order: A, B, then A again.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"A goal", "B goal", "A goal"}));

  Journal().clear();
  a.SetEnabled(false);  // one removal drops both of A's registrations
  GameEventBus::TriggerEvent(GameEvent::GoalReached);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"B goal"}));

  // Other ids are separate entries; an id nobody listened to does nothing.
  Journal().clear();
  GameEventBus::TriggerEvent(GameEvent::PlayerKilled);
  GameEventBus::StopListening(GameEvent::PlayerKilled, {&b, &Listener::OnGoal});
  // The count -1 means that the id has no entry at all; neither raising it nor removing an unknown
  // handler creates one. An entry whose handlers have all gone gives 0 instead.
  EXPECT_EQ(bus->ListenerCount(GameEvent::PlayerKilled), -1);
  b.SetEnabled(false);
  GameEventBus::TriggerEvent(GameEvent::GoalReached);
  EXPECT_TRUE(Journal().empty());
  EXPECT_EQ(bus->ListenerCount(GameEvent::GoalReached), 0);  // the emptied entry stays
}

TEST_F(GameEventBusTest, ChangesDuringARaiseCountFromTheNextRaise) {
  Listener& a = MakeListener("A");
  a.SetEnabled(false);
  // A is disabled and is still called below: the bus goes by its registrations and does not ask
  // whether the component is enabled.
  GameEventBus::StartListening(GameEvent::PlayerKilled, {&a, &Listener::OnKilled});
  GameEventBus::TriggerEvent(GameEvent::PlayerKilled);
  // OnLate was added during this raise but did not run in it. In the second raise it runs alone,
  // as OnKilled has removed itself.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"A killed"}));
  GameEventBus::TriggerEvent(GameEvent::PlayerKilled);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"A killed", "A late"}));
}

TEST_F(GameEventBusTest, ANewSceneHasANewBusAndTheOldOnesHandlersAreGone) {
  Listener& old = MakeListener("Old");
  GameEventBus::TriggerEvent(GameEvent::GoalReached);
  ASSERT_EQ(Journal(), (std::vector<std::string>{"Old goal"}));

  // The old bus dies first; the listener's removal afterwards is silent.
  DestroyImmediate(&bus->gameObject());
  old.SetEnabled(false);
  World::Get().UnloadScene(*scene);
  Scene& next = World::Get().CreateScene("Next", 1);
  World::Get().SetActiveScene(next);
  GameObject::Create("Bus");
  // The old bus object is already destroyed, so the search by name can only find the new one.
  auto& nextBus = GameObject::Find("Bus")->AddComponent<GameEventBus>();
  Journal().clear();

  MakeListener("New");
  EXPECT_EQ(GameEventBus::Instance(), &nextBus);
  GameEventBus::TriggerEvent(GameEvent::GoalReached);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"New goal"}));
}

TEST_F(GameEventBusTest, WithoutABusEveryCallButRemovalLogsAndNothingRuns) {
  Listener& a = MakeListener("A");
  DestroyImmediate(&bus->gameObject());
  a.SetEnabled(false);  // StopListening with the bus gone: no message
  {
    // The three messages come from Instance(), from the registration in OnEnable and from
    // TriggerEvent. The removal above is outside this guard because it has to stay silent.
    fallwise::testing::ExpectLog missing("there is no event bus in the scene", 3);
    EXPECT_EQ(GameEventBus::Instance(), nullptr);
    a.SetEnabled(true);
    GameEventBus::TriggerEvent(GameEvent::GoalReached);
  }
  EXPECT_TRUE(Journal().empty());
}

TEST_F(GameEventBusTest, ATableOfHandlersStartsAndStopsListeningTogether) {
  Listener& a = MakeListener("A");  // also listens to GoalReached by itself
  const BusBinding<Listener> table[] = {{GameEvent::GoalReached, &Listener::OnGoal},
                                        {GameEvent::GravityChanged, &Listener::OnLate}};
  GameEventBus::StartListening(&a, table);
  // One registration comes from the listener's own OnEnable and one from the table.
  EXPECT_EQ(bus->ListenerCount(GameEvent::GoalReached), 2);
  GameEventBus::TriggerEvent(GameEvent::GravityChanged);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"A late"}));
  // Stopping removes every registration of each handler, its own one included.
  GameEventBus::StopListening(&a, table);
  EXPECT_EQ(bus->ListenerCount(GameEvent::GoalReached), 0);
  EXPECT_EQ(bus->ListenerCount(GameEvent::GravityChanged), 0);
}
