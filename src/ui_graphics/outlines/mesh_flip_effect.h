#pragma once
// Mirrors its graphic horizontally, vertically or both about the centre of its rect. It flips at every rebuild,
// active or not.
#include "engine/ui/effects/base_mesh_effect.h"

namespace ui_graphics {

class MeshFlipEffect : public engine::ui::BaseMeshEffect {
 public:
  static void Describe(engine::TypeInfo<MeshFlipEffect>& type);

  void ModifyMesh(engine::ui::VertexHelper& vh) override;
  using BaseMeshEffect::ModifyMesh;

  // Setting these asks for no rebuild: the next one shows them.
  bool flipHorizontal = false;
  bool flipVertical = false;
};

}  // namespace ui_graphics
