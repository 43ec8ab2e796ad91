/*
 * Copies each colour the picker announces into the image found at wake, listening from Awake until
 * OnDestroy.
 */
#include "ui_graphics/picker_views/color_swatch_image.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "ui_graphics/color_picker/hsv_color_picker.h"

namespace ui_graphics {

void ColorSwatchImage::Describe(engine::TypeInfo<ColorSwatchImage>& type) {
  type.Field("picker", &ColorSwatchImage::picker);
}

void ColorSwatchImage::Awake() {
  // Looked up before subscribing, so that the handler cannot run while the image is still unset.
  image_ = gameObject().GetComponent<engine::ui::Image>();
  picker->colorChangedEvent.AddListener({this, &ColorSwatchImage::OnPickerColor});
}

void ColorSwatchImage::OnDestroy() {
  if (picker) picker->colorChangedEvent.RemoveListener({this, &ColorSwatchImage::OnPickerColor});
}

void ColorSwatchImage::OnPickerColor(engine::Color color) { image_->SetColor(color); }

}  // namespace ui_graphics
