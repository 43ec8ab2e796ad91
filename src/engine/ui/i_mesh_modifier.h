#pragma once

namespace engine {
class Mesh;
}  // namespace engine

namespace engine::ui {

class VertexHelper;

/// A component that changes its graphic's mesh after the graphic built it. Modifiers run in component order,
/// each through the vertex helper, or through whole arrays (a Mesh) when it asks for the mesh.
class IMeshModifier {
 public:
  virtual ~IMeshModifier() = default;
  virtual void ModifyMesh(VertexHelper& vh) = 0;
  /// Called instead of the vertex-helper form when wantsMesh() is true.
  virtual void ModifyMesh(Mesh& /*mesh*/) {}
  virtual bool wantsMesh() const { return false; }
};

}  // namespace engine::ui
