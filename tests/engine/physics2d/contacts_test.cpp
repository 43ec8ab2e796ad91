// Trigger and collision messages: who gets them, what they hold, and what handlers may do.
#include <fmt/format.h>

#include <array>

#include "engine/physics2d/collision_2d.h"
#include "engine/physics2d/physics_fixture.h"
#include "support/counting_heap.h"
#include "support/log_guard.h"

using namespace engine;
using fallwise::testing::Journal;
using fallwise::testing::kGravities;
using fallwise::testing::PhysicsTest;
using fallwise::testing::Turn;
using fallwise::testing::TurnSize;

namespace {
constexpr float kNear = 1e-4f;

/// Writes "object:Message:other" into the journal for every physics message, and keeps the last
/// collision it got.
class ContactLog : public Behaviour {
 public:
  Collision2D last;
  int count = 0;
  void OnTriggerEnter2D(Collider2D& other) override { Note("TriggerEnter", other.name()); }
  void OnTriggerStay2D(Collider2D& other) override { Note("TriggerStay", other.name()); }
  void OnTriggerExit2D(Collider2D& other) override { Note("TriggerExit", other.name()); }
  void OnCollisionEnter2D(Collision2D& c) override { Collided("CollisionEnter", c); }
  void OnCollisionStay2D(Collision2D& c) override { Collided("CollisionStay", c); }
  void OnCollisionExit2D(Collision2D& c) override { Collided("CollisionExit", c); }

 private:
  void Note(const char* message, const std::string& other) {
    ++count;
    Journal().push_back(name() + ":" + message + ":" + other);
  }
  void Collided(const char* message, Collision2D& c) {
    last = c;
    Note(message, c.collider ? c.collider->name() : "(gone)");
  }
};

std::vector<std::string> Take() {
  std::vector<std::string> entries = Journal();
  Journal().clear();
  std::sort(entries.begin(), entries.end());
  return entries;
}
}  // namespace

// A kinematic box 0.01 from a wall, static or kinematic: both get collision messages, with two
// contact points face to face. The box's collider sits on a child of its body, so the messages
// reach both objects, and the wall sees the body's object as the other party.
TEST_F(PhysicsTest, KinematicBoxBesideAWallGetsCollisionMessages) {
  for (const auto& gravity : kGravities) {
    for (RigidbodyType2D wallType : {RigidbodyType2D::Static, RigidbodyType2D::Kinematic}) {
      SCOPED_TRACE(std::string(gravity.name) + (wallType == RigidbodyType2D::Static ? " static" : " kinematic"));
      World::Get().Reset();
      World::Get().SetActiveScene(World::Get().CreateScene("Test", 0));
      Journal().clear();
      const int g = gravity.code;
      BoxCollider2D& wall = Box("Wall", Turn({-0.5f, 0}, g), TurnSize({1, 3}, g));
      if (wallType == RigidbodyType2D::Kinematic) wall.gameObject().AddComponent<Rigidbody2D>().SetIsKinematic(true);
      wall.gameObject().AddComponent<ContactLog>();
      GameObject& bodyObject = GameObject::Create("Body");
      bodyObject.transform().SetPosition(Turn({0.51f, 0.2f}, g));
      auto& body = bodyObject.AddComponent<Rigidbody2D>();
      body.SetBodyType(RigidbodyType2D::Kinematic);
      auto& bodyLog = bodyObject.AddComponent<ContactLog>();
      GameObject& shape = GameObject::Create("Shape");
      shape.transform().SetParent(&bodyObject.transform(), false);
      shape.AddComponent<BoxCollider2D>();
      shape.AddComponent<ContactLog>();

      Steps(1);
      EXPECT_EQ(Take(), (std::vector<std::string>{"Body:CollisionEnter:Wall", "Shape:CollisionEnter:Wall",
                                                  "Wall:CollisionEnter:Shape"}));
      const Collision2D& seen = wall.GetComponent<ContactLog>()->last;
      EXPECT_EQ(seen.gameObject.Get(), &bodyObject);
      EXPECT_EQ(seen.transform.Get(), &bodyObject.transform());
      EXPECT_EQ(seen.rigidbody.Get(), &body);
      EXPECT_EQ(seen.otherCollider.Get(), &wall);
      ASSERT_EQ(seen.contactCount(), 2);
      const Vector2 away = Turn({1, 0}, g);
      for (const ContactPoint2D& contact : seen.contacts) {
        EXPECT_NEAR(contact.separation, 0.01f, kNear);
        EXPECT_NEAR(Vector2::Dot(contact.normal, -away), 1, kNear);  // from the body toward the wall
        EXPECT_NEAR(Vector2::Dot(contact.point, away), 0.005f, kNear);
      }
      // Face to face: the points span the box's side.
      EXPECT_NEAR((seen.GetContact(0).point - seen.GetContact(1).point).magnitude(), 1, kNear);
      EXPECT_NEAR(Vector2::Dot(bodyLog.last.GetContact(0).normal, away), 1, kNear);
      EXPECT_EQ(bodyLog.last.gameObject.Get(), &wall.gameObject());
      EXPECT_TRUE(wall.IsTouching(*shape.GetComponent<Collider2D>()));
      EXPECT_TRUE(body.IsTouchingLayers(Physics2D::LayerBit(0)));
      EXPECT_FALSE(body.IsTouchingLayers(Physics2D::LayerBit(3)));

      Steps(1);
      EXPECT_EQ(Take(), (std::vector<std::string>{"Body:CollisionStay:Wall", "Shape:CollisionStay:Wall",
                                                  "Wall:CollisionStay:Shape"}));
      body.MovePosition(Turn({0.525f, 0.2f}, g));  // 0.025 apart: beyond reach
      Steps(1);
      EXPECT_EQ(Take(), (std::vector<std::string>{"Body:CollisionExit:Wall", "Shape:CollisionExit:Wall",
                                                  "Wall:CollisionExit:Shape"}));
      Steps(2);
      EXPECT_TRUE(Take().empty());
      EXPECT_FALSE(wall.IsTouching(*shape.GetComponent<Collider2D>()));
    }
  }
}

// Triggers fire for kinematic bodies against static and kinematic colliders, up to 0.02 apart.
TEST_F(PhysicsTest, TriggersFireForKinematicBodies) {
  BoxCollider2D& zone = Box("Zone", {0, 0}, {2, 2});
  zone.SetIsTrigger(true);
  zone.gameObject().AddComponent<ContactLog>();
  Rigidbody2D& mover = BodyBox("Mover", {1.515f, 0}, {1, 1});  // 0.015 from the zone
  mover.gameObject().AddComponent<ContactLog>();
  Rigidbody2D& other = BodyBox("Other", {-1.525f, 0}, {1, 1});  // 0.025 away
  other.gameObject().AddComponent<ContactLog>();
  Journal().clear();

  Steps(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Mover:TriggerEnter:Zone", "Zone:TriggerEnter:Mover"}));
  other.MovePosition({-1, 0});
  Steps(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Mover:TriggerStay:Zone", "Other:TriggerEnter:Zone",
                                              "Zone:TriggerEnter:Other", "Zone:TriggerStay:Mover"}));
  mover.MovePosition({4, 0});
  Steps(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Mover:TriggerExit:Zone", "Other:TriggerStay:Zone",
                                              "Zone:TriggerExit:Mover", "Zone:TriggerStay:Other"}));
  // A trigger on a kinematic body against another kinematic body.
  zone.gameObject().AddComponent<Rigidbody2D>().SetIsKinematic(true);
  Steps(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Other:TriggerStay:Zone", "Zone:TriggerStay:Other"}));
}

namespace {
/// On entering a contact, destroys its own object or the other party, at once or at the frame's end.
class Destroyer : public Behaviour {
 public:
  bool self = true;
  bool immediate = false;
  void OnCollisionEnter2D(Collision2D& c) override { Act(c.gameObject.Get()); }
  void OnTriggerEnter2D(Collider2D& other) override { Act(&other.gameObject()); }

 private:
  void Act(GameObject* other) {
    GameObject* target = self ? &gameObject() : other;
    if (immediate)
      DestroyImmediate(target);
    else
      Destroy(target);
  }
};

std::vector<std::string> EntriesOf(const std::string& name) {
  std::vector<std::string> out;
  for (const std::string& entry : Journal())
    if (entry.rfind(name + ":", 0) == 0) out.push_back(entry);
  return out;
}
}  // namespace

// A handler destroys its own object or the other party, at once or at the end of the frame: the
// survivor hears the enter, then the exit, and the frames go on.
TEST_F(PhysicsTest, HandlersMayDestroyEitherPartyOfTheirContact) {
  for (bool trigger : {false, true}) {
    for (bool self : {true, false}) {
      for (bool immediate : {false, true}) {
        SCOPED_TRACE(std::string(trigger ? "trigger" : "collision") + (self ? " self" : " other") +
                     (immediate ? " now" : " later"));
        World::Get().Reset();
        World::Get().SetActiveScene(World::Get().CreateScene("Test", 0));
        Journal().clear();
        BoxCollider2D& wall = Box("Wall", {-0.5f, 0}, {1, 3});
        wall.SetIsTrigger(trigger);
        wall.gameObject().AddComponent<ContactLog>();
        Rigidbody2D& mover = BodyBox("Mover", {0.51f, 0}, {1, 1});
        mover.gameObject().AddComponent<ContactLog>();
        auto& destroyer = mover.gameObject().AddComponent<Destroyer>();
        destroyer.self = self;
        destroyer.immediate = immediate;

        Steps(3);
        const std::string survivor = self ? "Wall" : "Mover";
        const std::string other = self ? "Mover" : "Wall";
        const std::string kind = trigger ? "Trigger" : "Collision";
        // A collision names its other party through handles, which read null once it is destroyed.
        const std::string named = immediate && !trigger ? "(gone)" : other;
        std::vector<std::string> heard = EntriesOf(survivor);
        ASSERT_EQ(heard.size(), 2u);
        EXPECT_TRUE(heard[0] == fmt::format("{}:{}Enter:{}", survivor, kind, other) ||
                    heard[0] == fmt::format("{}:{}Enter:{}", survivor, kind, named))
            << heard[0];
        EXPECT_EQ(heard[1], fmt::format("{}:{}Exit:{}", survivor, kind, named));
        EXPECT_EQ(GameObject::Find(other), nullptr);
        EXPECT_NE(GameObject::Find(survivor), nullptr);
        EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 3).size(), 1u);
      }
    }
  }
}

namespace {
/// Moves itself away and brings a new collider into the zone, from inside its trigger message.
class Rearranger : public Behaviour {
 public:
  int entered = 0;
  void OnTriggerEnter2D(Collider2D& other) override {
    ++entered;
    if (entered > 1) return;
    GameObject& spawned = GameObject::Create("Spawned");
    spawned.AddComponent<BoxCollider2D>();
    spawned.AddComponent<Rigidbody2D>().SetIsKinematic(true);
    spawned.AddComponent<ContactLog>();
    GetComponent<Rigidbody2D>()->SetPosition({8, 0});
    // The move and the new collider are seen at once, here inside the message too.
    const std::vector<Collider2D*> here = Physics2D::OverlapPointAll({0, 0});
    EXPECT_EQ(here.size(), 2u);
    EXPECT_NE(std::find(here.begin(), here.end(), &other), here.end());
  }
};
}  // namespace

// Disabling a collider, deactivating or destroying its object ends its contacts with exits, at
// once; a handler may rearrange the world inside a message.
TEST_F(PhysicsTest, DisablingOrRemovingACollidersSendsItsExits) {
  BoxCollider2D& wall = Box("Wall", {-0.5f, 0}, {1, 3});
  wall.gameObject().AddComponent<ContactLog>();
  Rigidbody2D& mover = BodyBox("Mover", {0.51f, 0}, {1, 1});
  mover.gameObject().AddComponent<ContactLog>();
  BoxCollider2D& moverBox = *mover.GetComponent<BoxCollider2D>();
  Steps(1);
  Journal().clear();

  moverBox.SetEnabled(false);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Mover:CollisionExit:Wall", "Wall:CollisionExit:Mover"}));
  Steps(1);
  EXPECT_TRUE(Take().empty());
  moverBox.SetEnabled(true);
  Steps(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Mover:CollisionEnter:Wall", "Wall:CollisionEnter:Mover"}));
  wall.gameObject().SetActive(false);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Mover:CollisionExit:Wall", "Wall:CollisionExit:Mover"}));
  wall.gameObject().SetActive(true);
  Steps(1);
  Take();
  Destroy(&moverBox);
  EXPECT_TRUE(Take().empty());  // a destroy waits for the end of the frame
  Steps(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Mover:CollisionExit:Wall", "Mover:CollisionStay:Wall",
                                              "Wall:CollisionExit:Mover", "Wall:CollisionStay:Mover"}));

  BoxCollider2D& zone = Box("Zone", {0, 0}, {1, 1});
  zone.SetIsTrigger(true);
  zone.gameObject().AddComponent<ContactLog>();
  wall.gameObject().SetActive(false);
  mover.gameObject().AddComponent<BoxCollider2D>();
  mover.SetPosition({0.3f, 0});
  auto& rearranger = mover.gameObject().AddComponent<Rearranger>();
  Journal().clear();
  Steps(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Mover:TriggerEnter:Zone", "Zone:TriggerEnter:Mover"}));
  Steps(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Mover:TriggerExit:Zone", "Spawned:TriggerEnter:Zone",
                                              "Zone:TriggerEnter:Spawned", "Zone:TriggerExit:Mover"}));
  EXPECT_EQ(rearranger.entered, 1);
}

// The layer matrix keeps pairs apart; a layer changed between steps counts from the next step.
TEST_F(PhysicsTest, LayerMatrixFiltersContactsAndLayerChangesCountFromTheNextStep) {
  Physics2D::IgnoreLayerCollision(8, 9);
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));
  EXPECT_EQ(Physics2D::GetLayerCollisionMask(8), ~Physics2D::LayerBit(9));
  Physics2D::SetLayerCollisionMask(10, Physics2D::LayerBit(0) | Physics2D::LayerBit(10));
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(0, 10) == false && Physics2D::GetIgnoreLayerCollision(9, 10));

  BoxCollider2D& wall = Box("Wall", {-0.5f, 0}, {1, 3});
  wall.gameObject().SetLayer(9);
  wall.gameObject().AddComponent<ContactLog>();
  Rigidbody2D& mover = BodyBox("Mover", {0.51f, 0}, {1, 1});
  mover.gameObject().SetLayer(8);
  mover.gameObject().AddComponent<ContactLog>();
  Journal().clear();
  Steps(2);
  EXPECT_TRUE(Take().empty());
  std::array<RaycastHit2D, 2> hits;
  EXPECT_EQ(mover.Cast({-1, 0}, hits, 1), 0);  // a body's own cast follows the matrix too

  mover.gameObject().SetLayer(0);
  Steps(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Mover:CollisionEnter:Wall", "Wall:CollisionEnter:Mover"}));
  EXPECT_EQ(mover.Cast({-1, 0}, hits, 1), 1);
  mover.gameObject().SetLayer(10);  // ignores layer 9
  EXPECT_TRUE(mover.IsTouching(wall));
  Steps(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Mover:CollisionExit:Wall", "Wall:CollisionExit:Mover"}));
  EXPECT_FALSE(mover.IsTouching(wall));
}

namespace {
class Stepper : public Behaviour {
 public:
  bool stepped = true;
  void OnCollisionEnter2D(Collision2D&) override { stepped = Physics2D::Simulate(0.02f); }
};
}  // namespace

// Stepping by hand instead of after each FixedUpdate; a step asked for inside a message is refused.
// Hits name the body's transform for a collider on a child of the body.
TEST_F(PhysicsTest, ManualStepsAndHitsOnChildColliders) {
  Physics2D::SetAutoSimulation(false);
  Box("Wall", {-0.5f, 0}, {1, 3});
  GameObject& root = GameObject::Create("Root");
  root.transform().SetPosition(Vector3(1, 0, 0));
  Rigidbody2D& body = root.AddComponent<Rigidbody2D>();
  body.SetIsKinematic(true);
  body.SetVelocity({-1, 0});
  GameObject& child = GameObject::Create("Child");
  child.transform().SetParent(&root.transform(), false);
  child.AddComponent<BoxCollider2D>().SetSize({0.5f, 0.5f});
  auto& stepper = root.AddComponent<Stepper>();

  RaycastHit2D hit = Physics2D::Raycast({1, 5}, {0, -1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->name(), "Child");
  EXPECT_EQ(hit.transform.Get(), &root.transform());
  EXPECT_EQ(hit.rigidbody.Get(), &body);

  Frames(5);
  EXPECT_NEAR(body.position().x, 1, kNear);
  {
    fallwise::testing::ExpectLog log("cannot run inside");
    for (int i = 0; i < 40 && stepper.stepped; ++i) EXPECT_TRUE(Physics2D::Simulate(0.02f));
  }
  EXPECT_FALSE(stepper.stepped);
  EXPECT_NEAR(body.position().x, 0.25f, 0.021f);
}

namespace {
/// Counts the messages of lasting contacts, and allocates nothing to do so.
class StayCount : public Behaviour {
 public:
  int count = 0;
  void OnTriggerStay2D(Collider2D& /*other*/) override { ++count; }
  void OnCollisionStay2D(Collision2D& /*collision*/) override { ++count; }
};
}  // namespace

// Once the step's buffers have grown, steps among lasting contacts allocate nothing: a box resting on a floor
// inside a trigger, with a blade turning on its body (its outline is rebuilt every step), and listeners on both.
TEST_F(PhysicsTest, StepsAmongLastingContactsAllocateNothing) {
  auto& floorCount = Box("Floor", {0, -0.5f}, {10, 1}).gameObject().AddComponent<StayCount>();
  Rigidbody2D& box = BodyBox("Box", {0, 0.5f}, {1, 1}, RigidbodyType2D::Dynamic);
  auto& boxCount = box.gameObject().AddComponent<StayCount>();
  Box("Sensor", {0, 0.5f}, {3, 3}).SetIsTrigger(true);
  GameObject& blade = GameObject::Create("Blade");
  blade.transform().SetParent(&box.transform(), false);
  blade.AddComponent<BoxCollider2D>().SetSize({0.2f, 0.2f});
  auto turn = [&blade](int step) { blade.transform().SetLocalEulerAngles({0, 0, 7.0f * static_cast<float>(step)}); };
  for (int i = 0; i < 30; ++i) {
    turn(i);
    Steps(1);
  }
  const int floorBefore = floorCount.count, boxBefore = boxCount.count;
  {
    const fallwise::testing::AllocationCounter allocations;
    for (int i = 30; i < 60; ++i) {
      turn(i);
      Steps(1);
    }
    EXPECT_EQ(allocations.count(), 0);
  }
  EXPECT_EQ(floorCount.count - floorBefore, 30);
  EXPECT_GE(boxCount.count - boxBefore, 60);  // the floor and the sensor, each step
}

namespace {
/// Counts the contacts that begin and end, and allocates nothing to do so.
class EnterExitCount : public Behaviour {
 public:
  int enters = 0, exits = 0;
  void OnCollisionEnter2D(Collision2D& /*collision*/) override { ++enters; }
  void OnCollisionExit2D(Collision2D& /*collision*/) override { ++exits; }
};
}  // namespace

// A collider switched on and off in play, as a timed device does, allocates nothing: not when it first joins its
// body, switched off from the start, nor, once a contact of its has begun and ended, as its contacts begin and end
// again.
TEST_F(PhysicsTest, CollidersSwitchedOnAndOffInPlayAllocateNothing) {
  Box("Floor", {0, -0.5f}, {10, 1});
  Rigidbody2D& box = BodyBox("Box", {0, 0.5f}, {1, 1}, RigidbodyType2D::Dynamic);
  auto& boxCount = box.gameObject().AddComponent<EnterExitCount>();
  GameObject& door = GameObject::Create("Door");
  door.transform().SetPosition({0, 3});  // clear of the floor and the box
  GameObject& gate = GameObject::Create("Gate");
  gate.transform().SetParent(&door.transform(), false);
  auto& gateCollider = gate.AddComponent<BoxCollider2D>();
  gateCollider.SetEnabled(false);
  gateCollider.SetSize({1, 1});
  door.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
  Steps(30);
  const int floorEnters = boxCount.enters;  // the box landed on the floor
  {
    const fallwise::testing::AllocationCounter allocations;
    gateCollider.SetEnabled(true);
    Steps(2);
    EXPECT_EQ(allocations.count(), 0) << "the first time on";
  }
  door.transform().SetPosition({1, 0.5f});  // face to face with the box
  Steps(2);
  gateCollider.SetEnabled(false);
  Steps(2);
  ASSERT_EQ(boxCount.enters - floorEnters, 1);
  ASSERT_EQ(boxCount.exits, 1);
  {
    const fallwise::testing::AllocationCounter allocations;
    for (int i = 0; i < 5; ++i) {
      gateCollider.SetEnabled(true);
      Steps(2);
      gateCollider.SetEnabled(false);
      Steps(2);
    }
    EXPECT_EQ(allocations.count(), 0);
  }
  EXPECT_EQ(boxCount.enters - floorEnters, 6);
  EXPECT_EQ(boxCount.exits, 6);
}
