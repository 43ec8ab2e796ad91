#pragma once
// Preset buttons for a picker: one button keeps the current colour as the next hidden preset, and a preset's
// button gives its colour back to the picker. An image beside them always shows the current colour.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/core/type_info.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace engine::ui {
class Image;
}  // namespace engine::ui

namespace ui_graphics {

class HsvColorPicker;

class ColorPresetList final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<ColorPresetList>& type);

  void Awake() override;
  void OnDestroy() override;
  void OnPickerColor(engine::Color color);
  /// Shows the first hidden preset in the current colour; nothing when all are shown.
  void AddPresetFromCurrent();
  /// Gives the picker the colour of a preset's image.
  void ApplyPreset(engine::ui::Image* image);

  engine::Ref<HsvColorPicker> picker;
  /// The preset buttons, hidden until used; each shows its colour in its image.
  std::vector<engine::Ref<engine::GameObject>> presetObjects;
  engine::Ref<engine::ui::Image> currentColorImage;
};

}  // namespace ui_graphics
