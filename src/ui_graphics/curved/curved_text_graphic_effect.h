#pragma once
// The curved graphic effect for texts: it rebuilds the text on its object when the curves change.
#include "ui_graphics/curved/curved_graphic_effect.h"

namespace ui_graphics {

class CurvedTextGraphicEffect : public CurvedGraphicEffect {
 public:
  static void Describe(engine::TypeInfo<CurvedTextGraphicEffect>& type) { type.Base<CurvedGraphicEffect>(); }

  void SetupHandles() override;
};

}  // namespace ui_graphics
