#pragma once
// A mesh drawn at its object's pose: the MeshFilter holds which mesh, the MeshRenderer draws it with its material
// (whose main texture it shows).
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

  std::optional<Bounds> DrawBounds(const Matrix4x4& localToWorld) const override;
  void Draw(const RenderContext& context) override;

 private:
  const Mesh* DrawnMesh() const;
  std::vector<Vertex2D> vertices_;
};

}  // namespace engine
