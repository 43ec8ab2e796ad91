#pragma once
// The 2D physics settings and scene queries. Queries see every change of transforms and
// colliders at once, also while time is stopped. Distances are between true outlines, edge radii
// included. A ray or cast that starts inside a collider hits it at distance 0; multi-hit results
// are sorted by distance, one hit per collider.
#include <limits>
#include <span>
#include <vector>

#include "engine/assets/layer_mask.h"
#include "engine/core/vector.h"
#include "engine/physics2d/contact_filter_2d.h"
#include "engine/physics2d/raycast_hit_2d.h"

namespace engine {

class Collider2D;

class Physics2D {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  static constexpr int kLayerCount = 32;
  static constexpr int kAllLayers = -1;
  /// Left out of the default mask of the queries that take one, whatever the project calls it.
  static constexpr int kIgnoreRaycastLayer = 2;
  static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
  /// The mask of one layer (layer 31 is the sign bit); nothing for a number outside 0..31, as an
  /// unknown layer name gives.
  static constexpr int LayerBit(int layer) {
    return layer < 0 || layer >= kLayerCount ? 0 : static_cast<int>(1u << static_cast<unsigned>(layer));
  }
  /// Outlines this close count as touching for trigger and collision messages.
  static constexpr float kContactReach = 0.02f;
  /// Casts longer than this are cut to it.
  static constexpr float kMaxCastDistance = 100000.0f;

  // Settings.
  static Vector2 gravity();
  static void SetGravity(Vector2 gravity);
  /// Whether rays and overlaps without a filter see triggers (default true).
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);
  /// Whether a query that starts inside a collider reports it (default true).
  static bool queriesStartInColliders();
  static void SetQueriesStartInColliders(bool hit);
  /// Whether the engine steps the physics after each FixedUpdate (default true); Simulate steps by hand.
  static bool autoSimulation();
  static void SetAutoSimulation(bool automatic);
  /// Puts every setting above and the layer matrix back to the defaults.
  static void ResetSettings();

  // The layer collision matrix; changes count from the next step.
  static int GetLayerCollisionMask(int layer);
  static void SetLayerCollisionMask(int layer, int mask);
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);

  // Stepping.
  /// Runs one step of `seconds` and its messages; false when refused (inside a step or its messages).
  static bool Simulate(float seconds);
  /// Brings the physics up to date with transforms; queries do this themselves.
  static void SyncTransforms();

  // Rays.
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                              int layerMask = kDefaultRaycastLayers, float minDepth = -kInfinity,
                              float maxDepth = kInfinity);
  static int Raycast(Vector2 origin, Vector2 direction, const ContactFilter2D& filter, std::span<RaycastHit2D> results,
                     float distance = kInfinity);
  static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                              int layerMask = kDefaultRaycastLayers, float minDepth = -kInfinity,
                                              float maxDepth = kInfinity);
  static int RaycastNonAlloc(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results,
                             float distance = kInfinity, int layerMask = kDefaultRaycastLayers,
                             float minDepth = -kInfinity, float maxDepth = kInfinity);
  static RaycastHit2D Linecast(Vector2 start, Vector2 end, int layerMask = kDefaultRaycastLayers,
                               float minDepth = -kInfinity, float maxDepth = kInfinity);

  // Shape casts. `angle` is in degrees.
  static RaycastHit2D BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance = kInfinity,
                              int layerMask = kDefaultRaycastLayers, float minDepth = -kInfinity,
                              float maxDepth = kInfinity);
  static std::vector<RaycastHit2D> BoxCastAll(Vector2 origin, Vector2 size, float angle, Vector2 direction,
                                              float distance = kInfinity, int layerMask = kDefaultRaycastLayers,
                                              float minDepth = -kInfinity, float maxDepth = kInfinity);
  static int BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction, const ContactFilter2D& filter,
                     std::span<RaycastHit2D> results, float distance = kInfinity);
  static RaycastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction, float distance = kInfinity,
                                 int layerMask = kDefaultRaycastLayers, float minDepth = -kInfinity,
                                 float maxDepth = kInfinity);
  static std::vector<RaycastHit2D> CircleCastAll(Vector2 origin, float radius, Vector2 direction,
                                                 float distance = kInfinity, int layerMask = kDefaultRaycastLayers,
                                                 float minDepth = -kInfinity, float maxDepth = kInfinity);
  static int CircleCast(Vector2 origin, float radius, Vector2 direction, const ContactFilter2D& filter,
                        std::span<RaycastHit2D> results, float distance = kInfinity);

  // Overlaps: outlines that touch count.
  static Collider2D* OverlapPoint(Vector2 point, int layerMask = kAllLayers, float minDepth = -kInfinity,
                                  float maxDepth = kInfinity);
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = kAllLayers,
                                                  float minDepth = -kInfinity, float maxDepth = kInfinity);
  static Collider2D* OverlapCircle(Vector2 point, float radius, int layerMask = kAllLayers, float minDepth = -kInfinity,
                                   float maxDepth = kInfinity);
  static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius, int layerMask = kAllLayers,
                                                   float minDepth = -kInfinity, float maxDepth = kInfinity);
  static Collider2D* OverlapBox(Vector2 point, Vector2 size, float angle, int layerMask = kAllLayers,
                                float minDepth = -kInfinity, float maxDepth = kInfinity);
  static std::vector<Collider2D*> OverlapBoxAll(Vector2 point, Vector2 size, float angle, int layerMask = kAllLayers,
                                                float minDepth = -kInfinity, float maxDepth = kInfinity);
  /// The box with corners a and b.
  static Collider2D* OverlapArea(Vector2 pointA, Vector2 pointB, int layerMask = kAllLayers,
                                 float minDepth = -kInfinity, float maxDepth = kInfinity);
  static std::vector<Collider2D*> OverlapAreaAll(Vector2 pointA, Vector2 pointB, int layerMask = kAllLayers,
                                                 float minDepth = -kInfinity, float maxDepth = kInfinity);
  /// With a filter, into `results`; returns how many were written.
  static int OverlapCircle(Vector2 point, float radius, const ContactFilter2D& filter, std::span<Collider2D*> results);
  static int OverlapBox(Vector2 point, Vector2 size, float angle, const ContactFilter2D& filter,
                        std::span<Collider2D*> results);

  // Pairs.
  static ColliderDistance2D Distance(const Collider2D& a, const Collider2D& b);
  static bool IsTouching(const Collider2D& a, const Collider2D& b);
  static bool IsTouchingLayers(const Collider2D& collider, int layerMask = kAllLayers);

  /// The filter that the plain query forms use.
  static ContactFilter2D QueryFilter(int layerMask, float minDepth, float maxDepth);
};

}  // namespace engine
