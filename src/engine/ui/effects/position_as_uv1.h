#pragma once
#include "engine/ui/effects/base_mesh_effect.h"

namespace engine::ui {

/// Writes each vertex's local position into its second texture coordinates, for materials that want it.
class PositionAsUV1 : public BaseMeshEffect {
 public:
  void ModifyMesh(VertexHelper& vh) override;
  using BaseMeshEffect::ModifyMesh;
};

}  // namespace engine::ui
