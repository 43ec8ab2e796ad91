#pragma once
// Tracks how far an object has come along a route and keeps a target transform ahead of it, for a steering
// behaviour to chase. Progress only grows: once the object is past the progress point, the point moves on by half
// the gap each frame (or the whole gap, going from waypoint to waypoint), so it trails the object.
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/transform.h"
#include "samples/routes/waypoint_route.h"

namespace samples {

enum class ProgressMode { AlongRoute = 0, WaypointToWaypoint = 1 };

class WaypointFollower final : public engine::Behaviour {
 public:
  /// Appended to the follower's name to name a target it makes for itself.
  static constexpr std::string_view kTargetNameSuffix = " Target";

  static void Describe(engine::TypeInfo<WaypointFollower>& type);

  void Start() override;
  void Update() override;
  void OnDrawGizmos() override;

  /// Back to the start of the route (and, from waypoint to waypoint, to aiming at waypoint 0).
  void ResetProgress();

  engine::Ref<WaypointRoute> route;
  float targetLeadDistance = 5;      ///< How far ahead of the progress point the target goes.
  float targetLeadPerSpeed = 0.1f;   ///< Extra lead per unit of measured speed.
  float directionLeadDistance = 10;  ///< How far ahead the heading for the target's rotation is taken.
  float directionLeadPerSpeed = 0.2f;
  ProgressMode progressMode = ProgressMode::AlongRoute;
  float waypointReachDistance = 4;  ///< From waypoint to waypoint: the next is aimed at once this near the target.
  WaypointRoute::RouteSample progressSample;
  engine::Ref<engine::Transform> target;  ///< Made at start when missing.
  float distanceReached = 0;
  int waypointIndex = 0;
  engine::Vector3 previousPosition;
  float measuredSpeed = 0;  ///< Smoothed, in units per second.

 private:
  /// The waypoint at `index`; throws IndexOutOfRangeError when the route has none there.
  engine::Transform& Waypoint(int index) const;
  void FollowAlongRoute();
  void FollowWaypoints();
};

}  // namespace samples
