/*
 * Draws saturation against value for one hue and keeps a two-axis slider in step with the picker.
 * A slider move sets both channels on the picker, and the picker's HSV event moves the slider back
 * into place and redraws the texture only for a new hue. The flag acceptSliderInput separates the
 * user's moves from the box's own. Listeners live from OnEnable to OnDisable, the texture until
 * OnDestroy.
 */
#include "ui_graphics/picker_views/saturation_value_box.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/graphics/texture.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "ui_controls/sliders/two_axis_slider.h"
#include "ui_graphics/color_picker/hsv_color_picker.h"
#include "ui_graphics/color_picker/hsv_math.h"

namespace ui_graphics {

namespace {
/// Texels along each side of the box.
constexpr int kBoxSize = 100;
constexpr const char* kNoImageWarning = "a saturation and value box needs a raw image on its object: ";
}  // namespace

void SaturationValueBox::Describe(engine::TypeInfo<SaturationValueBox>& type) {
  type.Field("picker", &SaturationValueBox::picker);
}

engine::ui::RectTransform& SaturationValueBox::rectTransform() const {
  return *gameObject().GetComponent<engine::ui::RectTransform>();
}

void SaturationValueBox::Awake() {
  slider_ = gameObject().GetComponent<ui_controls::TwoAxisSlider>();
  image_ = gameObject().GetComponent<engine::ui::RawImage>();
  if (image_)
    RegenerateBoxTexture();
  else
    engine::Debug::LogWarning(std::string(kNoImageWarning) + name() + " draws nothing", DebugPath());
}

void SaturationValueBox::OnEnable() {
  if (!picker) return;
  slider_->ValueChanged.AddListener({this, &SaturationValueBox::OnSliderMoved});
  picker->hsvChangedEvent.AddListener({this, &SaturationValueBox::OnPickerHsv});
}

void SaturationValueBox::OnDisable() {
  if (!picker) return;
  if (slider_) slider_->ValueChanged.RemoveListener({this, &SaturationValueBox::OnSliderMoved});
  picker->hsvChangedEvent.RemoveListener({this, &SaturationValueBox::OnPickerHsv});
}

void SaturationValueBox::OnDestroy() {
  // Clears the raw image only while it still shows this view's own texture, so one set by someone
  // else stays.
  if (image_ && made_ != nullptr && image_->texture() == made_) image_->SetTexture(nullptr);
  made_.reset();
}

// Both coordinates arrive by value, so setting value still uses the user's y even if an event
// raised by the first call moves the slider meanwhile.
void SaturationValueBox::OnSliderMoved(float x, float y) {
  if (acceptSliderInput) {
    picker->SetChannel(ColorChannel::S, x);
    picker->SetChannel(ColorChannel::V, y);
  }
  acceptSliderInput = true;
}

void SaturationValueBox::OnPickerHsv(float hue, float saturation, float value) {
  // Starts at -1, outside the hue range, so the first event draws whatever the hue is. Later
  // changes of saturation or value alone skip the 10000 texels.
  if (hue != builtForHue) {
    builtForHue = hue;
    RegenerateBoxTexture();
  }
  // The slider raises its event inside these setters on a real change; the flag covers only that echo.
  if (slider_->NormalizedX() != saturation) {
    acceptSliderInput = false;
    slider_->SetNormalizedX(saturation);
    acceptSliderInput = true;
  }
  if (slider_->NormalizedY() != value) {
    acceptSliderInput = false;
    slider_->SetNormalizedY(value);
    acceptSliderInput = true;
  }
}

void SaturationValueBox::RegenerateBoxTexture() {
  if (!image_) return;
  // HsvToRgb is given degrees, so a hue of 0.25 becomes 90; without a picker the box is drawn for
  // hue 0, red.
  const double h = picker ? static_cast<double>(picker->hue() * 360.0f) : 0.0;
  if (image_ && made_ != nullptr && image_->texture() == made_) image_->SetTexture(nullptr);
  // Column and row are divided by 100: texel (50, 99) has saturation 0.5 and value 0.99. Row 0 has
  // value 0 and is black.
  engine::Image pixels(kBoxSize, kBoxSize);
  for (int x = 0; x < kBoxSize; ++x)
    for (int y = 0; y < kBoxSize; ++y)
      pixels.SetPixel(x, y,
                      HsvMath::HsvToRgb(h, static_cast<float>(x) / kBoxSize, static_cast<float>(y) / kBoxSize, 1));
  auto texture = std::make_shared<engine::Texture2D>(std::move(pixels), engine::TextureSettings{.keepPixels = true});
  texture->SetName(name() + " box");
  // Keeps one share here before the other is moved into the raw image, for the identity tests on a
  // redraw and in OnDestroy.
  made_ = texture;
  image_->SetTexture(std::move(texture));
}

}  // namespace ui_graphics
