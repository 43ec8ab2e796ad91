/*
 * Pins down when the world calls a behaviour's messages, when objects really die, and what
 * references and searches see meanwhile. The small behaviours write to the shared journal or to
 * counters, the tests step the world by whole frames, and then compare the exact order recorded.
 * Because the journal is static and outlives a test, tests that read it clear it first. Others
 * cover frame and fixed time, logged exceptions, lookup by interface, scene unloading and
 * bounds-checked lists.
 */
#include "engine/core/time.h"
#include "engine/core/world_fixture.h"
#include "support/log_guard.h"

using namespace engine;
using fallwise::testing::ExpectLog;
using fallwise::testing::Journal;
using fallwise::testing::WorldTest;

namespace {

class Recorder : public Behaviour {
 public:
  std::string label = "r";
  void Awake() override { Journal().push_back(label + ".Awake"); }
  void OnEnable() override { Journal().push_back(label + ".OnEnable"); }
  void Start() override { Journal().push_back(label + ".Start"); }
  void Update() override { Journal().push_back(label + ".Update"); }
  void FixedUpdate() override { Journal().push_back(label + ".FixedUpdate"); }
  void LateUpdate() override { Journal().push_back(label + ".LateUpdate"); }
  void OnDisable() override { Journal().push_back(label + ".OnDisable"); }
  void OnDestroy() override { Journal().push_back(label + ".OnDestroy"); }
};

// Overrides Awake alone, so its type must report that it does not handle Update.
class Silent : public Behaviour {
 public:
  static inline int awakes = 0;
  void Awake() override { ++awakes; }
};

class Thrower : public Behaviour {
 public:
  static inline int updates = 0;
  void Update() override {
    // Counted before the throw, so the counter shows how often Update was entered even though it
    // never returns normally.
    ++updates;
    throw std::runtime_error("boom in Update");
  }
};

class SelfDestroyer : public Behaviour {
 public:
  // Destroys its own object while one of that object's methods is still on the stack. IsDestroyed
  // must already answer true on the next line, and the journal then reads "dead".
  void Update() override {
    DestroyImmediate(&gameObject());
    Journal().push_back(IsDestroyed() ? "dead" : "alive");  // memory is still valid here
  }
};

// A plain interface, unrelated to Behaviour, so finding a component through it needs more than a
// walk up the engine's own base classes.
struct IMarker {
  virtual ~IMarker() = default;
  virtual int Mark() const = 0;
};
class MarkedA : public Behaviour, public IMarker {
 public:
  int Mark() const override { return 1; }
};
class MarkedB : public Behaviour, public IMarker {
 public:
  int Mark() const override { return 2; }
};

/// An abstract base that declares the frame's Update for its subclasses.
class Stepper : public Behaviour {
 public:
  void Update() override { Journal().push_back("step " + Kind()); }
  virtual std::string Kind() const = 0;
};
// Declares no Update itself; the frame must find the one inherited from Stepper, which calls back
// into Kind here.
class ConcreteStepper final : public Stepper {
 public:
  std::string Kind() const override { return "concrete"; }
};

}  // namespace

TEST_F(WorldTest, AnUpdateDeclaredInAnAbstractBaseIsVisited) {
  Journal().clear();
  GameObject::Create("A").AddComponent<ConcreteStepper>();
  Frames(2);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"step concrete", "step concrete"}));
}

TEST_F(WorldTest, MessagesRunInFrameOrderAndStartPrecedesFirstUpdate) {
  Journal().clear();
  GameObject& o = GameObject::Create("A");
  o.AddComponent<Recorder>();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"r.Awake", "r.OnEnable"}));  // inside AddComponent
  Journal().clear();
  // 0.02 s is exactly one fixed step, so FixedUpdate runs once. The default frame of 1/60 s, about
  // 0.0167 s, would be too short for one from a fresh clock.
  Frames(1, 0.02);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
}

TEST_F(WorldTest, InactiveObjectsWakeWhenActivatedAndDisableStopsMessages) {
  Journal().clear();
  GameObject& o = GameObject::Create("A");
  // Switched off before the component is added, so AddComponent must hold back Awake and OnEnable
  // until the object is activated.
  o.SetActive(false);
  auto& r = o.AddComponent<Recorder>();
  EXPECT_TRUE(Journal().empty());
  Frames(1);
  EXPECT_TRUE(Journal().empty());
  o.SetActive(true);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  Journal().clear();
  // Disabled before any frame has run since waking, so Start is still owed and appears only after
  // the component is enabled again.
  r.SetEnabled(false);
  Frames(2);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"r.OnDisable"}));
  Journal().clear();
  r.SetEnabled(true);
  Frames(1);
  // Whether a fixed step falls into this frame depends on the time carried over from the earlier
  // ones, so it is taken out before the order is compared.
  std::erase(Journal(), "r.FixedUpdate");
  EXPECT_EQ(Journal(), (std::vector<std::string>{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(WorldTest, DestroyWaitsForTheEndOfTheFrameAndNullsReferences) {
  Journal().clear();
  GameObject& o = GameObject::Create("A");
  GameObject& child = GameObject::Create("B");
  child.transform().SetParent(&o.transform());
  auto& r = child.AddComponent<Recorder>();
  Ref<Recorder> ref(&r);
  Ref<GameObject> objectRef(&o);
  // Only schedules the end: the reference is still good on the next line and turns null once the
  // frame has finished. The child goes with its parent, which is why the child's recorder gets
  // OnDestroy.
  Destroy(o);
  EXPECT_TRUE(ref);
  Frames(1);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(objectRef);
  EXPECT_TRUE(ref == nullptr);
  EXPECT_THROW(ref->label, NullReferenceError);
  EXPECT_EQ(Journal().back(), "r.OnDestroy");
}

TEST_F(WorldTest, DestroyImmediateInsideOwnUpdateIsSafe) {
  Journal().clear();
  GameObject::Create("A").AddComponent<SelfDestroyer>();
  // The second frame shows that the dead component is not visited again; otherwise the journal
  // would hold two entries.
  Frames(2);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"dead"}));
  EXPECT_EQ(GameObject::Find("A"), nullptr);
}

TEST_F(WorldTest, AnExceptionIsLoggedWithThePathAndTheFrameGoesOn) {
  Thrower::updates = 0;
  Journal().clear();
  GameObject& parent = GameObject::Create("Parent");
  GameObject& o = GameObject::Create("Bad");
  o.transform().SetParent(&parent.transform());
  o.AddComponent<Thrower>();
  // Comes after the throwing object, so its two updates show that an exception ends one
  // component's call and not the frame.
  GameObject::Create("Good").AddComponent<Recorder>();
  std::vector<LogMessage> seen;
  // The sink writes to a local vector by reference, so it has to be removed before that vector
  // goes out of scope.
  int sink = Debug::AddSink([&](const LogMessage& m) { seen.push_back(m); });
  {
    // One message for each of the two frames: a component that throws stays enabled and is called
    // again.
    ExpectLog expect("boom in Update", 2);
    Frames(2);
  }
  Debug::RemoveSink(sink);
  EXPECT_EQ(Thrower::updates, 2);
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "r.Update"), 2);
  ASSERT_FALSE(seen.empty());
  EXPECT_NE(seen.front().context.find("Parent/Bad"), std::string::npos);
}

TEST_F(WorldTest, NullReferenceIsCaughtLikeAnyException) {
  struct UsesNull : Behaviour {
    Ref<Transform> target;
    // The target is never set, so the arrow operator throws before SetPosition is reached.
    void Update() override { target->SetPosition({1, 2, 3}); }
  };
  GameObject::Create("A").AddComponent<UsesNull>();
  ExpectLog expect("NullReferenceError");
  Frames(1);
}

TEST_F(WorldTest, TimeRules) {
  struct Probe : Behaviour {
    std::vector<float> fixedDeltas;
    std::vector<float> deltas;
    // The same call gives the fixed step here and the frame's length in Update, which is why the
    // two are recorded apart.
    void FixedUpdate() override { fixedDeltas.push_back(Time::deltaTime()); }
    void Update() override { deltas.push_back(Time::deltaTime()); }
  };
  auto& p = GameObject::Create("A").AddComponent<Probe>();
  Frames(1, 0.05);  // 2 fixed steps of 0.02, 0.01 carried
  EXPECT_EQ(p.fixedDeltas.size(), 2u);
  EXPECT_FLOAT_EQ(p.fixedDeltas[0], 0.02f);
  EXPECT_FLOAT_EQ(p.deltas[0], 0.05f);
  Time::SetTimeScale(0);
  Frames(5, 0.05);
  EXPECT_EQ(p.fixedDeltas.size(), 2u);  // time scale 0 runs no fixed steps
  EXPECT_FLOAT_EQ(p.deltas.back(), 0.0f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.05f);
  Time::SetTimeScale(1);
  // The 0.01 carried before time stood still is not owed afterwards: steps start afresh, the fixed clock at the
  // frame clock.
  EXPECT_DOUBLE_EQ(Time::fixedTime(), Time::time());
  // 0.015 is short of a step. Had the old 0.01 still been owed, 0.025 would have run one and the
  // count would be 3 already.
  Frames(1, 0.015);
  EXPECT_EQ(p.fixedDeltas.size(), 2u);
  // 0.015 + 0.005 reaches 0.02, so exactly one more step is due.
  Frames(1, 0.005);
  EXPECT_EQ(p.fixedDeltas.size(), 3u);
  Frames(1, 10.0);  // a long stall is clamped
  EXPECT_LE(p.deltas.back(), Time::maximumDeltaTime() + 1e-6f);
  // Unclamped, 10 s would owe 500 steps of 0.02; the limit on the frame's length also limits the
  // fixed steps it can cause.
  EXPECT_LE(p.fixedDeltas.size(), 3u + 17u);
}

TEST_F(WorldTest, OnlyOverriddenMessagesAreVisited) {
  EXPECT_FALSE(TypeOf<Silent>().Handles(Message::Update));
  EXPECT_TRUE(TypeOf<Recorder>().Handles(Message::Update));
  EXPECT_TRUE(TypeOf<Recorder>().Handles(Message::FixedUpdate));
  EXPECT_FALSE(TypeOf<Thrower>().Handles(Message::LateUpdate));
}

TEST_F(WorldTest, ComponentLookupByBaseAndInterfaceInComponentOrder) {
  GameObject& o = GameObject::Create("A");
  // MarkedB goes on first, so a lookup by the shared interface must return 2. Order of adding
  // decides, not order of declaration.
  o.AddComponent<MarkedB>();
  o.AddComponent<MarkedA>();
  EXPECT_EQ(o.GetComponent<IMarker>()->Mark(), 2);
  EXPECT_EQ(o.GetComponents<IMarker>().size(), 2u);
  EXPECT_NE(o.GetComponent<Behaviour>(), nullptr);
  Ref<IMarker> marker(o.GetComponent<IMarker>());
  EXPECT_EQ(marker->Mark(), 2);
}

TEST_F(WorldTest, SearchesSeeActiveObjectsButFindSeesInactiveChildren) {
  GameObject& root = GameObject::Create("Root");
  GameObject& hidden = GameObject::Create("Hidden");
  hidden.transform().SetParent(&root.transform());
  hidden.SetActive(false);
  hidden.AddComponent<MarkedA>();
  hidden.SetTag("Player");
  // Searches by name, tag and type pass over inactive objects, whereas Transform::Find looks
  // through the children whatever their state. The component searches take true to include
  // inactive ones.
  EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
  EXPECT_EQ(GameObject::FindWithTag("Player"), nullptr);
  EXPECT_EQ(FindObjectOfType<MarkedA>(), nullptr);
  EXPECT_EQ(root.transform().Find("Hidden"), &hidden.transform());
  EXPECT_EQ(root.GetComponentInChildren<MarkedA>(), nullptr);
  EXPECT_NE(root.GetComponentInChildren<MarkedA>(true), nullptr);
  EXPECT_NE(hidden.GetComponentInParent<MarkedA>(true), nullptr);
  hidden.SetActive(true);
  EXPECT_EQ(GameObject::Find("Root/Hidden"), &hidden);
  EXPECT_EQ(FindObjectOfType<MarkedA>(), hidden.GetComponent<MarkedA>());
}

TEST_F(WorldTest, RefsComparePastDeath) {
  GameObject& a = GameObject::Create("A");
  Ref<GameObject> r1(&a), r2(&a);
  EXPECT_TRUE(r1 == r2);
  // Both references point at the same dead object from here on, and compare equal to null and to a
  // reference that was never set.
  DestroyImmediate(&a);
  EXPECT_TRUE(r1 == nullptr);
  EXPECT_TRUE(r1 == Ref<GameObject>());
  Frames(1);
  GameObject& b = GameObject::Create("B");  // may reuse the slot; the generation differs
  EXPECT_FALSE(r1);
  EXPECT_TRUE(Ref<GameObject>(&b));
}

TEST_F(WorldTest, DelayedDestroyAndSurvivorsOfASceneUnload) {
  GameObject& a = GameObject::Create("A");
  Ref<GameObject> ref(&a);
  // 0.1 s is six frames of 1/60 s: after three the object still lives, and after eight in all it
  // must be gone.
  Destroy(a, 0.1f);
  Frames(3);
  EXPECT_TRUE(ref);
  Frames(5);
  EXPECT_FALSE(ref);

  GameObject& keeper = GameObject::Create("Keeper");
  GameObject& goner = GameObject::Create("Goner");
  Ref<GameObject> keep(&keeper), gone(&goner);
  // Takes the keeper out of the reach of the unload below, which destroys the other object of the
  // scene.
  DontDestroyOnLoad(keeper);
  World::Get().UnloadScene(*scene);
  EXPECT_TRUE(keep);
  EXPECT_FALSE(gone);
  EXPECT_EQ(GameObject::Find("Keeper"), &keeper);
}

TEST_F(WorldTest, ScenePathsAreCheckedLists) {
  List<int> values{1, 2, 3};
  EXPECT_EQ(values[2], 3);
  EXPECT_THROW(values[3], IndexOutOfRangeError);
  // The cast turns -1 into the largest size_t, so this checks that a wrapped negative index is
  // caught at the upper bound.
  EXPECT_THROW(values[static_cast<size_t>(-1)], IndexOutOfRangeError);
  EXPECT_TRUE(values.InRange(0));
  EXPECT_FALSE(values.InRange(-1));
}

TEST_F(WorldTest, SearchesInAwakeSeeTheObjectsThatWakeLater) {
  struct Seeker : Behaviour {
    bool found = false;
    void Awake() override { found = GameObject::Find("Later") != nullptr; }
  };
  GameObject& root = GameObject::Create("Root");
  root.SetActive(false);
  GameObject& first = GameObject::Create("First");
  first.transform().SetParent(&root.transform());
  auto& seeker = first.AddComponent<Seeker>();
  GameObject::Create("Later").transform().SetParent(&root.transform());
  // One call activates the whole tree, and First wakes before Later. Find returns active objects
  // only, so Later must already count as active when the Seeker's Awake runs.
  root.SetActive(true);
  EXPECT_TRUE(seeker.found);
}
