#pragma once
// Widens or narrows the gaps between the letters of the text on its object, line by line, keeping each line's
// alignment: a left-aligned line grows to the right, a right-aligned one to the left, a centred one both ways.
#include "engine/ui/effects/base_mesh_effect.h"

namespace ui_graphics {

class LetterSpacingEffect : public engine::ui::BaseMeshEffect {
 public:
  static void Describe(engine::TypeInfo<LetterSpacingEffect>& type);

  /// Extra distance between neighbouring letters, in hundredths of the font size.
  float spacing() const { return spacing_; }
  void SetSpacing(float value);

  void ModifyMesh(engine::ui::VertexHelper& vh) override;
  using BaseMeshEffect::ModifyMesh;

 private:
  float spacing_ = 0;
};

}  // namespace ui_graphics
