#include "engine/graphics/mesh_renderer.h"

#include "engine/core/game_object.h"
#include "engine/graphics/sprite_batch.h"

namespace engine {

void MeshFilter::Describe(TypeInfo<MeshFilter>& type) { type.Field("mesh", &MeshFilter::mesh); }

void MeshRenderer::Describe(TypeInfo<MeshRenderer>& type) { type.Base<Renderer>(); }

const Mesh* MeshRenderer::DrawnMesh() const {
  const MeshFilter* filter = GetComponent<MeshFilter>();
  const Mesh* mesh = filter != nullptr ? filter->mesh.Get() : nullptr;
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
  const bool hasUv = mesh->uv.size() == mesh->vertices.size();
  const bool hasColors = mesh->colors.size() == mesh->vertices.size();
  for (size_t i = 0; i < vertices_.size(); ++i) {
    vertices_[i] = {context.localToWorld.MultiplyPoint3x4(mesh->vertices[i]), hasUv ? mesh->uv[i] : Vector2(),
                    hasColors ? mesh->colors[i] : Color32(255, 255, 255, 255)};
  }
  context.batch.AddMesh(vertices_, mesh->triangles, context.state);
}

}  // namespace engine
