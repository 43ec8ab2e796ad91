#pragma once
// The colour strip behind a channel slider: how the colour would look along the whole channel, with the other
// channels as they are now. Rebuilt when the picker changes, but for the alpha and hue strips, which never change.
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/core/type_info.h"
#include "ui_graphics/color_picker/color_channel.h"

namespace engine {
class Texture2D;
}  // namespace engine

namespace engine::ui {
class RawImage;
class RectTransform;
}  // namespace engine::ui

namespace ui_graphics {

class HsvColorPicker;

/// Which way a strip runs, as a slider's direction does.
enum class StripDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

class ColorChannelSliderImage final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<ColorChannelSliderImage>& type);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnPickerColor(engine::Color color);
  void OnPickerHsv(float hue, float saturation, float value);
  /// Draws the strip into a new texture and gives it to the raw image, dropping the one made before.
  void RebuildStripTexture();
  engine::ui::RectTransform& rectTransform() const;

  engine::Ref<HsvColorPicker> picker;
  ColorChannel channel = ColorChannel::R;
  StripDirection direction = StripDirection::LeftToRight;

 private:
  /// Channels whose strip follows the picker.
  bool FollowsPicker() const;

  engine::Ref<engine::ui::RawImage> image_;
  /// The texture this view made and gave the raw image; only that one is ever dropped.
  std::shared_ptr<engine::Texture2D> made_;
};

}  // namespace ui_graphics
