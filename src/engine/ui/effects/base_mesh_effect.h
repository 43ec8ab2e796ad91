#pragma once
#include "engine/ui/i_mesh_modifier.h"
#include "engine/ui/ui_behaviour.h"

namespace engine::ui {

class Graphic;

/// The base of components that change their graphic's mesh; turning one on or off rebuilds the mesh.
class BaseMeshEffect : public UIBehaviour, public IMeshModifier {
 public:
  /// The graphic on the same object, or null.
  Graphic* graphic() const;
  void ModifyMesh(VertexHelper& vh) override = 0;
  using IMeshModifier::ModifyMesh;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDidApplyAnimationProperties() override;
  /// Rebuilds the graphic's mesh (after a change of the effect's settings).
  void Refresh();
};

}  // namespace engine::ui
