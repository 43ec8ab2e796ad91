/*
 * Builds a camera-facing strip of triangles from a list of points. Draw brings the points to world
 * space, measures the length along them, sets two vertices at each point and hands the mesh to the
 * context's batch. DrawBounds uses the same conversion and pads the box for the longest mitre, so
 * it covers what Draw emits.
 */
#include "engine/graphics/line_renderer.h"

#include <fmt/format.h>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_batch.h"

namespace engine {

void LineRenderer::Describe(TypeInfo<LineRenderer>& type) {
  type.Base<Renderer>()
      .Field("positions", &LineRenderer::positions)
      .Field("useWorldSpace", &LineRenderer::useWorldSpace)
      .Field("loop", &LineRenderer::loop)
      .Field("startWidth", &LineRenderer::startWidth)
      .Field("endWidth", &LineRenderer::endWidth)
      .Field("startColor", &LineRenderer::startColor)
      .Field("endColor", &LineRenderer::endColor);
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount())
    throw IndexOutOfRangeError(fmt::format("The line has no position {} (it has {})", index, positionCount()));
  return positions[static_cast<size_t>(index)];
}

// Replaces an existing point only; the list grows through `positions` itself.
void LineRenderer::SetPosition(int index, Vector3 position) {
  if (index < 0 || index >= positionCount())
    throw IndexOutOfRangeError(fmt::format("The line has no position {} (it has {})", index, positionCount()));
  positions[static_cast<size_t>(index)] = position;
}

void LineRenderer::WorldPoints(const Matrix4x4& localToWorld, std::vector<Vector3>& out) const {
  out.clear();
  for (const Vector3& p : positions) out.push_back(useWorldSpace ? p : localToWorld.MultiplyPoint3x4(p));
}

std::optional<Bounds> LineRenderer::DrawBounds(const Matrix4x4& localToWorld) const {
  if (positions.size() < 2) return std::nullopt;
  std::vector<Vector3> points;
  WorldPoints(localToWorld, points);
  // Starts at the first point, so the world origin isn't pulled into the box.
  Bounds box(points[0], Vector3::zero());
  for (const Vector3& p : points) box.Encapsulate(p);
  // A mitred join reaches out at most the limit times half the widest width.
  float reach = Mathf::Max(Mathf::Abs(startWidth), Mathf::Abs(endWidth)) * 0.5f * kMiterLimit;
  // With both widths at 0.1 the reach is 0.1 * 0.5 * 2 = 0.1 on every side.
  box.extents = box.extents + Vector3(reach, reach, reach);
  return box;
}

void LineRenderer::Draw(const RenderContext& context) {
  WorldPoints(context.localToWorld, points_);
  const size_t n = points_.size();
  if (n < 2) return;
  // Two points can't close: the way back would retrace the same segment.
  const bool closed = loop && n > 2;
  const Vector3 view = context.camera.transform().forward();
  // Lengths along the line, for the width and colour at each point.
  std::vector<float> along(n, 0.0f);
  for (size_t i = 1; i < n; ++i) along[i] = along[i - 1] + Vector3::Distance(points_[i - 1], points_[i]);
  const float total = along[n - 1] + (closed ? Vector3::Distance(points_[n - 1], points_[0]) : 0.0f);

  vertices_.clear();
  indices_.clear();
  auto side = [&](Vector3 direction) { return Vector3::Cross(direction, view).normalized(); };
  const size_t count = closed ? n + 1 : n;  // a closed line repeats its first point at the end
  for (size_t k = 0; k < count; ++k) {
    size_t i = k % n;
    Vector3 p = points_[i];
    // An open end has one neighbour; the missing direction stays zero, so `in + out` is just the
    // segment's own.
    bool hasPrev = k > 0 || closed, hasNext = k + 1 < count || closed;
    Vector3 in = hasPrev ? (p - points_[(i + n - 1) % n]).normalized() : Vector3::zero();
    Vector3 out = hasNext ? (points_[(i + 1) % n] - p).normalized() : Vector3::zero();
    Vector3 normal = side(in + out);
    // The sum vanishes where the line doubles straight back, so one segment's side is used
    // instead.
    if (normal.sqrMagnitude() == 0) normal = side(out.sqrMagnitude() > 0 ? out : in);
    // Mitre: keep the strip's edges parallel to each segment.
    float cosine = Vector3::Dot(normal, side(out.sqrMagnitude() > 0 ? out : in));
    // A right-angle turn seen face on has cosine 0.707 and stretch 1.41; from cosine 0.5 down the
    // stretch stays at 2.
    float stretch = cosine > 1.0f / kMiterLimit ? 1.0f / cosine : kMiterLimit;
    // The repeated point needs t = 1, as along[0] would give 0. A closed unit square runs 0, 0.25,
    // 0.5, 0.75, 1.
    float t = total > 0 ? (k == n ? 1.0f : along[i] / total) : 0.0f;
    float half = Mathf::Lerp(startWidth, endWidth, t) * 0.5f * stretch;
    Color32 colour = Color::Lerp(startColor, endColor, t);
    vertices_.push_back({p + normal * half, {t, 1}, colour});
    vertices_.push_back({p - normal * half, {t, 0}, colour});
    if (k > 0) {
      auto b = static_cast<uint32_t>(2 * k);
      // Even vertices lie on the +normal edge, odd ones on the other. For k = 1 the triangles are
      // 0, 1, 3 and 3, 2, 0.
      indices_.insert(indices_.end(), {b - 2, b - 1, b + 1, b + 1, b, b - 2});
    }
  }
  context.batch.AddMesh(vertices_, indices_, context.state);
}

}  // namespace engine
