/*
 * Finds which colliders touch after a step and turns the changes into enter, stay and exit
 * messages. Update searches around moving colliders, measures each candidate pair once, and
 * compares the result with the pairs remembered from earlier steps; Deliver then sends the queued
 * events to both parties. Handlers may remove colliders while messages are going out, so exits
 * caused that way wait in a separate list and are sent between events. Map nodes and event buffers
 * are recycled so that steady play needs few allocations.
 */
#include "engine/physics2d/contact_tracker_2d.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_contact_manager.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <algorithm>

#include "engine/core/world.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/collision_2d.h"
#include "engine/physics2d/convex_2d.h"
#include "engine/physics2d/fixture_builder_2d.h"
#include "engine/physics2d/physics_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/physics2d/simulation_2d.h"

namespace engine::detail {

namespace {
// The largest gap between two outlines that still counts as contact, for triggers and collisions
// alike.
constexpr float kReach = Physics2D::kContactReach;

// Searches start only from colliders for which this is true. A pair in which neither side moves is
// therefore not evaluated, and if it was being tracked it ends with an exit.
bool Moving(const Collider2D& collider) {
  const Rigidbody2D* rb = ColliderInternals::Attached(collider);
  return rb && rb->simulated() && rb->bodyType() != RigidbodyType2D::Static;
}

/// A copy of a fixture's shape whose radius reaches `kReach / 2` past the outline, so that Box2D's
/// manifold routines report points for outlines up to kReach apart.
struct ReachShape {
  b2PolygonShape polygon;
  b2CircleShape circle;
  b2EdgeShape edge;
  // Points at one of the members above, so a copied ReachShape would still refer to the original's
  // shape.
  const b2Shape* shape = nullptr;
  float radius = 0;  ///< The true outline radius.

  // Each side grows by half the reach, so a pair grows by all of it: two circles of radius 0.5
  // with centres 1 + kReach apart just meet. The true radius is kept aside for measuring the real
  // gap.
  ReachShape(const b2Fixture& fixture, float outlineRadius) {
    const b2Shape* source = fixture.GetShape();
    switch (source->GetType()) {
      case b2Shape::e_circle:
        circle = *static_cast<const b2CircleShape*>(source);
        radius = circle.m_radius;
        circle.m_radius = radius + 0.5f * kReach;
        shape = &circle;
        break;
      case b2Shape::e_edge:
        edge = *static_cast<const b2EdgeShape*>(source);
        radius = outlineRadius;
        edge.m_radius = radius + 0.5f * kReach;
        shape = &edge;
        break;
      case b2Shape::e_polygon:
        polygon = *static_cast<const b2PolygonShape*>(source);
        radius = outlineRadius;
        polygon.m_radius = radius + 0.5f * kReach;
        shape = &polygon;
        break;
      // Other shape types leave the pointer null; type() then matches no branch in Manifold, and
      // the pair yields no points.
      default:
        break;
    }
  }
  b2Shape::Type type() const { return shape ? shape->GetType() : b2Shape::e_typeCount; }
};

/// Box2D's manifold for a pair, in the order its routines accept. False when the pair has no
/// routine (two edges) or no points; `flipped` when b came first.
bool Manifold(const ReachShape& a, const b2Transform& xa, const ReachShape& b, const b2Transform& xb,
              b2WorldManifold& world, int& count, bool& flipped) {
  b2Manifold m;
  m.pointCount = 0;
  flipped = false;
  const auto ta = a.type(), tb = b.type();
  const ReachShape* first = &a;
  const ReachShape* second = &b;
  const b2Transform* xf1 = &xa;
  const b2Transform* xf2 = &xb;
  // The mixed routines take their shapes in a fixed order. Shapes and transforms must be exchanged
  // together, or each shape would be placed by the other's body.
  auto swap = [&] {
    std::swap(first, second);
    std::swap(xf1, xf2);
    flipped = true;
  };
  using S = b2Shape;
  if (ta == S::e_polygon && tb == S::e_polygon) {
    b2CollidePolygons(&m, &a.polygon, xa, &b.polygon, xb);
  } else if (ta == S::e_circle && tb == S::e_circle) {
    b2CollideCircles(&m, &a.circle, xa, &b.circle, xb);
  } else if ((ta == S::e_polygon && tb == S::e_circle) || (ta == S::e_circle && tb == S::e_polygon)) {
    if (ta == S::e_circle) swap();
    b2CollidePolygonAndCircle(&m, &first->polygon, *xf1, &second->circle, *xf2);
  } else if ((ta == S::e_edge && tb == S::e_polygon) || (ta == S::e_polygon && tb == S::e_edge)) {
    if (ta == S::e_polygon) swap();
    b2CollideEdgeAndPolygon(&m, &first->edge, *xf1, &second->polygon, *xf2);
  } else if ((ta == S::e_edge && tb == S::e_circle) || (ta == S::e_circle && tb == S::e_edge)) {
    if (ta == S::e_circle) swap();
    b2CollideEdgeAndCircle(&m, &first->edge, *xf1, &second->circle, *xf2);
  } else {
    return false;
  }
  if (m.pointCount == 0) return false;
  // The true radii are passed, not the enlarged ones, so that separations are gaps between the
  // real outlines; with the enlarged radii they would come out kReach too small.
  world.Initialize(&m, *xf1, first->radius, *xf2, second->radius);
  count = m.pointCount;
  return true;
}

/// The span of an outline along a unit axis.
void Extent(const Convex2D& c, Vector2 axis, float& low, float& high) {
  // Starts from the first point, so the piece needs at least one. A box from -0.5 to 0.5 with
  // radius 0.1 spans -0.6 to 0.6.
  low = high = Vector2::Dot(c.points[0], axis);
  for (int i = 1; i < c.count; ++i) {
    const float d = Vector2::Dot(c.points[static_cast<size_t>(i)], axis);
    low = std::min(low, d);
    high = std::max(high, d);
  }
  low -= c.radius;
  high += c.radius;
}

struct CandidateQuery {
  const b2BroadPhase* broadPhase;
  std::vector<b2Fixture*>* found;
  bool QueryCallback(int32 proxyId) {
    found->push_back(static_cast<b2FixtureProxy*>(broadPhase->GetUserData(proxyId))->fixture);
    // Returning true lets the broad phase go on to the next proxy; false would end the search at
    // the first candidate.
    return true;
  }
};
}  // namespace

// The smaller index goes in the upper half, so both orders give one key: indices 7 and 3 make (3
// << 32) | 7 either way.
uint64_t ContactTracker2D::KeyOf(const Collider2D& a, const Collider2D& b) {
  uint64_t ia = a.handle().index, ib = b.handle().index;
  if (ia > ib) std::swap(ia, ib);
  return (ia << 32) | ib;
}

// Moves the node to the spare list instead of freeing it, and resets its value so that no old pair
// lingers there. The successor is found first because an extracted node no longer leads to its
// neighbour. Returns that successor, so loops can erase as they go.
ContactTracker2D::Pairs::iterator ContactTracker2D::Erase(Pairs::iterator it) {
  auto next = std::next(it);
  spare_.push_back(pairs_.extract(it));
  spare_.back().mapped() = Pair{};
  return next;
}

// The key must not be in the map yet. A new node is allocated only when no spare is left, and at
// that moment the map holds every node in circulation.
ContactTracker2D::Pairs::iterator ContactTracker2D::Insert(uint64_t key, const Pair& pair) {
  if (spare_.empty()) {
    auto it = pairs_.emplace(key, pair).first;
    // Room for every node made so far to end at once, made while this step allocates anyway.
    const size_t nodes = pairs_.size();
    if (spare_.capacity() < nodes) {
      // Grows at least twofold: with capacity 4 and 5 nodes the room becomes 8.
      const size_t room = std::max(nodes, 2 * spare_.capacity());
      spare_.reserve(room);
      pendingExits_.reserve(room);
      sendingExits_.reserve(room);
    }
    return it;
  }
  Pairs::node_type node = std::move(spare_.back());
  spare_.pop_back();
  // A key can be changed only while its node is outside the map.
  node.key() = key;
  node.mapped() = pair;
  return pairs_.insert(std::move(node)).position;
}

// Rebuilds the event list for one step. Each pair found touching is stamped with the new step
// number, which is how the loop at the end recognises the pairs that have parted.
void ContactTracker2D::Update() {
  ++step_;
  events_.clear();
  points_.clear();
  visited_.clear();
  const b2BroadPhase& broadPhase = simulation_.world().GetContactManager().m_broadPhase;
  const auto& colliders = simulation_.colliders();
  for (size_t i = 0; i < colliders.size(); ++i) {
    Collider2D& self = *colliders[i];
    if (!Moving(self)) continue;
    for (b2Fixture* fixture : self.fixtures_) {
      b2AABB box = fixture->GetAABB(0);
      // Grown by the whole reach on each side, because the candidates' boxes are not grown here;
      // otherwise a pair within reach but not overlapping could be missed.
      box.lowerBound -= b2Vec2(kReach, kReach);
      box.upperBound += b2Vec2(kReach, kReach);
      candidates_.clear();
      CandidateQuery query{&broadPhase, &candidates_};
      broadPhase.Query(&query, box);
      for (b2Fixture* candidate : candidates_) {
        Collider2D& other = OwnerOf(*candidate);
        if (&other == &self || (self.attached_ && self.attached_ == other.attached_)) continue;
        const uint64_t key = KeyOf(self, other);
        // A pair can turn up several times, from either collider when both move or through several
        // fixtures. The sorted list of keys lets it be evaluated once, which also prevents
        // duplicate events.
        const auto at = std::lower_bound(visited_.begin(), visited_.end(), key);
        if (at != visited_.end() && *at == key) continue;
        visited_.insert(at, key);
        // The lower handle index always goes first, so a and b keep their roles from step to step
        // whichever of them was found moving.
        if (self.handle().index < other.handle().index)
          Evaluate(self, other);
        else
          Evaluate(other, self);
      }
    }
  }
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (it->second.seen == step_) {
      ++it;
      continue;
    }
    // A pair last stamped in step 7 is over when step 8 finds it unstamped. If either collider is
    // already gone, the pair is dropped without an event.
    Collider2D* a = it->second.a.Get();
    Collider2D* b = it->second.b.Get();
    if (a && b) events_.push_back({Kind::Exit, it->second.trigger, a, b, it->second.id});
    it = Erase(it);
  }
  // The exits first, then the enters, then the stays, each kind in the order found.
  sorted_.clear();
  for (Kind kind : {Kind::Exit, Kind::Enter, Kind::Stay})
    for (const Event& event : events_)
      if (event.kind == kind) sorted_.push_back(event);
  events_.swap(sorted_);
}

// Returning early on ignored layers also leaves the pair unstamped, so a contact whose layers
// start being ignored ends with an exit in the same step.
void ContactTracker2D::Evaluate(Collider2D& a, Collider2D& b) {
  if (Physics2D::GetIgnoreLayerCollision(a.appliedLayer_, b.appliedLayer_)) return;
  const bool trigger = a.isTrigger() || b.isTrigger();
  // Points of all pairs share one list, and each event stores its range: if the list holds 4
  // points and this pair adds 2, first is 4 and count is 2.
  const uint32_t first = static_cast<uint32_t>(points_.size());
  const bool touching = trigger ? TriggerTouching(a, b) : CollisionPoints(a, b);
  if (!touching) {
    points_.resize(first);
    return;
  }
  const uint64_t key = KeyOf(a, b);
  auto it = pairs_.find(key);
  if (it != pairs_.end() && it->second.trigger != trigger) {  // the trigger flag changed: a new contact
    // The exit carries the old trigger flag and id, so the receivers get the exit of the same kind
    // as the enter they had before.
    events_.push_back({Kind::Exit, it->second.trigger, &a, &b, it->second.id});
    Erase(it);
    it = pairs_.end();
  }
  Kind kind = Kind::Stay;
  if (it == pairs_.end()) {
    // Each new contact gets a fresh id, which lets Live tell it from an earlier contact of the
    // same two colliders.
    it = Insert(key, Pair{&a, &b, nextId_++, step_, trigger});
    kind = Kind::Enter;
  }
  it->second.seen = step_;
  Event event{kind, trigger, &a, &b, it->second.id, first, static_cast<uint32_t>(points_.size()) - first};
  // The velocities are stored in the event because handlers run later and may have changed or
  // removed the bodies by then.
  if (const Rigidbody2D* rb = ColliderInternals::Attached(a)) event.velocityA = rb->stepVelocity_;
  if (const Rigidbody2D* rb = ColliderInternals::Attached(b)) event.velocityB = rb->stepVelocity_;
  events_.push_back(event);
}

// Triggers need only a yes or no, so the first pair of pieces within reach ends the search and no
// points are recorded.
bool ContactTracker2D::TriggerTouching(const Collider2D& a, const Collider2D& b) const {
  for (b2Fixture* fa : a.fixtures_) {
    Convex2D ca = ConvexOf(*fa, a.outlineRadius_);
    for (b2Fixture* fb : b.fixtures_)
      if (Separate(ca, {}, ConvexOf(*fb, b.outlineRadius_)).distance <= kReach) return true;
  }
  return false;
}

// Appends points for every pair of pieces within reach. The caller notes the list's length
// beforehand, so that it can find them again.
bool ContactTracker2D::CollisionPoints(const Collider2D& a, const Collider2D& b) {
  bool any = false;
  for (b2Fixture* fa : a.fixtures_) {
    ReachShape sa(*fa, a.outlineRadius_);
    for (b2Fixture* fb : b.fixtures_) {
      ReachShape sb(*fb, b.outlineRadius_);
      b2WorldManifold world;
      int count = 0;
      bool flipped = false;
      if (!Manifold(sa, fa->GetBody()->GetTransform(), sb, fb->GetBody()->GetTransform(), world, count, flipped))
        continue;
      // Box2D's normal runs from the first shape it was given to the second. Turning it round
      // after a swap makes it run from a to b in all cases, which MakeCollision relies on.
      const Vector2 normal =
          flipped ? Vector2(-world.normal.x, -world.normal.y) : Vector2(world.normal.x, world.normal.y);
      // Box2D clips a face a little past its ends; keep the points where the two outlines face each other.
      const Vector2 tangent(-normal.y, normal.x);
      float lowA, highA, lowB, highB;
      Extent(ConvexOf(*fa, a.outlineRadius_), tangent, lowA, highA);
      Extent(ConvexOf(*fb, b.outlineRadius_), tangent, lowB, highB);
      // The shared span along the contact face: outlines from -1 to 1 and from 0.5 to 3 share 0.5
      // to 1, so a point at 1.2 is moved to 1.
      const float low = std::max(lowA, lowB), high = std::min(highA, highB);
      for (int i = 0; i < count; ++i) {
        // One manifold can hold a close point and a distant one, as with a tilted box, so each is
        // tested by itself.
        if (world.separations[i] > kReach) continue;
        Vector2 point(world.points[i].x, world.points[i].y);
        const float along = Vector2::Dot(point, tangent);
        // When the outlines share no span, as corner to corner, low exceeds high; the point then
        // stays where it is, since std::clamp needs ordered limits.
        if (low <= high) point += tangent * (std::clamp(along, low, high) - along);
        points_.push_back({point, normal, world.separations[i]});
        any = true;
      }
    }
  }
  return any;
}

// An enter or stay is dropped if an earlier handler ended its contact. Comparing ids also rejects
// a new contact under the same key. Exits pass, because their pair has already left the map.
bool ContactTracker2D::Live(const Event& event) const {
  if (event.kind == Kind::Exit) return true;
  auto it = pairs_.find(KeyOf(*event.a, *event.b));
  return it != pairs_.end() && it->second.id == event.id;
}

void ContactTracker2D::Deliver() {
  ++delivering_;
  std::vector<Event> events;
  std::vector<Point> points;
  // The lists are taken into locals, so a handler that leads to another update cannot alter what
  // is being walked here.
  events.swap(events_);
  points.swap(points_);
  for (const Event& event : events) {
    Send(event, points);
    // Exits caused by this event's handlers go out before the next event.
    SendPendingExits();
  }
  --delivering_;
  // Keep the buffers' capacity for the next step.
  events.clear();
  points.clear();
  // The buffers are handed back only if nothing was queued meanwhile; swapping over a filled list
  // would lose its events.
  if (events_.empty()) events_.swap(events);
  if (points_.empty()) points_.swap(points);
}

void ContactTracker2D::SendPendingExits() {
  const std::vector<Point> none;
  // Exit handlers can cause further exits. Those land in pendingExits_ while the local list is
  // walked, and the loop repeats until none are left.
  while (!pendingExits_.empty()) {
    // The two lists trade places, so that both keep their room.
    std::vector<Event> exits = std::move(sendingExits_);
    exits.clear();
    exits.swap(pendingExits_);
    for (const Event& exit : exits) Send(exit, none);
    exits.clear();
    sendingExits_ = std::move(exits);
  }
}

// Forgets every pair of this collider before any message is sent, so handlers already see the
// contacts as ended. With sendExits false the pairs vanish silently.
void ContactTracker2D::RemoveCollider(Collider2D& collider, bool sendExits) {
  const size_t before = pendingExits_.size();
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (it->second.a == &collider || it->second.b == &collider) {
      Collider2D* a = it->second.a.Get();
      Collider2D* b = it->second.b.Get();
      if (a && b && sendExits) pendingExits_.push_back({Kind::Exit, it->second.trigger, a, b, it->second.id});
      it = Erase(it);
    } else {
      ++it;
    }
  }
  if (pendingExits_.size() == before) return;
  // While a message is on its way, its other party hears it before any exit it caused.
  if (delivering_ > 0) return;
  // Raising the counter makes removals from within these handlers only queue their exits, which
  // the loop already running then picks up instead of a nested one.
  ++delivering_;
  SendPendingExits();
  --delivering_;
}

bool ContactTracker2D::IsTouching(const Collider2D& a, const Collider2D& b) const {
  return pairs_.count(KeyOf(a, b)) > 0;
}

// Walks all tracked pairs and tests the other party's current layer, not the one applied at the
// last update.
bool ContactTracker2D::IsTouchingLayers(const Collider2D& collider, int layerMask) const {
  const LayerMask mask(layerMask);
  for (const auto& [key, pair] : pairs_) {
    const Collider2D* a = pair.a.Get();
    const Collider2D* b = pair.b.Get();
    if (!a || !b) continue;
    if (a == &collider && mask.Contains(b->gameObject().layer())) return true;
    if (b == &collider && mask.Contains(a->gameObject().layer())) return true;
  }
  return false;
}

// Liveness is checked once for both parties, so b still hears an enter even if a's handler ended
// the contact. Whether b is destroyed is asked only after a's handlers have run, because they may
// have destroyed it.
void ContactTracker2D::Send(const Event& event, const std::vector<Point>& points) {
  if (!Live(event)) return;
  if (!event.a->IsDestroyed()) SendTo(event, points, *event.a, *event.b, true);
  if (!event.b->IsDestroyed()) SendTo(event, points, *event.b, *event.a, false);
}

void ContactTracker2D::SendTo(const Event& event, const std::vector<Point>& points, Collider2D& self, Collider2D& other,
                              bool selfIsA) {
  // The collider's own object, then its body's object.
  Ref<GameObject> receivers[2] = {&self.gameObject(), nullptr};
  // The body's object is added only when it is a different one; otherwise its behaviours would get
  // the message twice.
  if (const Rigidbody2D* rb = ColliderInternals::Attached(self); rb && &rb->gameObject() != &self.gameObject())
    receivers[1] = &rb->gameObject();
  Collision2D collision;
  if (!event.trigger) {
    // A message sent from a handler (an exit, say) finds the room taken and makes its own.
    collision.contacts = std::move(keptContacts_);
    // A moved-from vector has unspecified contents, so it is cleared before points are added.
    collision.contacts.clear();
    MakeCollision(event, points, self, other, selfIsA, collision);
  }
  for (const Ref<GameObject>& receiver : receivers) {
    if (!receiver.Get()) continue;
    const auto& components = receiver->components();
    // Walks by index and reads the size each time, because a handler may add or remove components
    // and so invalidate iterators.
    for (size_t i = 0; i < components.size(); ++i) {
      // Only the behaviours that take one of these messages are visited for it.
      Component& component = *components[i];
      if (!component.Type().Handles(Message::Contacts2D) || component.IsDestroyed()) continue;
      auto* behaviour = static_cast<Behaviour*>(&component);
      World::Guard(*behaviour, [&] {
        if (event.trigger) {
          if (event.kind == Kind::Enter) behaviour->OnTriggerEnter2D(other);
          if (event.kind == Kind::Stay) behaviour->OnTriggerStay2D(other);
          if (event.kind == Kind::Exit) behaviour->OnTriggerExit2D(other);
        } else {
          if (event.kind == Kind::Enter) behaviour->OnCollisionEnter2D(collision);
          if (event.kind == Kind::Stay) behaviour->OnCollisionStay2D(collision);
          if (event.kind == Kind::Exit) behaviour->OnCollisionExit2D(collision);
        }
      });
      // If a handler got rid of the receiver, its component list must not be touched again.
      if (!receiver.Get()) break;
    }
  }
  if (!event.trigger) keptContacts_ = std::move(collision.contacts);
}

void ContactTracker2D::MakeCollision(const Event& event, const std::vector<Point>& points, Collider2D& self,
                                     Collider2D& other, bool selfIsA, Collision2D& c) const {
  Rigidbody2D* selfBody = ColliderInternals::Attached(self);
  Rigidbody2D* otherBody = ColliderInternals::Attached(other);
  c.collider = &other;
  c.otherCollider = &self;
  c.rigidbody = otherBody;
  c.otherRigidbody = selfBody;
  c.transform = otherBody ? &otherBody->transform() : &other.transform();
  c.gameObject = otherBody ? &otherBody->gameObject() : &other.gameObject();
  const Vector2 selfVelocity = selfIsA ? event.velocityA : event.velocityB;
  const Vector2 otherVelocity = selfIsA ? event.velocityB : event.velocityA;
  // The other party's motion as seen by the receiver: velocities (5, 0) for the other and (2, 0)
  // for the receiver give (3, 0).
  c.relativeVelocity = otherVelocity - selfVelocity;
  // The second bound yields no contacts when the point list is empty, as it is for exits sent by
  // SendPendingExits.
  for (uint32_t i = event.first; i < event.first + event.count && i < points.size(); ++i) {
    const Point& p = points[i];
    ContactPoint2D contact;
    contact.point = p.position;
    // Stored normals run from a to b, so they already point at the receiver when that is b and are
    // negated when it is a.
    contact.normal = selfIsA ? -p.normal : p.normal;  // from the other party toward the receiver
    contact.separation = p.separation;
    contact.relativeVelocity = c.relativeVelocity;
    contact.collider = c.collider;
    contact.otherCollider = c.otherCollider;
    contact.rigidbody = c.rigidbody;
    contact.otherRigidbody = c.otherRigidbody;
    c.contacts.push_back(contact);
  }
}

}  // namespace engine::detail
