#pragma once
// A simple mesh: positions with optional texture coordinates, colours and normals, and triangles as index triples.
// A mesh file (.mesh) names one of the built-in shapes: {"primitive": "cube"}.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/color.h"
#include "engine/core/rect.h"

namespace engine {

/// The built-in shapes, each about the origin and one unit across, with texture coordinates and flat-faced or
/// smooth normals as suits them.
enum class PrimitiveType {
  Cube = 0,
  Sphere = 1,
  Plane = 2,  ///< A square in the x-z plane, facing up.
};

class Mesh final : public Asset {
 public:
  Mesh() = default;
  /// A new mesh of a built-in shape.
  static std::unique_ptr<Mesh> Primitive(PrimitiveType type);
  /// The shape called `name` ("cube", "sphere", "plane"); false when there is none of that name.
  static bool PrimitiveNamed(std::string_view name, PrimitiveType& type);

  std::vector<Vector3> vertices;
  std::vector<Vector2> uv;          ///< One for each vertex, or empty for (0, 0).
  std::vector<Color32> colors;      ///< One for each vertex, or empty for white.
  std::vector<Vector3> normals;     ///< One for each vertex, or empty: lit drawing then finds them from the triangles.
  std::vector<uint32_t> triangles;  ///< Three indices into vertices for each triangle.

  void Clear();
  /// The local box around the vertices, as last computed by RecalculateBounds.
  Bounds bounds() const { return bounds_; }
  void RecalculateBounds();
  /// Each vertex's normal: the normalised sum of the normals of the triangles that use it, weighted by area.
  void RecalculateNormals();

 private:
  Bounds bounds_;
};

}  // namespace engine
