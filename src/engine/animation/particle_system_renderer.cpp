/*
 * Turns the live particles of the ParticleSystem on the same object into camera-facing quads.
 * DrawBounds and Draw both go through Place, so they agree on each particle's centre and size and
 * on which ones to skip. Particle state is read from the system on every call, and without a
 * system or particles there is neither a box nor a quad.
 */
#include "engine/animation/particle_system_renderer.h"

#include <cmath>

#include "engine/animation/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_batch.h"

namespace engine {

void ParticleSystemRenderer::Describe(TypeInfo<ParticleSystemRenderer>& type) {
  type.Base<Renderer>()
      .Field("renderMode", &ParticleSystemRenderer::renderMode)
      .Field("sortMode", &ParticleSystemRenderer::sortMode)
      .Field("sprite", &ParticleSystemRenderer::sprite);
}

bool ParticleSystemRenderer::Place(const ParticleSystem& system, const Matrix4x4& localToWorld, size_t index,
                                   Placed& out) const {
  const Particle& p = system.particles()[index];
  // World-space particles already hold world positions; transforming them again would drag them
  // along with the object.
  const bool world = system.main.simulationSpace == ParticleSystemSimulationSpace::World;
  out.centre = world ? p.position : system.SimulationToWorld(localToWorld).MultiplyPoint3x4(p.position);
  const Vector3 size = p.GetCurrentSize3D(system) * system.SizeScale();
  // A negative size counts as its positive one. A zero on either axis leaves no area, so the
  // result is false and callers skip the particle.
  out.half = Vector2(std::fabs(size.x), std::fabs(size.y)) * 0.5f;
  return out.half.x > 0 && out.half.y > 0;
}

std::optional<Bounds> ParticleSystemRenderer::DrawBounds(const Matrix4x4& localToWorld) const {
  const ParticleSystem* system = GetComponent<ParticleSystem>();
  if (!system || system->particles().empty()) return std::nullopt;
  std::optional<Bounds> box;
  for (size_t i = 0; i < system->particles().size(); ++i) {
    Placed placed;
    if (!Place(*system, localToWorld, i, placed)) continue;
    // A turned quad reaches out to its corners.
    const float reach = placed.half.magnitude();
    // The box is built without a camera, so the quad may face any way and the reach applies on all
    // three axes: halves of 3 and 4 reach 5.
    const Vector3 corner(reach, reach, reach);
    if (!box) box = Bounds(placed.centre, Vector3::zero());
    box->Encapsulate(placed.centre - corner);
    box->Encapsulate(placed.centre + corner);
  }
  return box;
}

void ParticleSystemRenderer::Draw(const RenderContext& context) {
  const ParticleSystem* system = GetComponent<ParticleSystem>();
  if (!system || system->particles().empty()) return;
  DrawState state = context.state;
  Rect region(0, 0, 1, 1);
  if (const Sprite* s = sprite.Get(); s && s->texture()) {
    state.texture = s->texture().get();
    region = s->uvRect();
  }
  const Transform& eye = context.camera.transform();
  const Vector3 right = eye.right(), up = eye.up();
  const auto& particles = system->particles();
  const size_t n = particles.size();
  const bool sheet = system->textureSheetAnimation.enabled;
  for (size_t k = 0; k < n; ++k) {
    // Particles are stored oldest first, so walking backwards draws the oldest last: with n = 3
    // the order is 2, 1, 0.
    const size_t i = sortMode == ParticleSystemSortMode::OldestInFront ? n - 1 - k : k;
    Placed placed;
    if (!Place(*system, context.localToWorld, i, placed)) continue;
    const Particle& p = particles[i];
    // Rotation turns clockwise as the camera sees it.
    const float angle = -p.rotation * Mathf::Deg2Rad;
    const float c = std::cos(angle), s = std::sin(angle);
    // A rotation of 90 gives c = 0 and s = -1, so across points along -up, a clockwise quarter
    // turn.
    const Vector3 across = (right * c + up * s) * placed.half.x;
    const Vector3 along = (up * c - right * s) * placed.half.y;
    Rect uv = region;
    if (sheet) {
      const Rect tile = system->TextureSheetRect(system->TextureSheetFrame(p));
      // Tiles are fractions of the sprite's own region: region x 0.5 and width 0.5 with tile x
      // 0.25 gives 0.625.
      uv = Rect(region.x + tile.x * region.width, region.y + tile.y * region.height, tile.width * region.width,
                tile.height * region.height);
    }
    const Color32 colour = p.GetCurrentColor(*system);
    const Vector3 o = placed.centre;
    context.batch.AddQuad({Vertex2D{o - across - along, {uv.xMin(), uv.yMin()}, colour},
                           Vertex2D{o - across + along, {uv.xMin(), uv.yMax()}, colour},
                           Vertex2D{o + across + along, {uv.xMax(), uv.yMax()}, colour},
                           Vertex2D{o + across - along, {uv.xMax(), uv.yMin()}, colour}},
                          state);
  }
}

}  // namespace engine
