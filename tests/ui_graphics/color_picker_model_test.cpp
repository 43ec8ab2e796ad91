// The colour picker's model: both forms of the colour kept in step, the events after every change, and the
// conversions between them.
#include <gtest/gtest.h>

#include <stdexcept>
#include <tuple>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world_fixture.h"
#include "support/log_guard.h"
#include "ui_graphics/color_picker/hsv_color_picker.h"
#include "ui_graphics/color_picker/hsv_math.h"

using namespace engine;
using namespace ui_graphics;

namespace {

class ColorPickerTest : public fallwise::testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    picker = &GameObject::Create("Picker").AddComponent<HsvColorPicker>();
    picker->colorChangedEvent.AddListener(
        Action<Color>(picker, std::function<void(Color)>([this](Color c) { colors.push_back(c); }), 1));
    picker->hsvChangedEvent.AddListener(Action<float, float, float>(
        picker,
        std::function<void(float, float, float)>([this](float h, float s, float v) { hsvs.emplace_back(h, s, v); }),
        2));
  }
  HsvColorPicker* picker = nullptr;
  std::vector<Color> colors;
  std::vector<std::tuple<float, float, float>> hsvs;
};

TEST_F(ColorPickerTest, AFreshPickerIsOpaqueBlackAndTellsItsViewsAtStart) {
  EXPECT_TRUE(picker->pickedColor().Equals(Color(0, 0, 0, 1)));
  EXPECT_TRUE(colors.empty());
  Frames(2);
  ASSERT_EQ(colors.size(), 1u);
  ASSERT_EQ(hsvs.size(), 1u);
  EXPECT_TRUE(colors[0].Equals(Color(0, 0, 0, 1)));
}

TEST_F(ColorPickerTest, RedGreenAndBlueReachHueSaturationAndValueThroughWholeBytes) {
  picker->SetPickedColor(Color(0.5f, 0, 0, 1));
  EXPECT_EQ(picker->red(), 0.5f);
  EXPECT_FLOAT_EQ(picker->value(), 127.0f / 255);
  EXPECT_EQ(picker->saturation(), 1);
  EXPECT_EQ(picker->hue(), 0);
  ASSERT_EQ(colors.size(), 1u);
  EXPECT_EQ(hsvs.size(), 1u);

  // Hue, saturation and value reach red, green and blue unrounded.
  picker->SetSaturation(0.5f);
  EXPECT_FLOAT_EQ(picker->green(), 0.5f * 127 / 255);
  // And a change of red, green or blue leaves the other two as they were.
  const float red = picker->red();
  picker->SetBlue(1);
  EXPECT_EQ(picker->red(), red);
  EXPECT_GT(picker->hue() * 360, 240);
  EXPECT_LT(picker->hue() * 360, 300);
}

TEST_F(ColorPickerTest, GreysForgetTheHueButASaturationOfZeroKeepsIt) {
  picker->SetSaturation(1);
  picker->SetValue(1);
  picker->SetHue(0.5f);
  EXPECT_TRUE(picker->pickedColor().Equals(Color(0, 1, 1, 1)));
  picker->SetSaturation(0);
  EXPECT_EQ(picker->hue(), 0.5f);
  EXPECT_TRUE(picker->pickedColor().Equals(Color(1, 1, 1, 1)));
  picker->SetPickedColor(Color(0.3f, 0.3f, 0.3f, 1));
  EXPECT_EQ(picker->hue(), 0);
  // A whole turn is red, as no turn is.
  picker->SetSaturation(1);
  picker->SetValue(1);
  picker->SetHue(1);
  EXPECT_TRUE(picker->pickedColor().Equals(Color(1, 0, 0, 1)));
}

TEST_F(ColorPickerTest, AlphaStandsAloneAndUnchangedValuesRaiseNothing) {
  picker->SetPickedColor(Color(0.2f, 0.4f, 0.6f, 1));
  const auto before = hsvs.back();
  const size_t raised = colors.size();
  picker->SetAlpha(0.5f);
  ASSERT_EQ(colors.size(), raised + 1);
  EXPECT_EQ(colors.back().a, 0.5f);
  EXPECT_EQ(hsvs.back(), before);

  picker->SetAlpha(0.5f);
  picker->SetRed(0.2f);
  picker->SetHue(picker->hue());
  picker->SetPickedColor(Color(0.2f, 0.4f, 0.6f + 1e-6f, 0.5f));  // within the engine's tolerance
  EXPECT_EQ(colors.size(), raised + 1);
  EXPECT_EQ(hsvs.size(), raised + 1);
}

TEST_F(ColorPickerTest, ChannelsGoThroughTheSettersAndAnUnknownOneIsRefused) {
  picker->SetChannel(ColorChannel::G, 1);
  EXPECT_EQ(picker->GetChannel(ColorChannel::G), 1);
  EXPECT_FLOAT_EQ(picker->GetChannel(ColorChannel::H), 1.0f / 3);
  picker->SetChannel(ColorChannel::V, 0.5f);
  EXPECT_FLOAT_EQ(picker->GetChannel(ColorChannel::G), 0.5f);
  const size_t raised = colors.size();
  picker->SetChannel(static_cast<ColorChannel>(7), 1);
  EXPECT_EQ(colors.size(), raised);
  EXPECT_THROW(picker->GetChannel(static_cast<ColorChannel>(7)), std::logic_error);
}

TEST_F(ColorPickerTest, AListenerThatSetsThePickerAgainComesToRest) {
  // A view that insists on full red: each change it answers is a change of its own, until the values agree.
  picker->colorChangedEvent.AddListener(
      Action<Color>(picker, std::function<void(Color)>([this](Color) { picker->SetRed(1); }), 3));
  picker->SetGreen(0.5f);
  EXPECT_EQ(picker->red(), 1);
  EXPECT_EQ(picker->green(), 0.5f);
  EXPECT_EQ(colors.size(), 2u);
}

TEST(HsvMath, HuesFollowTheHexconeBothWays) {
  struct Case {
    double r, g, b, h;
  };
  const Case cases[] = {{255, 0, 0, 0},   {255, 255, 0, 60},  {0, 255, 0, 120},  {0, 255, 255, 180},
                        {0, 0, 255, 240}, {255, 0, 255, 300}, {255, 0, 128, 330}};
  for (const Case& c : cases) {
    const HsvValue hsv = HsvMath::RgbToHsv(c.r, c.g, c.b);
    EXPECT_NEAR(hsv.h, c.h, 0.2) << c.r << " " << c.g << " " << c.b;
    EXPECT_EQ(hsv.v, 1);
    const Color back = HsvMath::HsvToRgb(hsv.h, hsv.s, hsv.v, 0.25f);
    EXPECT_NEAR(back.r * 255, c.r, 1e-3) << c.h;
    EXPECT_NEAR(back.g * 255, c.g, 1e-3) << c.h;
    EXPECT_NEAR(back.b * 255, c.b, 1e-3) << c.h;
    EXPECT_EQ(back.a, 0.25f);
  }
  EXPECT_EQ(HsvMath::RgbToHsv(0.5f, 0.5f, 0.5f).v, 127.0 / 255);
  EXPECT_EQ(HsvMath::RgbToHsv(0.0, 0.0, 0.0).s, 0);
  // Hues past the circle fall in the last sector.
  EXPECT_TRUE(HsvMath::HsvToRgb(400, 1, 1, 1) == Color(1, 0, 1.0f / 3, 1));
  EXPECT_EQ(HsvValue(120, 0.5, 1).ToString(), "HSV(120.000, 0.500, 1.000)");
  HsvValue fraction;
  fraction.SetHueFraction(0.25f);
  EXPECT_EQ(fraction.h, 90);
}

}  // namespace
