#pragma once
// The 3D physics settings and ray casts, for the samples and examples only: the game itself never links them.
// Queries see every change of transforms and colliders at once, also while time is stopped. A ray that starts
// inside a collider does not hit that collider.
#include <limits>

#include "engine/core/ray.h"
#include "engine/core/vector.h"
#include "engine/physics3d/raycast_hit.h"

namespace engine {

class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  /// Left out of the default mask of ray casts, whatever the project calls it.
  static constexpr int kIgnoreRaycastLayer = 2;
  static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
  static constexpr int kAllLayers = -1;
  /// Rays longer than this are cut to it.
  static constexpr float kMaxCastDistance = 100000.0f;

  /// Metres per second squared; (0, -9.81, 0) by default.
  static Vector3 gravity();
  static void SetGravity(Vector3 gravity);
  /// Whether ray casts see triggers (default true).
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);
  /// Whether the engine steps the physics after each FixedUpdate (default true); Simulate steps by hand.
  static bool autoSimulation();
  static void SetAutoSimulation(bool automatic);
  /// Puts the settings above back to the defaults.
  static void ResetSettings();

  /// Runs one step of `seconds`; false when refused (inside a step, or a step that is not positive and finite).
  static bool Simulate(float seconds);
  /// Brings the physics up to date with transforms and colliders; queries do this themselves.
  static void SyncTransforms();

  /// The nearest collider on a layer of `layerMask` that the ray meets within `maxDistance`. A zero or
  /// non-finite direction, or a negative distance, hits nothing.
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                      int layerMask = kDefaultRaycastLayers);
  static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                      int layerMask = kDefaultRaycastLayers);
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                      int layerMask = kDefaultRaycastLayers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask);
  }
};

}  // namespace engine
