/*
 * Stores whether masks apply to a graphic, and calls RefreshMaskable only when a new value
 * differs.
 */
#include "engine/ui/maskable_graphic.h"

namespace engine::ui {

void MaskableGraphic::Describe(TypeInfo<MaskableGraphic>& type) {
  type.Base<Graphic>().Property("maskable", &MaskableGraphic::maskable, &MaskableGraphic::SetMaskable);
}

void MaskableGraphic::SetMaskable(bool value) {
  if (value == maskable_) return;
  maskable_ = value;
  RefreshMaskable();
}

}  // namespace engine::ui
