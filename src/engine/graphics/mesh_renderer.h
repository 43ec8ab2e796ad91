#pragma once
// A mesh drawn at its object's pose: the MeshFilter holds which mesh, the MeshRenderer draws it with its material
// (whose main texture it shows). A lit mesh is shaded by the ambient light and the directional lights, face by face
// as its normals say, and drawn with the depth test, so that solid 3D shapes hide what lies behind them.
#include <vector>

#include "engine/graphics/mesh.h"
#include "engine/graphics/renderer.h"

namespace engine {

class MeshFilter final : public Component {
 public:
  static void Describe(TypeInfo<MeshFilter>& type);
  Ref<Mesh> mesh;
};

class MeshRenderer final : public Renderer {
 public:
  static void Describe(TypeInfo<MeshRenderer>& type);

  bool lit = false;

  std::optional<Bounds> DrawBounds(const Matrix4x4& localToWorld) const override;
  void Draw(const RenderContext& context) override;

 private:
  const Mesh* DrawnMesh() const;
  /// The light that reaches a surface facing along the world normal `normal`.
  static Color LightFacing(Vector3 normal);

  std::vector<Vertex2D> vertices_;
  std::vector<Vector3> normals_;  ///< Found from the triangles, for a lit mesh that has none.
};

}  // namespace engine
