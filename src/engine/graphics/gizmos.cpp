/*
 * Gathers debug lines from behaviours and turns them into screen-space quads. One shared state
 * holds the switch, the current colour and the lines. Collect must run first in a frame, since it
 * empties the list and lets behaviours refill it; AddLines then reads the same list once per
 * camera without changing it.
 */
#include "engine/graphics/gizmos.h"

#include <cmath>
#include <numbers>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_batch.h"

namespace engine {

namespace {
constexpr float kHalfWidth = 1.5f;  ///< Design pixels either side of a line.

struct State {
  bool shown = false;
  Color color = Color::white();
  std::vector<Gizmos::Line> lines;
};
State& S() {
  static State state;
  return state;
}

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

bool Gizmos::shown() { return S().shown; }
void Gizmos::SetShown(bool shown) {
  S().shown = shown;
  // Hiding empties the list at once, so AddLines has nothing left to draw even before the next
  // Collect.
  if (!shown) S().lines.clear();
}
Color Gizmos::color() { return S().color; }
void Gizmos::SetColor(Color color) { S().color = color; }

void Gizmos::DrawLine(Vector3 from, Vector3 to) {
  // Non-finite ends are dropped here, which keeps NaN and infinity out of the clipping and
  // normalising in AddLines.
  if (!S().shown || !Finite(from) || !Finite(to)) return;
  S().lines.push_back({from, to, S().color});
}

void Gizmos::DrawWireSphere(Vector3 center, float radius) {
  if (!S().shown || !std::isfinite(radius)) return;
  const float step = 2 * std::numbers::pi_v<float> / kSphereSegments;
  for (int axis = 0; axis < 3; ++axis) {
    auto point = [&](int i) {
      const float c = std::cos(step * static_cast<float>(i)) * radius,
                  s = std::sin(step * static_cast<float>(i)) * radius;
      if (axis == 0) return center + Vector3(0, c, s);
      if (axis == 1) return center + Vector3(c, 0, s);
      return center + Vector3(c, s, 0);
    };
    // The last segment ends at point(32), a full turn, which closes the circle.
    for (int i = 0; i < kSphereSegments; ++i) DrawLine(point(i), point(i + 1));
  }
}

void Gizmos::Collect() {
  S().lines.clear();
  if (!S().shown) return;
  World::Get().ForEachActiveObject([](GameObject& object) {
    for (const auto& component : object.components()) {
      auto* behaviour = dynamic_cast<Behaviour*>(component.get());
      if (behaviour == nullptr || !behaviour->isActiveAndEnabled()) continue;
      // Reset per behaviour, so a colour set by one does not leak into the next.
      S().color = Color::white();
      World::Guard(*behaviour, [&] { behaviour->OnDrawGizmos(); });
    }
    return true;
  });
  S().color = Color::white();
}

const std::vector<Gizmos::Line>& Gizmos::lines() { return S().lines; }

void Gizmos::AddLines(const Camera& camera, SpriteBatch& batch) {
  const Vector3 eye = camera.transform().position();
  const Vector3 forward = camera.transform().forward();
  const float near = camera.nearClipPlane;
  for (const Line& line : S().lines) {
    Vector3 a = line.from, b = line.to;
    // Cut the part behind the near plane, so that the rest projects sensibly.
    const float da = Vector3::Dot(a - eye, forward) - near, db = Vector3::Dot(b - eye, forward) - near;
    // At most one end is behind the plane after this, so only one of the two cuts below can run.
    if (da < 0 && db < 0) continue;
    // With da = -1 and db = 3 the factor is 0.25, which moves the end a quarter of the way, onto
    // the plane.
    if (da < 0) a = a + (b - a) * (da / (da - db));
    if (db < 0) b = b + (a - b) * (db / (db - da));
    const Vector3 sa = camera.WorldToScreenPoint(a), sb = camera.WorldToScreenPoint(b);
    // The screen direction turned by a quarter: a line from (0, 0) to (10, 0) gives (0, 10), then
    // (0, 1.5) once scaled, so the quad is 3 pixels high.
    Vector2 across(sa.y - sb.y, sb.x - sa.x);
    // A line seen end on covers a single point and has no direction to normalise.
    if (across.sqrMagnitude() == 0) continue;
    across = across.normalized() * kHalfWidth;
    const Vector3 side(across.x, across.y, 0);
    const Vector3 pa(sa.x, sa.y, 0), pb(sb.x, sb.y, 0);
    const Color32 c = line.color;
    batch.AddQuad({Vertex2D{pa - side, {}, c}, Vertex2D{pa + side, {}, c}, Vertex2D{pb + side, {}, c},
                   Vertex2D{pb - side, {}, c}},
                  DrawState{});
  }
}

}  // namespace engine
