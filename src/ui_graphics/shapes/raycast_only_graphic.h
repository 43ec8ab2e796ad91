#pragma once
// A graphic that draws nothing: an invisible area that still catches pointer rays, for buttons and blockers
// without a picture.
#include "engine/ui/maskable_graphic.h"

namespace ui_graphics {

class RaycastOnlyGraphic : public engine::ui::MaskableGraphic {
 public:
  static void Describe(engine::TypeInfo<RaycastOnlyGraphic>& type) { type.Base<engine::ui::MaskableGraphic>(); }

  /// Nothing to draw, so neither its vertices nor its material ever need a refresh.
  void SetVerticesDirty() override {}
  void SetMaterialDirty() override {}

 protected:
  void OnPopulateMesh(engine::ui::VertexHelper& vh) override;
};

}  // namespace ui_graphics
