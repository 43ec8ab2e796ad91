// The colour picker's views: labels, presets, the hex field, the colour strips, the channel sliders, the
// saturation and value box, the swatch and the renderer tint, each kept in step with its picker.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/texture.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fixture.h"
#include "support/log_guard.h"
#include "ui_controls/sliders/two_axis_slider.h"
#include "ui_graphics/color_picker/hsv_color_picker.h"
#include "ui_graphics/color_picker/hsv_math.h"
#include "ui_graphics/picker_views/color_channel_slider.h"
#include "ui_graphics/picker_views/color_channel_slider_image.h"
#include "ui_graphics/picker_views/color_preset_list.h"
#include "ui_graphics/picker_views/color_swatch_image.h"
#include "ui_graphics/picker_views/color_value_label.h"
#include "ui_graphics/picker_views/hex_colour_input.h"
#include "ui_graphics/picker_views/renderer_color_follower.h"
#include "ui_graphics/picker_views/saturation_value_box.h"

using namespace engine;
using namespace ui_graphics;
using fallwise::testing::ExpectLog;
using fallwise::testing::UITest;

namespace {

class PickerViewsTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    picker = &GameObject::Create("Picker").AddComponent<HsvColorPicker>();
  }

  /// A view on a new UI object that also carries `Element`; it wakes once its picker is set.
  template <class View, class... Element>
  View& Make(const std::string& name = "View") {
    GameObject& o = Box(name, Rect(0, 0, 200, 40)).gameObject();
    o.SetActive(false);
    (o.AddComponent<Element>(), ...);
    View& view = o.AddComponent<View>();
    view.picker = picker;
    return view;
  }
  template <class View>
  View& Woken(View& view) {
    view.gameObject().SetActive(true);
    return view;
  }

  static Color32 Texel(const ui::RawImage& image, int i) {
    const Texture2D& t = *image.texture();
    return t.width() > 1 ? t.GetPixel(i, 0) : t.GetPixel(0, i);
  }

  HsvColorPicker* picker = nullptr;
};

}  // namespace

TEST_F(PickerViewsTest, LabelsShowAChannelBetweenTheirEnds) {
  auto& red = Woken(Make<ColorValueLabel, ui::Text>("Red"));
  auto& exact = Make<ColorValueLabel, ui::Text>("Exact");
  exact.decimalPlaces = 2;
  Woken(exact);
  auto& hue = Make<ColorValueLabel, ui::Text>("Hue");
  hue.channel = ColorChannel::H;
  hue.rangeMax = 360;
  hue.labelPrefix = "H ";
  Woken(hue);
  picker->SetPickedColor(Color(0.5f, 0, 0, 1));
  EXPECT_EQ(red.gameObject().GetComponent<ui::Text>()->text(), "R: 127");  // 127.5 rounded down
  EXPECT_EQ(exact.gameObject().GetComponent<ui::Text>()->text(), "R: 127.50");
  picker->SetHue(0.5f);
  EXPECT_EQ(hue.gameObject().GetComponent<ui::Text>()->text(), "H 180");

  // Without a picker: the placeholder.
  red.picker = nullptr;
  red.RefreshLabel();
  EXPECT_EQ(red.gameObject().GetComponent<ui::Text>()->text(), "R: -");
}

TEST_F(PickerViewsTest, PresetsKeepTheColourInTheFirstHiddenSlotAndGiveItBack) {
  std::vector<GameObject*> slots;
  for (int i = 0; i < 3; ++i) {
    GameObject& slot = Box("Slot" + std::to_string(i), Rect(0, 0, 40, 40)).gameObject();
    slot.AddComponent<ui::Image>();
    slots.push_back(&slot);
  }
  slots[1]->SetActive(true);
  slots[0]->SetActive(false);
  slots[2]->SetActive(false);
  auto& list = Make<ColorPresetList, ui::Image>("Presets");
  for (GameObject* slot : slots) list.presetObjects.emplace_back(slot);
  list.currentColorImage = list.gameObject().GetComponent<ui::Image>();
  Woken(list);
  const Color orange(1, 0.5f, 0, 1);
  picker->SetPickedColor(orange);
  EXPECT_EQ(list.currentColorImage->color(), orange);
  list.AddPresetFromCurrent();
  EXPECT_TRUE(slots[0]->activeSelf());
  EXPECT_FALSE(slots[2]->activeSelf());
  EXPECT_EQ(slots[0]->GetComponent<ui::Image>()->color(), orange);
  list.AddPresetFromCurrent();
  EXPECT_TRUE(slots[2]->activeSelf());
  slots[2]->GetComponent<ui::Image>()->SetColor(Color::blue());
  list.AddPresetFromCurrent();  // all shown: nothing
  EXPECT_EQ(slots[2]->GetComponent<ui::Image>()->color(), Color::blue());

  list.ApplyPreset(slots[2]->GetComponent<ui::Image>());
  EXPECT_EQ(picker->pickedColor(), Color::blue());

  // Gone views leave the picker's events.
  const int before = picker->colorChangedEvent.ListenerCount();
  DestroyImmediate(&list.gameObject());
  EXPECT_EQ(picker->colorChangedEvent.ListenerCount(), before - 1);
}

TEST_F(PickerViewsTest, HexTextsAreReadInTheirFourLengthsAndWrittenInOne) {
  const struct {
    const char* text;
    bool ok;
    Color32 colour;
  } cases[] = {
      {"#f80", true, {255, 136, 0, 255}},
      {"#f80c", true, {255, 136, 0, 204}},
      {"ff8800", true, {255, 136, 0, 255}},
      {"#FF8800", true, {255, 136, 0, 255}},
      {"#11223344", true, {0x11, 0x22, 0x33, 0x44}},
      {"#ff880", false, {0, 0, 0, 0}},
      {"#ff88zz", false, {0, 0, 0, 0}},
      {"", false, {0, 0, 0, 0}},
      {"##f80", false, {0, 0, 0, 0}},
      {"#ff8800 ", false, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    Color32 out(1, 2, 3, 4);
    EXPECT_EQ(HexColourInput::ParseHexText(c.text, out), c.ok) << c.text;
    EXPECT_EQ(out, c.colour) << c.text;
  }

  auto& hex = Make<HexColourInput, ui::InputField>("Hex");
  Woken(hex);
  picker->SetPickedColor(Color(1, 136 / 255.0f, 0, 1));
  EXPECT_EQ(hex.gameObject().GetComponent<ui::InputField>()->text(), "#FF8800");
  hex.includeAlpha = true;
  EXPECT_EQ(hex.FormatHexText(Color32(1, 2, 3, 4)), "#01020304");
  // Typed and finished: the picker takes it; a wrong text changes nothing.
  hex.ApplyHexText("#00f");
  EXPECT_EQ(picker->pickedColor(), Color(0, 0, 1, 1));
  hex.ApplyHexText("#12345");
  EXPECT_EQ(picker->pickedColor(), Color(0, 0, 1, 1));
  hex.gameObject().GetComponent<ui::InputField>()->onEndEdit.Invoke("0f0");
  EXPECT_EQ(picker->pickedColor(), Color(0, 1, 0, 1));
}

TEST_F(PickerViewsTest, StripsShowTheChannelAcrossItsRangeWithTheOthersAsTheyAre) {
  picker->SetPickedColor(Color(0.2f, 0.4f, 0.6f, 1));
  auto& red = Woken(Make<ColorChannelSliderImage, ui::RawImage>("Red"));
  auto& reversed = Make<ColorChannelSliderImage, ui::RawImage>("Reversed");
  reversed.direction = StripDirection::RightToLeft;
  Woken(reversed);
  auto& hue = Make<ColorChannelSliderImage, ui::RawImage>("Hue");
  hue.channel = ColorChannel::H;
  hue.direction = StripDirection::BottomToTop;
  Woken(hue);
  const ui::RawImage& redImage = *red.gameObject().GetComponent<ui::RawImage>();
  const ui::RawImage& reversedImage = *reversed.gameObject().GetComponent<ui::RawImage>();
  const ui::RawImage& hueImage = *hue.gameObject().GetComponent<ui::RawImage>();
  ASSERT_EQ(redImage.texture()->width(), 255);
  EXPECT_EQ(Texel(redImage, 0), Color32(0, 102, 153, 255));
  EXPECT_EQ(Texel(redImage, 254), Color32(254, 102, 153, 255));
  EXPECT_EQ(Texel(reversedImage, 0), Color32(254, 102, 153, 255));
  EXPECT_EQ(Texel(reversedImage, 254), Color32(0, 102, 153, 255));
  EXPECT_TRUE(redImage.uvRect() == Rect(0, 0, 1, 2));
  ASSERT_EQ(hueImage.texture()->height(), 360);
  EXPECT_EQ(hueImage.texture()->width(), 1);
  EXPECT_EQ(Texel(hueImage, 120), Color32(0, 255, 0, 255));
  EXPECT_TRUE(hueImage.uvRect() == Rect(0, 0, 2, 1));

  // The red strip follows the other channels; the hue strip never changes.
  const Texture2D* hueTexture = hueImage.texture().get();
  picker->SetPickedColor(Color(0.2f, 1, 0, 1));
  EXPECT_EQ(Texel(redImage, 10), Color32(10, 255, 0, 255));
  EXPECT_EQ(hueImage.texture().get(), hueTexture);

  // Without a raw image the strip warns once at wake and then draws nothing, whatever the picker does.
  {
    ExpectLog warning("needs a raw image");
    Woken(Make<ColorChannelSliderImage>("Bare"));
  }
  picker->SetPickedColor(Color(0.5f, 0.5f, 0.5f, 1));

  // A view takes back only the texture it made.
  auto user = std::make_shared<Texture2D>(engine::Image(2, 2));
  red.gameObject().GetComponent<ui::RawImage>()->SetTexture(user);
  DestroyImmediate(&red);
  EXPECT_EQ(redImage.texture(), user);
  DestroyImmediate(&reversed);
  EXPECT_EQ(reversedImage.texture(), nullptr);
}

TEST_F(PickerViewsTest, ChannelSlidersFollowThePickerAndTheNextMoveByHandIsNeverLost) {
  auto& red = Make<ColorChannelSlider, ui::Slider>("Red");
  Woken(red);
  auto& hue = Make<ColorChannelSlider, ui::Slider>("Hue");
  hue.channel = ColorChannel::H;
  Woken(hue);
  ui::Slider& redSlider = *red.gameObject().GetComponent<ui::Slider>();
  ui::Slider& hueSlider = *hue.gameObject().GetComponent<ui::Slider>();

  picker->SetPickedColor(Color(0.3f, 0.6f, 0.9f, 1));
  EXPECT_FLOAT_EQ(redSlider.normalizedValue(), 0.3f);
  EXPECT_NEAR(hueSlider.normalizedValue(), picker->hue(), 1e-6f);
  EXPECT_TRUE(red.acceptSliderInput);

  // Green changes: the red slider stays where it is, and its next move by hand still reaches the picker.
  picker->SetGreen(0.1f);
  redSlider.SetValue(0.7f);
  EXPECT_FLOAT_EQ(picker->red(), 0.7f);
  // The same for the hue slider after a change of alpha, which moves no slider at all.
  picker->SetAlpha(0.5f);
  hueSlider.SetValue(0.25f);
  EXPECT_FLOAT_EQ(picker->hue(), 0.25f);

  const int before = picker->hsvChangedEvent.ListenerCount();
  DestroyImmediate(&red.gameObject());
  EXPECT_EQ(picker->hsvChangedEvent.ListenerCount(), before - 1);
}

TEST_F(PickerViewsTest, TheBoxShowsSaturationAndValueAndSwallowsOnlyTheEchoOfItsOwnMoves) {
  GameObject& o = Box("Box", Rect(0, 0, 200, 200)).gameObject();
  o.SetActive(false);
  ui::RectTransform& handle = Box("Handle", Rect(0, 0, 20, 20), &Box("Area", Rect(0, 0, 200, 200), &o).gameObject());
  o.AddComponent<ui::RawImage>();
  auto& slider = o.AddComponent<ui_controls::TwoAxisSlider>();
  slider.SetHandle(&handle);
  slider.SetMaximum(2);  // raw values differ from normalised ones: an echo written back would show
  auto& box = o.AddComponent<SaturationValueBox>();
  box.picker = picker;
  o.SetActive(true);

  picker->SetHue(0.5f);
  picker->SetSaturation(0.3f);
  picker->SetValue(0.6f);
  EXPECT_FLOAT_EQ(slider.NormalizedX(), 0.3f);
  EXPECT_FLOAT_EQ(slider.NormalizedY(), 0.6f);
  EXPECT_FLOAT_EQ(picker->saturation(), 0.3f);  // the box's own move did not come back
  EXPECT_FLOAT_EQ(picker->value(), 0.6f);
  EXPECT_FLOAT_EQ(box.builtForHue, 0.5f);
  const Texture2D& texture = *o.GetComponent<ui::RawImage>()->texture();
  ASSERT_EQ(texture.width(), 100);
  EXPECT_EQ(texture.GetPixel(30, 60), Color32(HsvMath::HsvToRgb(180, 0.3f, 0.6f, 1)));
  EXPECT_EQ(texture.GetPixel(0, 99), Color32(HsvMath::HsvToRgb(180, 0, 0.99f, 1)));

  // A picker value the slider cannot show moves nothing; the next move by hand still counts.
  slider.SetX(2);
  picker->SetSaturation(1.5f);
  slider.SetX(0.5f);
  EXPECT_FLOAT_EQ(picker->saturation(), 0.5f);

  // Without a raw image the box warns once at wake and then draws nothing, while it still follows the picker.
  GameObject& bare = Box("Bare", Rect(0, 0, 200, 200)).gameObject();
  bare.SetActive(false);
  auto& bareSlider = bare.AddComponent<ui_controls::TwoAxisSlider>();
  bare.AddComponent<SaturationValueBox>().picker = picker;
  {
    ExpectLog warning("needs a raw image");
    bare.SetActive(true);
  }
  picker->SetHue(0.25f);
  picker->SetSaturation(0.75f);
  EXPECT_FLOAT_EQ(bareSlider.NormalizedX(), 0.75f);
}

TEST_F(PickerViewsTest, TheSwatchAndTheRendererWearThePickersColour) {
  auto& swatch = Woken(Make<ColorSwatchImage, ui::Image>("Swatch"));
  GameObject& hero = GameObject::Create("Hero");
  hero.SetActive(false);
  auto& renderer = hero.AddComponent<SpriteRenderer>();
  Material shared;
  renderer.material = &shared;
  auto& follower = hero.AddComponent<RendererColorFollower>();
  follower.picker = picker;
  hero.SetActive(true);
  Frames(1);  // the picker's start shows its first colour
  EXPECT_EQ(swatch.gameObject().GetComponent<ui::Image>()->color(), Color(0, 0, 0, 1));

  picker->SetPickedColor(Color(0.2f, 0.4f, 0.6f, 1));
  EXPECT_EQ(swatch.gameObject().GetComponent<ui::Image>()->color(), Color(0.2f, 0.4f, 0.6f, 1));
  ASSERT_NE(renderer.material.Get(), &shared);  // a material of its own
  EXPECT_EQ(renderer.material->color(), Color(0.2f, 0.4f, 0.6f, 1));
  EXPECT_EQ(shared.color(), Color::white());

  const int before = picker->colorChangedEvent.ListenerCount();
  DestroyImmediate(&hero);
  DestroyImmediate(&swatch.gameObject());
  EXPECT_EQ(picker->colorChangedEvent.ListenerCount(), before - 2);
}
