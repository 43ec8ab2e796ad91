#pragma once
// A closed loop through an ordered list of waypoints, sampled by distance along it: as straight segments or as a
// smooth Catmull-Rom curve through the waypoints. The waypoints' positions are cached when the route wakes and
// each time its gizmos are drawn; moving them in between changes nothing.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/field_codec.h"
#include "engine/core/transform.h"

namespace samples {

class WaypointRoute final : public engine::Behaviour {
 public:
  struct RouteSample {
    engine::Vector3 point;
    engine::Vector3 heading;  ///< A unit vector along the route.
  };
  /// The waypoints, in route order, as scene data gives them.
  struct PointSet {
    static void Describe(engine::RecordInfo<PointSet>& record) { record.Field("transforms", &PointSet::transforms); }
    engine::Ref<WaypointRoute> owner;  ///< Set when the route's gizmos are drawn.
    std::vector<engine::Ref<engine::Transform>> transforms;
  };

  static void Describe(engine::TypeInfo<WaypointRoute>& type);

  float LoopLength() const { return loopLength; }
  const std::vector<engine::Ref<engine::Transform>>& WaypointTransforms() const { return waypointSet.transforms; }

  void Awake() override;
  void OnDrawGizmos() override { DrawRouteGizmos(false); }

  /// The point `dist` along the loop; any distance, negative ones too, wraps round it. A route of no length gives
  /// its first waypoint. Throws NullReferenceError while fewer than two waypoints are cached.
  engine::Vector3 PositionAtDistance(float dist);
  RouteSample SampleRoutePoint(float dist);
  static engine::Vector3 CatmullRom(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3,
                                    float i);
  /// Caches the waypoints' positions and the distance along the loop at each.
  void BuildCache();
  /// Draws the route, brighter when `selected`, and caches it afresh.
  void DrawRouteGizmos(bool selected);

  PointSet waypointSet;
  bool useCurve = true;
  int pointCount = 0;
  std::vector<engine::Vector3> loopPoints;  ///< pointCount + 1 entries, the last repeating the first.
  std::vector<float> loopDistances;         ///< pointCount + 1 entries; the last is the loop's length.
  float gizmoSubsteps = 100;                ///< Line pieces of the smooth route's gizmo; fewer than 1 count as 1.

 private:
  float loopLength = 0;  ///< Filled in at the first query or gizmo drawing that finds a length.
};

}  // namespace samples
