#pragma once
// The engine's four-way outline with its distance scaled by the font size that best fit chose for the text on the
// same object. It works on the whole mesh, so it asks the graphic for it.
#include "engine/ui/effects/outline.h"

namespace ui_graphics {

class FontScaledOutline : public engine::ui::Outline {
 public:
  static void Describe(engine::TypeInfo<FontScaledOutline>& type) { type.Base<engine::ui::Outline>(); }

  bool wantsMesh() const override { return true; }
  void ModifyMesh(engine::Mesh& mesh) override;
  using Outline::ModifyMesh;
};

}  // namespace ui_graphics
