/*
 * Records timestamped positions of a moving object and draws them as a ribbon. StepAll runs Step
 * on the enabled trails, which drops expired points and appends the current position; DrawBounds
 * and Draw then rebuild the strip through Strip, so the tail and head follow the clock and the
 * object even when no point was added. Points stay ordered by birth time, and FirstAlive relies on
 * that order to split expired points from live ones.
 */
#include "engine/animation/trail_renderer.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/enabled_list.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_batch.h"

namespace engine {

namespace {
EnabledList<TrailRenderer>& Enabled() {
  static EnabledList<TrailRenderer> enabled;
  return enabled;
}
}  // namespace

void TrailRenderer::Describe(TypeInfo<TrailRenderer>& type) {
  type.Base<Renderer>()
      .Field("time", &TrailRenderer::time)
      .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
      .Field("widthMultiplier", &TrailRenderer::widthMultiplier)
      .Field("widthCurve", &TrailRenderer::widthCurve)
      .Field("colorGradient", &TrailRenderer::colorGradient)
      .Field("emitting", &TrailRenderer::emitting)
      .Field("autodestruct", &TrailRenderer::autodestruct)
      .Method("Clear", &TrailRenderer::Clear);
}

// Stops at the first live point, so points must be oldest first. A point whose age equals time
// already counts as expired.
size_t TrailRenderer::FirstAlive(double now) const {
  size_t i = 0;
  while (i < points_.size() && now - points_[i].born >= time) ++i;
  return i;
}

int TrailRenderer::positionCount() const { return static_cast<int>(points_.size() - FirstAlive(Time::timeAsDouble())); }

Vector3 TrailRenderer::GetPosition(int index) const {
  const size_t first = FirstAlive(Time::timeAsDouble());
  // Indices count from the first live point, so an expired point still held for the tail can't be
  // reached. The negative test must precede the cast to size_t.
  if (index < 0 || static_cast<size_t>(index) >= points_.size() - first)
    throw IndexOutOfRangeError(fmt::format("the trail has no position {} (it has {})", index, points_.size() - first));
  return points_[first + static_cast<size_t>(index)].position;
}

void TrailRenderer::AddPosition(Vector3 position) {
  points_.push_back({position, Time::timeAsDouble()});
  hadPoints_ = true;
}

// Resetting hadPoints_ keeps autodestruct from taking a cleared trail for one that has run out.
void TrailRenderer::Clear() {
  points_.clear();
  hadPoints_ = false;
}

void TrailRenderer::Step() {
  const double now = Time::timeAsDouble();
  const size_t first = FirstAlive(now);
  // One expired point stays because Strip interpolates the tail's end from it: with first = 3, two
  // go and the third becomes index 0.
  if (first > 1) points_.erase(points_.begin(), points_.begin() + static_cast<std::ptrdiff_t>(first - 1));
  if (first == points_.size() && !points_.empty() && now - points_.back().born >= time) points_.clear();
  if (emitting) {
    const Vector3 here = drawMatrix().GetPosition();
    // FirstAlive is counted again because the erase shifted the indices. With no live point left,
    // a new one is added whatever the distance.
    if (points_.empty() || FirstAlive(now) == points_.size() ||
        Vector3::Distance(points_.back().position, here) >= minVertexDistance)
      AddPosition(here);
  }
  // Emitting always leaves a point behind, so this can fire only while emitting is off. hadPoints_
  // spares a trail that has not started yet.
  if (autodestruct && hadPoints_ && points_.empty()) Destroy(gameObject());
}

void TrailRenderer::Strip(Vector3 head, double now, std::vector<Vector3>& points, std::vector<float>& ages) const {
  points.clear();
  ages.clear();
  const size_t first = FirstAlive(now);
  // Keeps the age division finite when time is 0.
  const float life = time > 0 ? time : 1e-6f;
  auto add = [&](Vector3 p, double age) {
    points.push_back(p);
    ages.push_back(Mathf::Clamp01(static_cast<float>(age / life)));
  };
  if (first > 0 && first < points_.size()) {
    // The tail ends where a point's age is exactly `time`, between the last expired point and the next.
    const Point& gone = points_[first - 1];
    const Point& kept = points_[first];
    const double span = kept.born - gone.born;
    // With time 5, now 10 and births at 4 and 6, f is (10 - 5 - 4) / 2 = 0.5, halfway between the
    // two points.
    const double f = span > 0 ? (now - time - gone.born) / span : 1.0;
    add(Vector3::LerpUnclamped(gone.position, kept.position, static_cast<float>(f)), time);
  }
  for (size_t i = first; i < points_.size(); ++i) add(points_[i].position, now - points_[i].born);
  // The head is skipped when it coincides with the newest point, which would add a segment of no
  // length.
  if (emitting && (points.empty() || Vector3::Distance(points.back(), head) > 0)) add(head, 0);
}

std::optional<Bounds> TrailRenderer::DrawBounds(const Matrix4x4& localToWorld) const {
  std::vector<Vector3> points;
  std::vector<float> ages;
  Strip(localToWorld.GetPosition(), Time::timeAsDouble(), points, ages);
  if (points.size() < 2) return std::nullopt;
  float widest = 0;
  for (const Keyframe& k : widthCurve.keys()) widest = std::max(widest, std::fabs(k.value));
  const float reach = widest * std::fabs(widthMultiplier) * 0.5f;
  Bounds box(points[0], Vector3::zero());
  for (const Vector3& p : points) box.Encapsulate(p);
  // The points lie on the ribbon's centre line, so the box grows by half a width.
  box.extents = box.extents + Vector3(reach, reach, reach);
  return box;
}

void TrailRenderer::Draw(const RenderContext& context) {
  Strip(context.localToWorld.GetPosition(), Time::timeAsDouble(), stripPoints_, stripAges_);
  const size_t n = stripPoints_.size();
  if (n < 2) return;
  const Vector3 view = context.camera.transform().forward();
  vertices_.clear();
  indices_.clear();
  Vector3 side = Vector3::zero();
  for (size_t i = 0; i < n; ++i) {
    const Vector3 p = stripPoints_[i];
    // Uses the neighbours on both sides, so the ribbon bends evenly at a joint; the two ends use
    // their single neighbour.
    const Vector3 direction = stripPoints_[std::min(i + 1, n - 1)] - stripPoints_[i > 0 ? i - 1 : 0];
    const Vector3 normal = Vector3::Cross(direction, view);
    if (normal.sqrMagnitude() > 0) side = normal.normalized();  // a point on top of its neighbours keeps the last side
    const float t = stripAges_[i];
    const float half = widthCurve.Evaluate(t) * widthMultiplier * 0.5f;
    const Color32 colour = colorGradient.Evaluate(t);
    vertices_.push_back({p + side * half, {t, 1}, colour});
    vertices_.push_back({p - side * half, {t, 0}, colour});
    if (i > 0) {
      const auto b = static_cast<uint32_t>(2 * i);
      // Each point adds two vertices, so a segment joins the previous pair to this one: i = 1
      // gives triangles 0, 1, 3 and 3, 2, 0.
      indices_.insert(indices_.end(), {b - 2, b - 1, b + 1, b + 1, b, b - 2});
    }
  }
  context.batch.AddMesh(vertices_, indices_, context.state);
}

void TrailRenderer::OnEnable() { Enabled().Add(this); }
void TrailRenderer::OnDisable() { Enabled().Remove(this); }
void TrailRenderer::OnDestroy() { Enabled().Remove(this); }

void TrailRenderer::StepAll() {
  Enabled().ForEach([](TrailRenderer& t) { World::Guard(t, [&t] { t.Step(); }); });
}

}  // namespace engine
