// The effect shaders, the soft mask, the UI particles and the shine band drawn on real GL frames and probed.
#include <gtest/gtest.h>

#include "engine/animation/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/graphics/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "ui_graphics/gl/graphics_drawing_fixture.h"
#include "ui_graphics/particles/canvas_particle_graphic.h"
#include "ui_graphics/shader_effects/crop_shader_effect.h"
#include "ui_graphics/shader_effects/shader_effect.h"
#include "ui_graphics/shader_effects/soft_edge_mask_effect.h"
#include "ui_graphics/shine/shine_band_controller.h"

using namespace engine;
using namespace ui_graphics;
using namespace fallwise::testing;

namespace {

class EffectDrawingTest : public GraphicsDrawingTest {
 protected:
  /// A picture of one colour, or of `left` on its left quarter and `rest` elsewhere, drawn texel by texel.
  static std::shared_ptr<Texture2D> Picture(Color32 left, Color32 rest) {
    engine::Image pixels(16, 16, rest);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 4; ++x) pixels.SetPixel(x, y, left);
    return std::make_shared<Texture2D>(std::move(pixels), TextureSettings{.linear = false});
  }

  template <class Effect>
  ui::RawImage& Shown(Rect rect, std::shared_ptr<Texture2D> texture = Picture(kOrange, kOrange)) {
    ui::RawImage& image = Block("Picture", rect, Color::white());
    image.SetTexture(std::move(texture));
    image.gameObject().AddComponent<Effect>();
    return image;
  }
};

}  // namespace

TEST_F(EffectDrawingTest, EachEffectShaderChangesThePictureItsOwnWay) {
  Shown<ShaderEffectA>(Rect(0, 1000, 100, 100));
  Shown<ShaderEffectB>(Rect(200, 1000, 100, 100));
  Shown<ShaderEffectC>(Rect(400, 1000, 100, 100));
  // Pixelate: blocks of 8 texels each show the texel at their centre, so the red quarter turns green.
  Shown<ShaderEffectD>(Rect(0, 600, 320, 320), Picture(kRed, kGreen));
  ui::RawImage& plain = Block("Plain", Rect(400, 600, 320, 320), Color::white());
  plain.SetTexture(Picture(kRed, kGreen));
  // Scanlines: three bright screen rows, three dark, from the bottom of the screen.
  Shown<ShaderEffectE>(Rect(0, 0, 100, 60));
  const engine::Image frame = DrawFrame();
  EXPECT_TRUE(Near(frame.GetPixel(50, 1050), {124, 124, 124, 255}));   // greyscale
  EXPECT_TRUE(Near(frame.GetPixel(250, 1050), {165, 147, 114, 255}));  // sepia
  EXPECT_TRUE(Near(frame.GetPixel(450, 1050), {55, 155, 205, 255}));   // inverted
  EXPECT_TRUE(Near(frame.GetPixel(20, 760), kGreen));
  EXPECT_TRUE(Near(frame.GetPixel(420, 760), kRed));
  EXPECT_TRUE(Near(frame.GetPixel(50, 1), {230, 115, 57, 255}, 3));
  EXPECT_TRUE(Near(frame.GetPixel(50, 4), {70, 35, 17, 255}, 3));
  EXPECT_TRUE(Near(frame.GetPixel(50, 7), {230, 115, 57, 255}, 3));
}

TEST_F(EffectDrawingTest, TheCropCutsThePictureFromTheRightAndTheTop) {
  ui::RawImage& image = Shown<CropShaderEffect>(Rect(100, 100, 200, 200));
  auto* crop = image.gameObject().GetComponent<CropShaderEffect>();
  crop->cropX = 0.5f;
  crop->cropY = 0.25f;
  engine::Image frame = DrawFrame();
  EXPECT_TRUE(Near(frame.GetPixel(150, 150), kOrange));
  EXPECT_TRUE(Near(frame.GetPixel(250, 150), kBlack));  // right half cut
  EXPECT_TRUE(Near(frame.GetPixel(150, 280), kBlack));  // top quarter cut
  EXPECT_TRUE(Near(frame.GetPixel(150, 240), kOrange));
  crop->SetCropX(0);
  frame = DrawFrame();
  EXPECT_TRUE(Near(frame.GetPixel(250, 150), kOrange));
}

TEST_F(EffectDrawingTest, TheSoftMaskShowsThePictureOnlyWhereItsTextureIsOpaque) {
  // The mask: opaque on its left quarter only, stretched over the middle 400 x 400 of a wider picture.
  auto maskTexture = Picture(Color32(255, 255, 255, 255), Color32(255, 255, 255, 0));
  ui::RawImage& image = Shown<SoftEdgeMaskEffect>(Rect(0, 400, 1080, 400));
  ui::RectTransform& window = Box("Window", Rect(340, 0, 400, 400), &image.gameObject());
  auto* mask = image.gameObject().GetComponent<SoftEdgeMaskEffect>();
  mask->maskRect = &window;
  mask->edgeTexture = maskTexture.get();
  engine::Image frame = DrawFrame();
  EXPECT_TRUE(Near(frame.GetPixel(380, 600), kOrange));  // the opaque quarter of the mask
  EXPECT_TRUE(Near(frame.GetPixel(600, 600), kBlack));
  EXPECT_TRUE(Near(frame.GetPixel(200, 600), kOrange));  // left of the rect: its opaque edge repeats

  mask->secondIntFlag = true;  // hide outside the rect
  frame = DrawFrame();
  EXPECT_TRUE(Near(frame.GetPixel(200, 600), kBlack));
  EXPECT_TRUE(Near(frame.GetPixel(380, 600), kOrange));

  mask->flagAsFloat = true;  // inverted
  frame = DrawFrame();
  EXPECT_TRUE(Near(frame.GetPixel(380, 600), kBlack));
  EXPECT_TRUE(Near(frame.GetPixel(600, 600), kOrange));

  // Moving the rect moves the mask.
  mask->flagAsFloat = false;
  window.SetAnchoredPosition({0, 0});
  frame = DrawFrame();
  EXPECT_TRUE(Near(frame.GetPixel(40, 600), kOrange));
  EXPECT_TRUE(Near(frame.GetPixel(380, 600), kBlack));
}

TEST_F(EffectDrawingTest, UIParticlesAndTheShineBandDrawOnlyInsideTheirMasks) {
  // One spark in the open, and a big one that overhangs a masked 100 x 100 window on every side.
  const auto spark = [](GameObject& holder, Vector3 at, float size) {
    auto& system = holder.AddComponent<ParticleSystem>();
    system.main.startSpeed = 0;
    system.emission.enabled = false;
    holder.AddComponent<CanvasParticleGraphic>();
    EmitParams params;
    params.position = at;
    params.startSize = size;
    params.startColor = Color32(200, 0, 0, 255);
    system.Emit(params, 1);
  };
  spark(Box("Sparks", Rect(0, 0, 10, 10)).gameObject(), Vector3(200, 200, 0), 40);
  ui::RectTransform& window = Box("Window", Rect(600, 400, 100, 100));
  window.gameObject().AddComponent<ui::Image>();
  window.gameObject().AddComponent<ui::Mask>().SetShowMaskGraphic(false);
  spark(Box("Masked", Rect(0, 0, 10, 10), &window.gameObject()).gameObject(), Vector3(50, 50, 0), 160);

  ui::RectTransform& button = Box("Button", Rect(400, 100, 300, 100));
  button.gameObject().AddComponent<ui::Image>().SetColor(Color(0, 0, 1, 1));
  auto& shine = button.gameObject().AddComponent<ShineBandController>();
  shine.SetOffset(0);
  const engine::Image frame = DrawFrame();
  EXPECT_TRUE(Near(frame.GetPixel(200, 200), kRed, 4));  // brightened where it is opaque
  EXPECT_TRUE(Near(frame.GetPixel(230, 200), kBlack));
  EXPECT_TRUE(Near(frame.GetPixel(650, 450), kRed, 4));
  EXPECT_TRUE(Near(frame.GetPixel(590, 450), kBlack));  // the spark goes on past the window, unseen
  EXPECT_TRUE(Near(frame.GetPixel(650, 515), kBlack));
  // The band's solid core crosses the middle of the button; its edges fade out before the button's, and the 50
  // units it reaches past the button on either side are cut away.
  EXPECT_TRUE(Near(frame.GetPixel(550, 150), kWhite, 4));
  EXPECT_TRUE(Near(frame.GetPixel(550, 105), kBlue, 4));
  EXPECT_TRUE(Near(frame.GetPixel(385, 150), kBlack));
  EXPECT_TRUE(Near(frame.GetPixel(715, 150), kBlack));
}
