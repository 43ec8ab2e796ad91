// The shader effect components: which graphics get an effect material, the crop values the material is sent, and
// where the soft mask's texture is placed.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/graphics/material.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fixture.h"
#include "support/log_guard.h"
#include "ui_graphics/shader_effects/crop_shader_effect.h"
#include "ui_graphics/shader_effects/shader_effect.h"
#include "ui_graphics/shader_effects/soft_edge_mask_effect.h"
#include "ui_graphics/shader_effects/ui_effect_shaders.h"

using namespace engine;
using namespace ui_graphics;
using fallwise::testing::ExpectLog;
using fallwise::testing::UITest;

namespace {

class ShaderEffectsTest : public UITest {
 protected:
  // Each call makes a separate box, so a test can put a different effect on each picture without
  // one replacing another's material.
  ui::Image& Picture(const std::string& name = "Picture", GameObject* parent = nullptr) {
    return Box(name, Rect(0, 0, 100, 100), parent).gameObject().AddComponent<ui::Image>();
  }
};

}  // namespace

TEST_F(ShaderEffectsTest, EachEffectGivesAGraphicOnTheDefaultMaterialItsOwnShader) {
  ui::Image& a = Picture("A");
  ui::Image& b = Picture("B");
  ui::Image& c = Picture("C");
  ui::Image& d = Picture("D");
  ui::Image& e = Picture("E");
  a.gameObject().AddComponent<ShaderEffectA>();
  b.gameObject().AddComponent<ShaderEffectB>();
  c.gameObject().AddComponent<ShaderEffectC>();
  d.gameObject().AddComponent<ShaderEffectD>();
  e.gameObject().AddComponent<ShaderEffectE>();
  Frames(1);
  const std::pair<ui::Image*, std::string_view> expected[] = {{&a, effect_shaders::kGreyscale},
                                                              {&b, effect_shaders::kSepia},
                                                              {&c, effect_shaders::kInvert},
                                                              {&d, effect_shaders::kPixelate},
                                                              {&e, effect_shaders::kScanlines}};
  for (const auto& [image, shader] : expected) {
    // The shader is dereferenced on the next line, so a missing one has to stop the test here.
    ASSERT_NE(image->material()->shader, nullptr) << shader;
    EXPECT_EQ(image->material()->shader->name(), shader);
    // Comparing pointers as well as names shows that the material uses the very shader Find
    // returns, not a second one with the same name.
    EXPECT_EQ(image->material()->shader, effect_shaders::Find(shader));
  }
  // Applying again (as new settings do) keeps the material it made.
  Material* made = a.material();
  // Pointers are compared again below: a fresh material with the same shader would look the same
  // on screen but fail this check.
  a.gameObject().GetComponent<ShaderEffectA>()->ApplyShaderMaterial();
  EXPECT_EQ(a.material(), made);
}

TEST_F(ShaderEffectsTest, AGraphicWithAMaterialOfItsOwnKeepsIt) {
  Material custom;
  custom.SetName("Custom");
  ui::Image& image = Picture();
  // The material must be in place before the frame runs, because that is when the effect looks at
  // its graphic and decides whether to replace the material.
  image.SetMaterial(&custom);
  image.gameObject().AddComponent<ShaderEffectC>();
  Frames(1);
  EXPECT_EQ(image.material(), &custom);

  // A text counts as using the default too: its glyph material is the text's default.
  auto& text = Box("Label", Rect(0, 0, 200, 50)).gameObject().AddComponent<ui::Text>();
  text.gameObject().AddComponent<ShaderEffectA>();
  Frames(1);
  EXPECT_EQ(text.material()->shader, effect_shaders::Find(effect_shaders::kGreyscale));
}

TEST_F(ShaderEffectsTest, WithoutAGraphicTheEffectsReportItAndChangeNothing) {
  GameObject& bare = Box("Bare", Rect(0, 0, 10, 10)).gameObject();
  bare.AddComponent<ShaderEffectB>();
  auto& crop = bare.AddComponent<CropShaderEffect>();
  // Both effects are added before this guard exists, yet it expects two reports. They therefore
  // look for their graphic during the first frame, not when they are added.
  ExpectLog error(std::string(ShaderEffect::kNoGraphicError), 2);
  Frames(1);
  EXPECT_FALSE(crop.cropMaterial);
  // Running the frame only logs, but the setter has no material to write to and throws.
  EXPECT_THROW(crop.SetCropX(0.5f), NullReferenceError);
}

TEST_F(ShaderEffectsTest, CropValuesAreKeptInRangeAndTheScenesReachTheMaterialAtStart) {
  ui::Image& image = Picture();
  auto& crop = image.gameObject().AddComponent<CropShaderEffect>();
  // Written straight to the fields, because the material that SetCropX would write to does not
  // exist until the first frame. The checks after that frame show the start-up step copying both
  // values across.
  crop.cropX = 0.4f;  // as the scene sets it
  crop.cropY = 0.1f;
  Frames(1);
  Material* material = crop.cropMaterial.Get();
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(image.material(), material);
  EXPECT_EQ(material->shader->name(), effect_shaders::kCrop);
  EXPECT_FLOAT_EQ(material->GetFloat(effect_shaders::kCropX), 0.4f);
  EXPECT_FLOAT_EQ(material->GetFloat(effect_shaders::kCropY), 0.1f);

  // Values are held to 0..1: 1.5 becomes 1, -0.2 becomes 0 and 0.25 passes through. The clamped
  // value has to land in the field as well as in the material, so the two cannot drift apart.
  const struct { float given, kept; } cases[] = {{1.5f, 1}, {-0.2f, 0}, {0.25f, 0.25f}};
  for (const auto& c : cases) {
    crop.SetCropX(c.given);
    crop.SetCropY(c.given);
    EXPECT_EQ(crop.cropX, c.kept);
    EXPECT_EQ(material->GetFloat(effect_shaders::kCropX), c.kept);
    EXPECT_EQ(material->GetFloat(effect_shaders::kCropY), c.kept);
  }
}

TEST_F(ShaderEffectsTest, TheSoftMaskStretchesItsTextureOverTheMaskRectAndFollowsIt) {
  // A rect from (-100, -50) to (100, 50) of the canvas, around its centre.
  ui::Image& image = Picture();
  ui::RectTransform& window = Box("Window", Rect(0, 0, 0, 0));
  // With a pivot of (0, 0) the position is the lower left corner. The scale is one over the size,
  // 1 / 200 and 1 / 100, and the offset brings that corner to 0: -100 x 0.005 + 0.5 = 0. The far
  // corner gives 100 x 0.005 + 0.5 = 1, so the texture spans the rect exactly once.
  window.SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {-100, -50}, {200, 100}, {0, 0});
  auto& mask = image.gameObject().AddComponent<SoftEdgeMaskEffect>();
  mask.maskRect = &window;
  mask.flagAsFloat = true;
  mask.secondIntFlag = true;
  mask.floatParameter = 0.3f;
  Frames(2);
  EXPECT_TRUE(Vector2(0.005f, 0.01f) == mask.textureScale);
  EXPECT_TRUE(Vector2(0.5f, 0.5f) == mask.textureOffset) << mask.textureOffset.ToString();
  Material* material = mask.maskMaterial.Get();
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(image.material(), material);
  EXPECT_TRUE(Vector2(0.005f, 0.01f) == material->GetTextureScale(effect_shaders::kMaskTex));
  EXPECT_TRUE(Vector2(0.5f, 0.5f) == material->GetTextureOffset(effect_shaders::kMaskTex));
  // The field names do not show where they go: flagAsFloat arrives as the float kInvertMask and
  // secondIntFlag as the integer kHideOutside. kMaskFromRed stays 0 because this test sets nothing
  // for it.
  EXPECT_EQ(material->GetFloat(effect_shaders::kInvertMask), 1.0f);
  EXPECT_EQ(material->GetInt(effect_shaders::kMaskFromRed), 0);
  EXPECT_EQ(material->GetInt(effect_shaders::kHideOutside), 1);
  EXPECT_FLOAT_EQ(material->GetFloat(effect_shaders::kMaskThreshold), 0.3f);

  // Moving the rect moves the mask at the next frame.
  window.SetAnchoredPosition({100, 50});
  Frames(1);
  EXPECT_TRUE(Vector2(-0.5f, -0.5f) == mask.textureOffset);
  // A rect squeezed to no width leaves the mask where it was.
  window.SetSizeDelta({0, 100});
  Frames(1);
  EXPECT_TRUE(Vector2(0.005f, 0.01f) == mask.textureScale);
  EXPECT_TRUE(Vector2(-0.5f, -0.5f) == material->GetTextureOffset(effect_shaders::kMaskTex));
}

TEST_F(ShaderEffectsTest, ASoftMaskOnATextTurnsItsParentsMaskOff) {
  ui::RectTransform& panel = Box("Panel", Rect(0, 0, 300, 300));
  auto& text = Box("Label", Rect(0, 0, 200, 50), &panel.gameObject()).gameObject().AddComponent<ui::Text>();
  auto& mask = text.gameObject().AddComponent<SoftEdgeMaskEffect>();
  Frames(1);
  // The test never adds a Mask to the panel, so finding one shows that the effect put it there, on
  // the parent of the text. It must be present but disabled.
  auto* added = panel.gameObject().GetComponent<ui::Mask>();
  ASSERT_NE(added, nullptr);
  EXPECT_FALSE(added->enabled());
  EXPECT_EQ(text.material(), mask.maskMaterial.Get());
  // maskRect was left unset, and the effect fills the field in itself during the frame.
  EXPECT_EQ(mask.maskRect.Get(), &text.rectTransform());  // its own rect when none is given
}
