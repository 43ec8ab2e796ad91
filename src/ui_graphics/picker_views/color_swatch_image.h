#pragma once
// Shows the picker's colour in the image on its object.
#include "engine/core/behaviour.h"
#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/core/type_info.h"

namespace engine::ui {
class Image;
}  // namespace engine::ui

namespace ui_graphics {

class HsvColorPicker;

class ColorSwatchImage final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<ColorSwatchImage>& type);

  void Awake() override;
  void OnDestroy() override;
  void OnPickerColor(engine::Color color);

  engine::Ref<HsvColorPicker> picker;

 private:
  engine::Ref<engine::ui::Image> image_;
};

}  // namespace ui_graphics
