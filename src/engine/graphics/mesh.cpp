#include "engine/graphics/mesh.h"

namespace engine {

void Mesh::Clear() {
  vertices.clear();
  uv.clear();
  colors.clear();
  triangles.clear();
  bounds_ = {};
}

void Mesh::RecalculateBounds() {
  if (vertices.empty()) {
    bounds_ = {};
    return;
  }
  bounds_ = Bounds(vertices[0], Vector3::zero());
  for (const Vector3& v : vertices) bounds_.Encapsulate(v);
}

}  // namespace engine
