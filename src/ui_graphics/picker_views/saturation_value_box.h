#pragma once
// A square of saturation (growing to the right) and value (growing upward) at the picker's hue, with a two-axis
// slider over it: moving the slider sets both, and the slider follows the picker. The texture is drawn again when
// the hue changes.
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/type_info.h"

namespace engine {
class Texture2D;
}  // namespace engine

namespace engine::ui {
class RawImage;
class RectTransform;
}  // namespace engine::ui

namespace ui_controls {
class TwoAxisSlider;
}  // namespace ui_controls

namespace ui_graphics {

class HsvColorPicker;

class SaturationValueBox final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<SaturationValueBox>& type);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  /// The slider's raw values: they agree with the picker when its range is 0..1.
  void OnSliderMoved(float x, float y);
  void OnPickerHsv(float hue, float saturation, float value);
  void RegenerateBoxTexture();
  engine::ui::RectTransform& rectTransform() const;

  engine::Ref<HsvColorPicker> picker;
  /// The picker hue (0..1) the texture was drawn for.
  float builtForHue = -1;
  /// False only while the box moves the slider itself.
  bool acceptSliderInput = true;

 private:
  engine::Ref<ui_controls::TwoAxisSlider> slider_;
  engine::Ref<engine::ui::RawImage> image_;
  /// The texture this view made; only that one is ever dropped.
  std::shared_ptr<engine::Texture2D> made_;
};

}  // namespace ui_graphics
