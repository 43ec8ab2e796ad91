/*
 * Turns a distance along the loop into a position by finding the cached waypoints on either side
 * and blending between them. Awake and DrawRouteGizmos fill the cache through BuildCache and set
 * pointCount themselves; PositionAtDistance reads both, and SampleRoutePoint calls it twice to get
 * a heading as well. The loop's length is taken from the cache's last entry, so queries depend on
 * the cache having been built first.
 */
#include "samples/routes/waypoint_route.h"

#include <algorithm>
#include <cmath>

#include "engine/core/mathf.h"
#include "engine/graphics/gizmos.h"

namespace samples {

using engine::Vector3;

namespace {
/// Ahead of a point, for the route's heading there.
constexpr float kHeadingProbe = 0.1f;
/// Along the smooth gizmo, each piece ends this far past its step.
constexpr float kGizmoLead = 1;
/// More pieces than this draw no differently and only cost time.
constexpr float kMostGizmoPieces = 100000;
const engine::Color kFaintYellow{1, 1, 0, 0.5f};
}  // namespace

void WaypointRoute::Describe(engine::TypeInfo<WaypointRoute>& type) {
  type.Field("waypointSet", &WaypointRoute::waypointSet)
      .Field("useCurve", &WaypointRoute::useCurve)
      .Field("gizmoSubsteps", &WaypointRoute::gizmoSubsteps);
}

void WaypointRoute::Awake() {
  // With fewer than two waypoints the cache stays empty, which is what makes PositionAtDistance
  // throw.
  if (waypointSet.transforms.size() > 1) BuildCache();
  pointCount = static_cast<int>(waypointSet.transforms.size());
}

// Needs at least one waypoint, as the indices are taken modulo the count. Four corners of a square
// with sides of 10 give the distances 0, 10, 20, 30, 40, the fifth point being the first again. It
// leaves loopLength and pointCount to its callers.
void WaypointRoute::BuildCache() {
  const size_t n = waypointSet.transforms.size();
  loopPoints.assign(n + 1, Vector3::zero());
  loopDistances.assign(n + 1, 0.0f);
  float accumulated = 0;
  for (size_t i = 0; i <= n; ++i) {
    const engine::Transform* a = waypointSet.transforms[i % n].Get();
    const engine::Transform* b = waypointSet.transforms[(i + 1) % n].Get();
    if (a == nullptr || b == nullptr) continue;
    loopPoints[i] = a->position();
    loopDistances[i] = accumulated;
    accumulated += (a->position() - b->position()).magnitude();
  }
}

Vector3 WaypointRoute::PositionAtDistance(float dist) {
  if (loopDistances.empty() || pointCount < 1)
    throw engine::NullReferenceError("WaypointRoute: the route needs at least two waypoints");
  // Fetched on first use, so LoopLength() gives 0 until a query or a gizmo drawing has run.
  if (loopLength == 0) loopLength = loopDistances.back();
  // With no length there is nothing to run along: every distance is the start.
  if (!(loopLength > 0) || !std::isfinite(loopLength) || !std::isfinite(dist)) return loopPoints[0];
  // On a loop of 40, a distance of 45 becomes 5 and -5 becomes 35.
  dist = engine::Mathf::Repeat(dist, loopLength);
  // Stops at the first cached distance not below dist. On that square, 25 gives k = 3 and p1 = 2,
  // with i = 0.5 between 20 and 30.
  size_t k = 0;
  while (k + 1 < loopDistances.size() && loopDistances[k] < dist) ++k;
  const auto count = static_cast<size_t>(pointCount);
  // The count is added before subtracting so that the unsigned index can't drop below zero. At
  // distance 0, k is 0, p1 is the last waypoint and i comes out as 1, which lands on waypoint 0.
  const size_t p1 = (count + k - 1) % count;
  const float i = engine::Mathf::InverseLerp(loopDistances[p1], loopDistances[k], dist);
  if (!useCurve) return Vector3::Lerp(loopPoints[p1], loopPoints[k], i);
  // Four neighbours are needed, wrapped so that the curve runs on through the seam: with 4
  // waypoints and k = 4 they are 2, 3, 0 and 1.
  const size_t p0 = (count + k - 2) % count, p2 = k % count, p3 = (k + 1) % count;
  return CatmullRom(loopPoints[p0], loopPoints[p1], loopPoints[p2], loopPoints[p3], i);
}

WaypointRoute::RouteSample WaypointRoute::SampleRoutePoint(float dist) {
  RouteSample sample;
  sample.point = PositionAtDistance(dist);
  // The heading is the direction to a point slightly further on, so it works alike for straight
  // and curved routes and across the loop's end.
  sample.heading = (PositionAtDistance(dist + kHeadingProbe) - sample.point).normalized();
  return sample;
}

// Runs from p1 at i = 0 to p2 at i = 1; p0 and p3 only shape the bend.
Vector3 WaypointRoute::CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float i) {
  return 0.5f * (2 * p1 + (p2 - p0) * i + (2 * p0 - 5 * p1 + 4 * p2 - p3) * (i * i) +
                 (-1 * p0 + 3 * p1 - 3 * p2 + p3) * (i * i * i));
}

void WaypointRoute::DrawRouteGizmos(bool selected) {
  waypointSet.owner = this;
  const auto& points = waypointSet.transforms;
  if (points.size() < 2) return;
  pointCount = static_cast<int>(points.size());
  BuildCache();
  // Set outright, because PositionAtDistance fetches the length only while it is 0 and would keep
  // the old one after waypoints have moved.
  loopLength = loopDistances.back();
  engine::Gizmos::SetColor(selected ? engine::Color::yellow() : kFaintYellow);
  if (useCurve) {
    if (points[0].Get() == nullptr) return;
    Vector3 previous = points[0]->position();
    // Counted in whole pieces, so that no number of substeps can stall the walk along the loop.
    const float substeps = gizmoSubsteps >= 1 ? std::min(gizmoSubsteps, kMostGizmoPieces) : 1.0f;
    const float step = loopLength / substeps;
    // A part piece is rounded up, so 2.5 substeps draw 3 pieces. A loop of no length draws none.
    const int pieces = step > 0 && std::isfinite(step) ? static_cast<int>(std::ceil(substeps)) : 0;
    for (int piece = 0; piece < pieces; ++piece) {
      const Vector3 next = PositionAtDistance(static_cast<float>(piece) * step + kGizmoLead);
      engine::Gizmos::DrawLine(previous, next);
      previous = next;
    }
    engine::Gizmos::DrawLine(previous, points[0]->position());
    return;
  }
  // The modulo joins the last waypoint to the first, and a segment with an end missing is left
  // out.
  for (size_t i = 0; i < points.size(); ++i) {
    const engine::Transform* a = points[i].Get();
    const engine::Transform* b = points[(i + 1) % points.size()].Get();
    if (a != nullptr && b != nullptr) engine::Gizmos::DrawLine(a->position(), b->position());
  }
}

}  // namespace samples
