/*
 * Empties vertex channels and triangles together, so no index outlives its vertex.
 */
#include "engine/ui/mesh.h"

namespace engine {

void Mesh::Clear() {
  vertices.clear();
  colors32.clear();
  uv0.clear();
  uv1.clear();
  uv2.clear();
  uv3.clear();
  normals.clear();
  tangents.clear();
  triangles.clear();
}

}  // namespace engine
