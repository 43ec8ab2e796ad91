/*
 * Paints a strip of colours, one texel thick, for a single picker channel and hands it to the raw
 * image on the same object. Awake draws it once, and between OnEnable and OnDisable the picker's
 * two events draw it again for the channels whose strip depends on the other ones. Each draw reads
 * the picker's present state, not the event's arguments, and makes a new texture. The view keeps a
 * share of that texture in order to recognise it when it is destroyed.
 */
#include "ui_graphics/picker_views/color_channel_slider_image.h"

#include <stdexcept>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/graphics/texture.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "ui_graphics/color_picker/hsv_color_picker.h"
#include "ui_graphics/color_picker/hsv_math.h"

namespace ui_graphics {

using engine::Color32;

namespace {
constexpr const char* kNoImageWarning = "a colour strip needs a raw image on its object: ";
constexpr const char* kNoPickerWarning = "a colour strip has no picker: ";
constexpr const char* kWarningEnd = " shows black";

/// Texels along the strip of each channel.
int StripLength(ColorChannel channel) {
  // The length also sets the step of the ramp: hue gets one texel a degree, 0 to 359, while
  // saturation and value get hundredths, 0 to 0.99.
  switch (channel) {
    case ColorChannel::R:
    case ColorChannel::G:
    case ColorChannel::B:
    case ColorChannel::A:
      return 255;
    case ColorChannel::H:
      return 360;
    case ColorChannel::S:
    case ColorChannel::V:
      return 100;
  }
  // Reached only by a value that is none of the enumerators above. The switch has no default, so a
  // compiler can warn when a new channel is left out.
  throw std::logic_error("a colour strip was given a channel it does not know");
}
}  // namespace

void ColorChannelSliderImage::Describe(engine::TypeInfo<ColorChannelSliderImage>& type) {
  type.Field("picker", &ColorChannelSliderImage::picker)
      .Field("channel", &ColorChannelSliderImage::channel)
      .Field("direction", &ColorChannelSliderImage::direction);
}

engine::ui::RectTransform& ColorChannelSliderImage::rectTransform() const {
  return *gameObject().GetComponent<engine::ui::RectTransform>();
}

void ColorChannelSliderImage::Awake() {
  image_ = gameObject().GetComponent<engine::ui::RawImage>();
  if (image_)
    RebuildStripTexture();
  else
    engine::Debug::LogWarning(std::string(kNoImageWarning) + name() + " draws nothing", DebugPath());
}

void ColorChannelSliderImage::OnEnable() {
  if (!picker) return;
  picker->colorChangedEvent.AddListener({this, &ColorChannelSliderImage::OnPickerColor});
  picker->hsvChangedEvent.AddListener({this, &ColorChannelSliderImage::OnPickerHsv});
}

void ColorChannelSliderImage::OnDisable() {
  if (!picker) return;
  picker->colorChangedEvent.RemoveListener({this, &ColorChannelSliderImage::OnPickerColor});
  picker->hsvChangedEvent.RemoveListener({this, &ColorChannelSliderImage::OnPickerHsv});
}

void ColorChannelSliderImage::OnDestroy() {
  // The raw image may have been given another texture since, so it is cleared only while it still
  // shows the one made here.
  if (image_ && made_ != nullptr && image_->texture() == made_) image_->SetTexture(nullptr);
  made_.reset();
}

// Alpha and hue are left out because their strips are drawn from the position alone; drawing them
// again would give the same texels.
bool ColorChannelSliderImage::FollowsPicker() const {
  return channel == ColorChannel::R || channel == ColorChannel::G || channel == ColorChannel::B ||
         channel == ColorChannel::S || channel == ColorChannel::V;
}

void ColorChannelSliderImage::OnPickerColor(engine::Color) {
  if (FollowsPicker()) RebuildStripTexture();
}

void ColorChannelSliderImage::OnPickerHsv(float, float, float) {
  if (FollowsPicker()) RebuildStripTexture();
}

void ColorChannelSliderImage::RebuildStripTexture() {
  if (!image_) return;  // warned at wake: without a raw image the strip draws nothing
  Color32 base(0, 0, 0, 255);
  double h = 0, s = 0, v = 0;
  if (!picker) {
    engine::Debug::LogWarning(std::string(kNoPickerWarning) + name() + kWarningEnd, DebugPath());
  } else {
    base = picker->pickedColor();
    // The picker keeps hue as a fraction while HsvToRgb is given degrees here: 0.5 becomes 180.
    h = static_cast<double>(picker->hue() * 360.0f);
    s = picker->saturation();
    v = picker->value();
  }
  // Tested by exclusion, so a direction outside the four enumerators is laid out as a
  // left-to-right strip.
  const bool horizontal = direction != StripDirection::BottomToTop && direction != StripDirection::TopToBottom;
  const bool reversed = direction == StripDirection::RightToLeft || direction == StripDirection::TopToBottom;
  const int n = StripLength(channel);
  engine::Image pixels(horizontal ? n : 1, horizontal ? 1 : n);
  for (int i = 0; i < n; ++i) {
    const auto ramp = static_cast<uint8_t>(i);
    // Divides by n, not n - 1, so the last texel of a 100-texel strip stands for 0.99 and not for
    // 1.
    const float fraction = static_cast<float>(i) / static_cast<float>(n);
    Color32 c;
    switch (channel) {
      case ColorChannel::R:
        c = Color32(ramp, base.g, base.b, 255);
        break;
      case ColorChannel::G:
        c = Color32(base.r, ramp, base.b, 255);
        break;
      case ColorChannel::B:
        c = Color32(base.r, base.g, ramp, 255);
        break;
      case ColorChannel::A:
        // Alpha is shown as an opaque grey ramp from black towards white; the picked colour plays
        // no part in it.
        c = Color32(ramp, ramp, ramp, 255);
        break;
      case ColorChannel::H:
        // The strip has 360 texels, so the index is itself the hue in degrees, at full saturation
        // and value.
        c = HsvMath::HsvToRgb(i, 1, 1, 1);
        break;
      case ColorChannel::S:
        c = HsvMath::HsvToRgb(h, fraction, v, 1);
        break;
      case ColorChannel::V:
        c = HsvMath::HsvToRgb(h, s, fraction, 1);
        break;
    }
    // Texel 0 is the left or bottom end. A reversed strip of 100 puts step 0 at texel 99 and step
    // 99 at texel 0.
    const int at = reversed ? n - 1 - i : i;
    pixels.SetPixel(horizontal ? at : 0, horizontal ? 0 : at, c);
  }
  auto texture = std::make_shared<engine::Texture2D>(std::move(pixels), engine::TextureSettings{.keepPixels = true});
  texture->SetName(name() + " strip");
  // Only the texture this view made goes; one the scene gave the raw image is left to its owner.
  made_ = texture;
  // The raw image takes this share by move while made_ holds the other, which is what lets
  // OnDestroy compare the two.
  image_->SetTexture(std::move(texture));
  // The 2 falls on the axis that is one texel thick, where every sample meets the same texel, so
  // the ramp itself is still shown exactly once.
  if (direction == StripDirection::LeftToRight || direction == StripDirection::RightToLeft)
    image_->SetUVRect(engine::Rect(0, 0, 1, 2));
  else if (direction == StripDirection::BottomToTop || direction == StripDirection::TopToBottom)
    image_->SetUVRect(engine::Rect(0, 0, 2, 1));
}

}  // namespace ui_graphics
