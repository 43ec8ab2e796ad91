#pragma once
// The curved graphic effect for images: a sliced or tiled image's borders are laid out at `borderFraction` of the
// rect before the bend, so that they keep their proportions.
#include "engine/ui/image.h"
#include "ui_graphics/curved/curved_graphic_effect.h"

namespace ui_graphics {

class CurvedGraphicEffectVariant : public CurvedGraphicEffect {
 public:
  static void Describe(engine::TypeInfo<CurvedGraphicEffectVariant>& type);

  /// Where in the stream the inner corner of the lower-left border lies: the third vertex for sliced images, the
  /// first for any other type.
  static int BorderVertexIndex(engine::ui::Image::Type type);

  /// The border width of the image's own mesh, as a fraction of the rect; (-1, -1) until measured.
  engine::Vector2 SourceBorderFraction() const { return sourceBorderFraction_; }
  engine::ui::Image* Image() const;

  void SetupHandles() override;
  void ModifyVertices(std::vector<engine::ui::UIVertex>& list) override;

  /// The border width to lay out, a fraction of the rect on each axis, held to 0..0.5; (-1, -1) measures it from
  /// the image at the next rebuild, and the rebuilds after that keep it.
  engine::Vector2 borderFraction{-1, -1};

 private:
  void RemapBorders(std::vector<engine::ui::UIVertex>& list, engine::ui::Image::Type type);

  engine::Vector2 sourceBorderFraction_{-1, -1};
};

}  // namespace ui_graphics
