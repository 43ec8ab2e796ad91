/*
 * Tests events raised to listeners and methods called by name. The event tests add pairs of object
 * and method to one shared event and judge each raise by the listeners' counters. The message
 * tests go through the game object or the behaviour instead, where a method is found by the name
 * it was registered under.
 */
#include "engine/core/event.h"
#include "engine/core/transform.h"
#include "engine/core/world_fixture.h"
#include "support/log_guard.h"

using namespace engine;
using fallwise::testing::ExpectLog;
using fallwise::testing::WorldTest;

namespace {
// Lives for the whole run, so each test that uses it clears it first; otherwise listeners of
// earlier tests could still be registered.
Event<> raised;

class Listener : public Behaviour {
 public:
  // SendMessage(), BroadcastMessage() and Invoke() find methods by these names; the methods left
  // out here serve only as event listeners.
  static void Describe(TypeInfo<Listener>& type) {
    type.Field("amount", &Listener::amount).Method("Add", &Listener::Add).Method("Bump", &Listener::Bump);
  }
  int count = 0;
  int amount = 1;
  void Bump() { count += amount; }
  void Add(int n) { count += n; }
  void RemoveSelf() {
    ++count;
    // Built anew, this still matches the registered listener, because object and method are
    // compared.
    raised.RemoveListener({this, &Listener::RemoveSelf});
  }
  void AddAnother() {
    ++count;
    raised.AddListener({this, &Listener::Bump});
  }
  void DestroySelf() {
    ++count;
    DestroyImmediate(&gameObject());
  }
  void Fail() { throw std::runtime_error("listener failed"); }
};
}  // namespace

TEST_F(WorldTest, ListenersRunInOrderAndAreRemovedByIdentity) {
  raised.RemoveAllListeners();
  auto& a = GameObject::Create("A").AddComponent<Listener>();
  raised.AddListener({&a, &Listener::Bump});
  raised.AddListener({&a, &Listener::Bump});
  raised.Invoke();
  EXPECT_EQ(a.count, 2);
  // One call removes both registrations of the pair.
  raised.RemoveListener({&a, &Listener::Bump});
  raised.Invoke();
  EXPECT_EQ(a.count, 2);
  EXPECT_EQ(raised.ListenerCount(), 0);
}

TEST_F(WorldTest, ChangesDuringARaiseCountFromTheNextRaise) {
  raised.RemoveAllListeners();
  auto& a = GameObject::Create("A").AddComponent<Listener>();
  raised.AddListener({&a, &Listener::AddAnother});
  raised.Invoke();
  EXPECT_EQ(a.count, 1);  // the added Bump did not run in this raise
  raised.Invoke();
  // AddAnother and the first Bump make 3; the Bump added in this raise waits for the next.
  EXPECT_EQ(a.count, 3);
  raised.RemoveAllListeners();
  raised.AddListener({&a, &Listener::RemoveSelf});
  raised.AddListener({&a, &Listener::Bump});
  raised.Invoke();
  // Bump still gets its turn after the listener before it removed itself: 3 + 1 + 1.
  EXPECT_EQ(a.count, 5);
  raised.Invoke();
  EXPECT_EQ(a.count, 6);
}

TEST_F(WorldTest, AnObjectDestroyedInsideItsOwnEventAndFailingListeners) {
  raised.RemoveAllListeners();
  auto& a = GameObject::Create("A").AddComponent<Listener>();
  auto& b = GameObject::Create("B").AddComponent<Listener>();
  raised.AddListener({&a, &Listener::DestroySelf});
  raised.AddListener({&a, &Listener::Bump});  // skipped: its object died during this raise
  raised.AddListener({&b, &Listener::Fail});
  raised.AddListener({&b, &Listener::Bump});
  {
    ExpectLog expect("listener failed");
    raised.Invoke();
  }
  // An exception ends only the listener that threw; the Bump after Fail still ran.
  EXPECT_EQ(b.count, 1);
  Frames(1);
  {
    ExpectLog expect("listener failed");
    raised.Invoke();  // the dead listener is skipped for good
  }
  EXPECT_EQ(b.count, 2);
  raised.RemoveAllListeners();
}

TEST_F(WorldTest, AMessageThatNeedsAReceiverReportsWhenItFindsNone) {
  GameObject& parent = GameObject::Create("Parent");
  GameObject& child = GameObject::Create("Child");
  child.transform().SetParent(&parent.transform());
  auto& listener = child.AddComponent<Listener>();
  parent.BroadcastMessage("Add", 2, SendMessageOptions::RequireReceiver);  // the child's is enough
  EXPECT_EQ(listener.count, 2);
  parent.SendMessage("Add", 2);  // not required: nothing said
  {
    fallwise::testing::ExpectLog expect("the message 'Add' has no receiver");
    parent.SendMessage("Add", 2, SendMessageOptions::RequireReceiver);
  }
  // An inactive child does not count as a receiver.
  child.SetActive(false);
  {
    fallwise::testing::ExpectLog expect("the message 'Add' has no receiver");
    parent.BroadcastMessage("Add", 2, SendMessageOptions::RequireReceiver);
  }
  EXPECT_EQ(listener.count, 2);
}

TEST_F(WorldTest, CallsByName) {
  auto& a = GameObject::Create("A").AddComponent<Listener>();
  a.SendMessage("Add", 5);
  EXPECT_EQ(a.count, 5);
  a.Invoke("Bump", 0.05f);
  // Two frames fall short of the 0.05 s delay; five reach it.
  Frames(2);
  EXPECT_EQ(a.count, 5);
  Frames(3);
  EXPECT_EQ(a.count, 6);
  const MethodInfo* m = TypeOf<Listener>().FindMethod("Add");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->argument, ArgumentKind::Int);
}
