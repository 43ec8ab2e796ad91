#pragma once
// A simple mesh: positions with optional texture coordinates and colours, and triangles as index triples.
#include <cstdint>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/color.h"
#include "engine/core/rect.h"

namespace engine {

class Mesh final : public Asset {
 public:
  Mesh() = default;

  std::vector<Vector3> vertices;
  std::vector<Vector2> uv;          ///< One for each vertex, or empty for (0, 0).
  std::vector<Color32> colors;      ///< One for each vertex, or empty for white.
  std::vector<uint32_t> triangles;  ///< Three indices into vertices for each triangle.

  void Clear();
  /// The local box around the vertices, as last computed by RecalculateBounds.
  Bounds bounds() const { return bounds_; }
  void RecalculateBounds();

 private:
  Bounds bounds_;
};

}  // namespace engine
