#pragma once
// An outline of eight shadow copies behind its graphic, whose distance follows the font size that best fit chose
// for the text on the same object, so that the outline keeps its weight as the text shrinks.
#include <vector>

#include "engine/core/color.h"
#include "engine/ui/effects/base_mesh_effect.h"
#include "engine/ui/ui_vertex.h"

namespace ui_graphics {

class FontScaledOutlineEffect : public engine::ui::BaseMeshEffect {
 public:
  static void Describe(engine::TypeInfo<FontScaledOutlineEffect>& type);

  /// The size best fit used for the text on `effect`'s object over its largest size less one; 1 without a text,
  /// without best fit, or with a largest size of 1 or less.
  static float BestFitRatio(const engine::Component& effect);

  engine::Color effectColor() const { return effectColor_; }
  void SetEffectColor(engine::Color value);
  /// Offset of the copies before the best-fit scaling; each component is held to -600..600.
  engine::Vector2 effectDistance() const { return effectDistance_; }
  void SetEffectDistance(engine::Vector2 value);
  /// A copy's alpha is the effect's scaled by that of the vertex it copies.
  bool useGraphicAlpha() const { return useGraphicAlpha_; }
  void SetUseGraphicAlpha(bool value);

  /// Turns vertices [start, end) into shadows moved by (x, y) in `color`, and appends unchanged copies of them.
  void ApplyShadowZeroAlloc(std::vector<engine::ui::UIVertex>& verts, engine::Color32 color, size_t start, size_t end,
                            float x, float y) const;
  void ApplyShadow(std::vector<engine::ui::UIVertex>& verts, engine::Color32 color, size_t start, size_t end, float x,
                   float y) const;

  void ModifyMesh(engine::ui::VertexHelper& vh) override;
  using BaseMeshEffect::ModifyMesh;

 private:
  void MarkVertices();

  engine::Color effectColor_{0, 0, 0, 0.5f};
  engine::Vector2 effectDistance_{1, -1};
  bool useGraphicAlpha_ = true;
};

}  // namespace ui_graphics
