#pragma once
// Trigger and collision contacts, found after each step for every pair in which at least one
// collider is on a kinematic or dynamic body (Box2D itself pairs only dynamic ones), and their
// enter, stay and exit messages.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/vector.h"
#include "engine/physics2d/collision_2d.h"

class b2Fixture;

namespace engine {
class Behaviour;
class Collider2D;
}  // namespace engine

namespace engine::detail {

class Simulation2D;

class ContactTracker2D {
 public:
  explicit ContactTracker2D(Simulation2D& simulation) : simulation_(simulation) {}

  /// Finds the contacts after a step and queues their messages.
  void Update();
  /// Sends the queued messages. Handlers may change anything, the physics included.
  void Deliver();
  bool delivering() const { return delivering_ > 0; }
  /// Ends every contact of a collider that leaves the world, sending the exits now.
  void RemoveCollider(Collider2D& collider, bool sendExits);

  bool IsTouching(const Collider2D& a, const Collider2D& b) const;
  bool IsTouchingLayers(const Collider2D& collider, int layerMask) const;

 private:
  enum class Kind { Exit, Enter, Stay };
  struct Pair {
    Ref<Collider2D> a, b;  ///< a has the lower handle index.
    uint64_t id = 0;
    uint64_t seen = 0;
    bool trigger = false;
  };
  struct Point {
    Vector2 position;
    Vector2 normal;  ///< From a toward b.
    float separation = 0;
  };
  /// The colliders' memory stays valid until the end of the frame even when a handler destroys
  /// one, so an event keeps plain pointers; the pair's liveness is checked through the handles.
  struct Event {
    Kind kind;
    bool trigger;
    Collider2D* a;
    Collider2D* b;
    uint64_t id;
    uint32_t first = 0, count = 0;  ///< Range in points_.
    Vector2 velocityA, velocityB;
  };

  using Pairs = std::unordered_map<uint64_t, Pair>;

  static uint64_t KeyOf(const Collider2D& a, const Collider2D& b);
  /// Takes a pair out, keeping its node for the next contact that begins; the pair after it.
  Pairs::iterator Erase(Pairs::iterator it);
  /// Adds a pair whose key is not there yet, in a kept node when there is one.
  Pairs::iterator Insert(uint64_t key, const Pair& pair);
  void Evaluate(Collider2D& a, Collider2D& b);
  bool TriggerTouching(const Collider2D& a, const Collider2D& b) const;
  bool CollisionPoints(const Collider2D& a, const Collider2D& b);
  bool Live(const Event& event) const;
  void Send(const Event& event, const std::vector<Point>& points);
  /// Sends the exits of colliders that left while messages were being sent.
  void SendPendingExits();
  void SendTo(const Event& event, const std::vector<Point>& points, Collider2D& self, Collider2D& other, bool selfIsA);
  /// Fills `c` (whose contacts are empty) for the receiver `self`.
  void MakeCollision(const Event& event, const std::vector<Point>& points, Collider2D& self, Collider2D& other,
                     bool selfIsA, Collision2D& c) const;

  Simulation2D& simulation_;
  Pairs pairs_;
  std::vector<Pairs::node_type> spare_;  ///< Nodes of ended pairs, so that a contact beginning allocates nothing.
  // The step's buffers, kept from step to step so that a step allocates nothing once they have grown.
  std::vector<uint64_t> visited_;  ///< The keys of the pairs looked at in this step, in order.
  std::vector<b2Fixture*> candidates_;
  std::vector<Event> events_;
  std::vector<Event> sorted_;
  std::vector<Event> pendingExits_;
  std::vector<Event> sendingExits_;  ///< The exits being sent, in room kept from one sending to the next.
  std::vector<Point> points_;
  /// The room of the last collision message's contacts, kept so that a step's messages allocate nothing.
  std::vector<ContactPoint2D> keptContacts_;
  uint64_t step_ = 0;
  uint64_t nextId_ = 1;
  int delivering_ = 0;
};

}  // namespace engine::detail
