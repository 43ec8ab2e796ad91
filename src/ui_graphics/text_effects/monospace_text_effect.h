#pragma once
// Sets every glyph of the text on its object in a fixed grid of cells, each glyph centred in its cell and keeping
// its own width. Lines are placed as if every glyph took a whole cell, against the rect's horizontal centre.
#include "engine/core/ref.h"
#include "engine/ui/effects/base_mesh_effect.h"

namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui

namespace ui_graphics {

class MonospaceTextEffect : public engine::ui::BaseMeshEffect {
 public:
  static void Describe(engine::TypeInfo<MonospaceTextEffect>& type);

  /// Width of one cell, in hundredths of the font size.
  float spacing() const { return spacing_; }
  void SetSpacing(float value);

  /// Finds the text on its object and its rect; warns when there is none.
  void Setup();

  void ModifyMesh(engine::ui::VertexHelper& vh) override;
  using BaseMeshEffect::ModifyMesh;

  /// Glyphs narrower than this, in local units, count as narrow.
  float narrowGlyphWidth = 1;
  /// Narrow glyphs (spaces, say) take half a cell.
  bool halfCellForNarrow = false;

 protected:
  void OnEnable() override;

 private:
  float spacing_ = 0;
  engine::Ref<engine::ui::RectTransform> rectTransform_;
  engine::Ref<engine::ui::Text> text_;
};

}  // namespace ui_graphics
