#pragma once
// Builds a graphic's mesh: vertices with all their channels and 32-bit triangle indices. A graphic fills one in
// OnPopulateMesh and its mesh effects change it, in component order.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/ui/ui_vertex.h"

namespace engine {
class Mesh;
}  // namespace engine

namespace engine::ui {

class VertexHelper {
 public:
  VertexHelper() = default;
  /// Starts from the contents of a mesh.
  explicit VertexHelper(const Mesh& mesh) { SetFrom(mesh); }

  /// Empties the helper and keeps its memory.
  void Clear();
  int currentVertCount() const { return static_cast<int>(positions_.size()); }
  int currentIndexCount() const { return static_cast<int>(indices_.size()); }

  /// Reads vertex `i` into `vertex`; an index out of range leaves it unchanged.
  void PopulateUIVertex(UIVertex& vertex, int i) const;
  /// Replaces vertex `i`; an index out of range is ignored.
  void SetUIVertex(const UIVertex& vertex, int i);

  void AddVert(Vector3 position, Color32 color, Vector4 uv0, Vector4 uv1, Vector4 uv2, Vector4 uv3, Vector3 normal,
               Vector4 tangent);
  void AddVert(Vector3 position, Color32 color, Vector4 uv0, Vector4 uv1, Vector3 normal, Vector4 tangent);
  void AddVert(Vector3 position, Color32 color, Vector2 uv0);
  void AddVert(const UIVertex& vertex);
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
  /// Four corners going round the quad, as triangles (0, 1, 2) and (2, 3, 0).
  void AddUIVertexQuad(std::span<const UIVertex, 4> quad);
  void AddUIVertexQuad(const std::array<UIVertex, 4>& quad) { AddUIVertexQuad(std::span<const UIVertex, 4>(quad)); }
  /// Three vertices a triangle, none shared.
  void AddUIVertexTriangleStream(std::span<const UIVertex> vertices);
  /// The mesh as a triangle list: three vertices for each triangle, in index order.
  void GetUIVertexStream(std::vector<UIVertex>& stream) const;

  /// Positions, first texture coordinates, colours and triangles; the other channels stay in the helper.
  void FillMesh(Mesh& mesh) const;
  /// Takes the mesh's channels back; vertices keep their other channels where the count did not change.
  void SetFrom(const Mesh& mesh);

  std::span<const Vector3> positions() const { return positions_; }
  std::span<const Color32> colors() const { return colors_; }
  std::span<const Vector4> uv0() const { return uv0_; }
  std::span<const uint32_t> indices() const { return indices_; }

 private:
  std::vector<Vector3> positions_;
  std::vector<Color32> colors_;
  std::vector<Vector4> uv0_, uv1_, uv2_, uv3_;
  std::vector<Vector3> normals_;
  std::vector<Vector4> tangents_;
  std::vector<uint32_t> indices_;
};

}  // namespace engine::ui
