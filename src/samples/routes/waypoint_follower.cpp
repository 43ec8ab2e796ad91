/*
 * Each frame moves a target transform for something else to chase, then advances distanceReached
 * if the object has passed the progress point. Along the route, the target is sampled at a lead
 * that grows with the smoothed speed; from waypoint to waypoint, it sits on one waypoint until the
 * object comes near. The route supplies all positions, and previousPosition carries the object's
 * place over to the next frame's speed measurement.
 */
#include "samples/routes/waypoint_follower.h"

#include "engine/core/game_object.h"
#include "engine/core/mathf.h"
#include "engine/core/time.h"
#include "engine/graphics/gizmos.h"

namespace samples {

using engine::Vector3;

namespace {
constexpr float kProgressMarkerRadius = 1;
}  // namespace

void WaypointFollower::Describe(engine::TypeInfo<WaypointFollower>& type) {
  type.Field("route", &WaypointFollower::route)
      .Field("targetLeadDistance", &WaypointFollower::targetLeadDistance)
      .Field("targetLeadPerSpeed", &WaypointFollower::targetLeadPerSpeed)
      .Field("directionLeadDistance", &WaypointFollower::directionLeadDistance)
      .Field("directionLeadPerSpeed", &WaypointFollower::directionLeadPerSpeed)
      .Field("progressMode", &WaypointFollower::progressMode)
      .Field("waypointReachDistance", &WaypointFollower::waypointReachDistance)
      .Field("target", &WaypointFollower::target)
      .Method("ResetProgress", &WaypointFollower::ResetProgress);
}

void WaypointFollower::Start() {
  // The target must exist before ResetProgress, which places it at waypoint 0 when going from
  // waypoint to waypoint.
  if (target.Get() == nullptr)
    target = &engine::GameObject::Create(gameObject().name() + std::string(kTargetNameSuffix)).transform();
  ResetProgress();
}

engine::Transform& WaypointFollower::Waypoint(int index) const {
  const auto& points = route->WaypointTransforms();
  // The negative test comes first because the cast would turn -1 into a huge unsigned number.
  if (index < 0 || static_cast<size_t>(index) >= points.size())
    throw engine::IndexOutOfRangeError("WaypointFollower: the route has no waypoint " + std::to_string(index));
  return *points[static_cast<size_t>(index)];
}

void WaypointFollower::ResetProgress() {
  // The smoothed speed is kept over a reset, so the leads don't restart from zero.
  distanceReached = 0;
  waypointIndex = 0;
  if (progressMode == ProgressMode::WaypointToWaypoint) {
    const engine::Transform& first = Waypoint(0);
    target->SetPositionAndRotation(first.position(), first.rotation());
  }
}

void WaypointFollower::Update() {
  if (progressMode == ProgressMode::AlongRoute)
    FollowAlongRoute();
  else
    FollowWaypoints();
  // Stored after the follow step, which needs the previous frame's value to measure speed.
  previousPosition = transform().position();
}

void WaypointFollower::FollowAlongRoute() {
  const float dt = engine::Time::deltaTime();
  const Vector3 here = transform().position();
  // The frame time doubles as the blend factor: at 0.02 s, a speed of 10 moves a measured 0 only
  // to 0.2. A frame of no duration is skipped, as it would divide by zero.
  if (dt > 0) measuredSpeed = engine::Mathf::Lerp(measuredSpeed, (previousPosition - here).magnitude() / dt, dt);
  // With the defaults, a progress of 20 and a speed of 10, the target goes to 20 + 5 + 1 = 26,
  // while its rotation is taken from the heading at 20 + 10 + 2 = 32.
  target->SetPosition(
      route->SampleRoutePoint(distanceReached + targetLeadDistance + targetLeadPerSpeed * measuredSpeed).point);
  const WaypointRoute::RouteSample ahead =
      route->SampleRoutePoint(distanceReached + directionLeadDistance + directionLeadPerSpeed * measuredSpeed);
  target->SetRotation(engine::Quaternion::LookRotation(ahead.heading));
  progressSample = route->SampleRoutePoint(distanceReached);
  // A negative dot product means the point lies behind the object. With the heading along +x, the
  // point at 10 and the object at 14, the gap is -4 and progress grows by 2. The sum isn't wrapped
  // at the loop's end, which lets YardReadout count laps from it.
  const Vector3 gap = progressSample.point - here;
  if (Vector3::Dot(gap, progressSample.heading) < 0) distanceReached += gap.magnitude() * 0.5f;
}

void WaypointFollower::FollowWaypoints() {
  const Vector3 here = transform().position();
  if ((target->position() - here).magnitude() < waypointReachDistance) {
    const int count = static_cast<int>(route->WaypointTransforms().size());
    // Wraps to the first waypoint after the last: of 4, index 3 is followed by 0. An empty route
    // avoids the modulo by zero here and makes Waypoint throw below.
    waypointIndex = count > 0 ? (waypointIndex + 1) % count : 0;
  }
  const engine::Transform& aim = Waypoint(waypointIndex);
  target->SetPositionAndRotation(aim.position(), aim.rotation());
  // The target doesn't depend on progress in this mode, but the gizmo and the lap readout still
  // do.
  progressSample = route->SampleRoutePoint(distanceReached);
  const Vector3 gap = progressSample.point - here;
  if (Vector3::Dot(gap, progressSample.heading) < 0) distanceReached += gap.magnitude();
}

void WaypointFollower::OnDrawGizmos() {
  // Gizmos may be drawn before Start has made the target.
  if (route.Get() == nullptr || target.Get() == nullptr) return;
  engine::Gizmos::SetColor(engine::Color::green());
  engine::Gizmos::DrawLine(transform().position(), target->position());
  engine::Gizmos::DrawWireSphere(route->PositionAtDistance(distanceReached), kProgressMarkerRadius);
  engine::Gizmos::SetColor(engine::Color::yellow());
  engine::Gizmos::DrawLine(target->position(), target->position() + target->forward());
}

}  // namespace samples
