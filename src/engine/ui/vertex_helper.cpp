/*
 * Collects the vertices and triangle indices of a UI mesh so that effects can read and rewrite
 * them before they go to a Mesh. Each vertex channel has its own array, and the arrays must stay
 * equally long because one index addresses them all. The vertex adders end in the full AddVert,
 * which keeps that rule, and triangles refer to vertices by their position in the arrays.
 */
#include "engine/ui/vertex_helper.h"

#include "engine/graphics/mesh.h"

namespace engine::ui {

void VertexHelper::Clear() {
  positions_.clear();
  colors_.clear();
  uv0_.clear();
  uv1_.clear();
  uv2_.clear();
  uv3_.clear();
  normals_.clear();
  tangents_.clear();
  indices_.clear();
}

void VertexHelper::PopulateUIVertex(UIVertex& v, int i) const {
  // An index out of range leaves `v` as the caller passed it.
  if (i < 0 || i >= currentVertCount()) return;
  const auto k = static_cast<size_t>(i);
  v.position = positions_[k];
  v.color = colors_[k];
  v.uv0 = uv0_[k];
  v.uv1 = uv1_[k];
  v.uv2 = uv2_[k];
  v.uv3 = uv3_[k];
  v.normal = normals_[k];
  v.tangent = tangents_[k];
}

void VertexHelper::SetUIVertex(const UIVertex& v, int i) {
  // This only overwrites existing vertices; it never grows the arrays.
  if (i < 0 || i >= currentVertCount()) return;
  const auto k = static_cast<size_t>(i);
  positions_[k] = v.position;
  colors_[k] = v.color;
  uv0_[k] = v.uv0;
  uv1_[k] = v.uv1;
  uv2_[k] = v.uv2;
  uv3_[k] = v.uv3;
  normals_[k] = v.normal;
  tangents_[k] = v.tangent;
}

// The one place that appends vertices singly: a new channel must be pushed here, and also handled
// in Clear and SetFrom.
void VertexHelper::AddVert(Vector3 position, Color32 color, Vector4 uv0, Vector4 uv1, Vector4 uv2, Vector4 uv3,
                           Vector3 normal, Vector4 tangent) {
  positions_.push_back(position);
  colors_.push_back(color);
  uv0_.push_back(uv0);
  uv1_.push_back(uv1);
  uv2_.push_back(uv2);
  uv3_.push_back(uv3);
  normals_.push_back(normal);
  tangents_.push_back(tangent);
}

void VertexHelper::AddVert(Vector3 position, Color32 color, Vector4 uv0, Vector4 uv1, Vector3 normal, Vector4 tangent) {
  AddVert(position, color, uv0, uv1, Vector4(), Vector4(), normal, tangent);
}

void VertexHelper::AddVert(Vector3 position, Color32 color, Vector2 uv0) {
  // A default vertex supplies the normal (0, 0, -1) and tangent (1, 0, 0, -1), so these defaults
  // live in UIVertex alone.
  const UIVertex base;
  AddVert(position, color, Vector4(uv0.x, uv0.y, 0, 0), Vector4(), Vector4(), Vector4(), base.normal, base.tangent);
}

void VertexHelper::AddVert(const UIVertex& v) {
  AddVert(v.position, v.color, v.uv0, v.uv1, v.uv2, v.uv3, v.normal, v.tangent);
}

// Indices are stored unchecked, so a triangle may be added before its vertices.
void VertexHelper::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  indices_.push_back(a);
  indices_.push_back(b);
  indices_.push_back(c);
}

void VertexHelper::AddUIVertexQuad(std::span<const UIVertex, 4> quad) {
  // Taken before the vertices are added, so that the indices point at the new ones. With 8
  // vertices present, the triangles are 8, 9, 10 and 10, 11, 8, sharing a diagonal.
  const auto start = static_cast<uint32_t>(positions_.size());
  for (const UIVertex& v : quad) AddVert(v);
  AddTriangle(start, start + 1, start + 2);
  AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::AddUIVertexTriangleStream(std::span<const UIVertex> vertices) {
  const auto start = static_cast<uint32_t>(positions_.size());
  for (const UIVertex& v : vertices) AddVert(v);
  // Only whole triangles get indices. Of 7 vertices all are stored, but the last one is left
  // without an index.
  const size_t whole = vertices.size() - vertices.size() % 3;
  for (size_t i = 0; i < whole; ++i) indices_.push_back(start + static_cast<uint32_t>(i));
}

// Writes one vertex per index, so shared corners are repeated: a quad's 4 vertices and 6 indices
// give 6 stream entries. `stream` loses its earlier contents.
void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
  stream.clear();
  stream.reserve(indices_.size());
  const int count = currentVertCount();
  for (uint32_t index : indices_) {
    UIVertex v;
    // An index past the last vertex yields a default vertex, which keeps the stream's length equal
    // to the index count and its triangles aligned.
    if (static_cast<int64_t>(index) < count) PopulateUIVertex(v, static_cast<int>(index));
    stream.push_back(v);
  }
}

void VertexHelper::FillMesh(Mesh& mesh) const {
  mesh.vertices = positions_;
  mesh.colors = colors_;
  mesh.uv.resize(uv0_.size());
  // The mesh receives only the x and y of uv0; normals, tangents and the other uv channels stay in
  // this helper.
  for (size_t i = 0; i < uv0_.size(); ++i) mesh.uv[i] = Vector2(uv0_[i].x, uv0_[i].y);
  mesh.triangles = indices_;
}

void VertexHelper::SetFrom(const Mesh& mesh) {
  const size_t n = mesh.vertices.size();
  // With an unchanged vertex count, the channels that FillMesh does not write survive a round trip
  // through a Mesh. A different count resets them, because old values could no longer be matched
  // to vertices.
  if (n != positions_.size()) {
    const UIVertex base;
    positions_.assign(n, Vector3());
    colors_.assign(n, base.color);
    uv0_.assign(n, Vector4());
    uv1_.assign(n, Vector4());
    uv2_.assign(n, Vector4());
    uv3_.assign(n, Vector4());
    normals_.assign(n, base.normal);
    tangents_.assign(n, base.tangent);
  }
  for (size_t i = 0; i < n; ++i) {
    positions_[i] = mesh.vertices[i];
    // A mesh may carry fewer colours or uvs than vertices; the missing ones become white and
    // default uvs.
    colors_[i] = i < mesh.colors.size() ? mesh.colors[i] : Color32(255, 255, 255, 255);
    const Vector2 uv = i < mesh.uv.size() ? mesh.uv[i] : Vector2();
    uv0_[i].x = uv.x;
    uv0_[i].y = uv.y;
  }
  indices_ = mesh.triangles;
}

}  // namespace engine::ui
