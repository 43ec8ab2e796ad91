#pragma once
// A mesh as whole arrays, one per channel, for the mesh effects that want them rather than a vertex helper.
#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/vector.h"

namespace engine {

class Mesh {
 public:
  std::vector<Vector3> vertices;
  std::vector<Color32> colors32;
  std::vector<Vector4> uv0, uv1, uv2, uv3;
  std::vector<Vector3> normals;
  std::vector<Vector4> tangents;
  /// Three indices a triangle, counting from the first vertex.
  std::vector<uint32_t> triangles;

  int vertexCount() const { return static_cast<int>(vertices.size()); }
  /// Empties every channel, keeping the memory.
  void Clear();
};

}  // namespace engine
