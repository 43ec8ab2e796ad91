/*
 * Stores presets in the scene objects themselves: an inactive object is a free slot, and the
 * colour of its image is the saved value. Adding and applying only move a colour between such an
 * image and the picker, while the picker's colour event keeps a separate image current.
 */
#include "ui_graphics/picker_views/color_preset_list.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "ui_graphics/color_picker/hsv_color_picker.h"

namespace ui_graphics {

void ColorPresetList::Describe(engine::TypeInfo<ColorPresetList>& type) {
  type.Field("picker", &ColorPresetList::picker)
      .Field("presetObjects", &ColorPresetList::presetObjects)
      .Field("currentColorImage", &ColorPresetList::currentColorImage)
      .Method("AddPresetFromCurrent", &ColorPresetList::AddPresetFromCurrent)
      .Method("ApplyPreset", &ColorPresetList::ApplyPreset);
}

void ColorPresetList::Awake() { picker->colorChangedEvent.AddListener({this, &ColorPresetList::OnPickerColor}); }

void ColorPresetList::OnDestroy() {
  if (picker) picker->colorChangedEvent.RemoveListener({this, &ColorPresetList::OnPickerColor});
}

void ColorPresetList::OnPickerColor(engine::Color color) { currentColorImage->SetColor(color); }

void ColorPresetList::AddPresetFromCurrent() {
  for (const auto& preset : presetObjects) {
    // Active means taken. With the first two of five shown, the third is filled, so list order
    // decides the order of use.
    if (preset->activeSelf()) continue;
    preset->SetActive(true);
    preset->GetComponent<engine::ui::Image>()->SetColor(picker->pickedColor());
    return;
  }
}

void ColorPresetList::ApplyPreset(engine::ui::Image* image) { picker->SetPickedColor(image->color()); }

}  // namespace ui_graphics
