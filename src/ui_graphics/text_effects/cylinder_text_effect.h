#pragma once
// Wraps its graphic round a vertical cylinder: a vertex's x is taken as the length of arc from the front of the
// cylinder, whose axis is the local y axis; x = 0 lands at z = -radius, nearest the viewer.
#include "engine/core/ref.h"
#include "engine/ui/effects/base_mesh_effect.h"

namespace engine::ui {
class RectTransform;
}  // namespace engine::ui

namespace ui_graphics {

class CylinderTextEffect : public engine::ui::BaseMeshEffect {
 public:
  static void Describe(engine::TypeInfo<CylinderTextEffect>& type);

  void ModifyMesh(engine::ui::VertexHelper& vh) override;
  using BaseMeshEffect::ModifyMesh;

  /// In local units; 0 (or a radius that is not finite) leaves the mesh flat.
  float radius = 0;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Ref<engine::ui::RectTransform> rectTransform_;
};

}  // namespace ui_graphics
