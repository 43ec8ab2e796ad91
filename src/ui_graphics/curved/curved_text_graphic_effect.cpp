/*
 * Picks the object's Text as the target graphic, unless one is set, before the base setup.
 */
#include "ui_graphics/curved/curved_text_graphic_effect.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace ui_graphics {

void CurvedTextGraphicEffect::SetupHandles() {
  if (!targetGraphic_) targetGraphic_ = GetComponent<engine::ui::Text>();
  CurvedGraphicEffect::SetupHandles();
}

}  // namespace ui_graphics
