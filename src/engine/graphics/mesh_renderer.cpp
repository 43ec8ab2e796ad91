/*
 * Turns a mesh into world-space, coloured vertices on the CPU and appends them to the shared
 * batch. DrawnMesh decides whether there is anything to draw, and both DrawBounds and Draw go
 * through it, so culling and drawing agree. Lighting is worked out for each vertex in Draw and
 * stored in the vertex colour. The two member vectors are scratch space, refilled by Draw and kept
 * to reuse their memory.
 */
#include "engine/graphics/mesh_renderer.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/graphics/light.h"
#include "engine/graphics/render_settings.h"
#include "engine/graphics/sprite_batch.h"

namespace engine {

void MeshFilter::Describe(TypeInfo<MeshFilter>& type) { type.Field("mesh", &MeshFilter::mesh); }

void MeshRenderer::Describe(TypeInfo<MeshRenderer>& type) { type.Base<Renderer>().Field("lit", &MeshRenderer::lit); }

const Mesh* MeshRenderer::DrawnMesh() const {
  const MeshFilter* filter = GetComponent<MeshFilter>();
  const Mesh* mesh = filter != nullptr ? filter->mesh.Get() : nullptr;
  // An empty mesh counts as none, which is what lets DrawBounds read vertices[0].
  return mesh != nullptr && !mesh->vertices.empty() && !mesh->triangles.empty() ? mesh : nullptr;
}

std::optional<Bounds> MeshRenderer::DrawBounds(const Matrix4x4& localToWorld) const {
  const Mesh* mesh = DrawnMesh();
  if (mesh == nullptr) return std::nullopt;
  // Measured afresh, so a mesh edited without RecalculateBounds is never culled by a stale box.
  Bounds local(mesh->vertices[0], Vector3::zero());
  for (const Vector3& v : mesh->vertices) local.Encapsulate(v);
  return TransformBounds(localToWorld, local.min(), local.max());
}

void MeshRenderer::Draw(const RenderContext& context) {
  const Mesh* mesh = DrawnMesh();
  if (mesh == nullptr) return;
  vertices_.resize(mesh->vertices.size());
  // An optional array counts only if its length matches the vertices exactly. With 4 vertices and
  // 3 colours, the whole mesh is drawn white.
  const bool hasUv = mesh->uv.size() == mesh->vertices.size();
  const bool hasColors = mesh->colors.size() == mesh->vertices.size();
  for (size_t i = 0; i < vertices_.size(); ++i) {
    vertices_[i] = {context.localToWorld.MultiplyPoint3x4(mesh->vertices[i]), hasUv ? mesh->uv[i] : Vector2(),
                    hasColors ? mesh->colors[i] : Color32(255, 255, 255, 255)};
  }
  DrawState state = context.state;
  if (lit) {
    const std::vector<Vector3>* normals = &mesh->normals;
    if (mesh->normals.size() != mesh->vertices.size()) {
      // The mesh is const here, so the normals are computed on a copy and the asset stays
      // unchanged. They move into normals_ because `normals` still points at them after `scratch`
      // is gone. This copying happens at every lit draw of such a mesh.
      Mesh scratch;
      scratch.vertices = mesh->vertices;
      scratch.triangles = mesh->triangles;
      scratch.RecalculateNormals();
      normals_ = std::move(scratch.normals);
      normals = &normals_;
    }
    for (size_t i = 0; i < vertices_.size(); ++i) {
      // Normalised after the transform, so the object's scale does not brighten or darken it.
      const Color light = LightFacing(context.localToWorld.MultiplyVector((*normals)[i]).normalized());
      const Color base = hasColors ? Color(mesh->colors[i]) : Color::white();
      // Several lights can add up to more than 1, so each channel is capped: 0.8 under a light of
      // 1.5 gives 1, not 1.2. Alpha is not lit.
      vertices_[i].color = Color(std::min(base.r * light.r, 1.0f), std::min(base.g * light.g, 1.0f),
                                 std::min(base.b * light.b, 1.0f), base.a);
    }
    state.depthTest = true;
  }
  context.batch.AddMesh(vertices_, mesh->triangles, state);
}

Color MeshRenderer::LightFacing(Vector3 normal) {
  Color light = RenderSettings::ambientLight();
  for (const Light* source : Light::directionalLights()) {
    // `forward` is the way the light shines, so it is negated to point back to the light. A
    // surface square to the light gets 1, one tilted by 60° gets 0.5, and one turned away gets 0
    // instead of taking light off.
    const float facing = std::max(Vector3::Dot(normal, -source->transform().forward()), 0.0f);
    light = light + source->color * (facing * source->intensity);
  }
  return light;
}

}  // namespace engine
