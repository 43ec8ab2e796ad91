// The screen fader drawn on a real frame over a canvas: the canvas shows through as the alpha falls, and its GUI
// depth sets it above or below other immediate-mode drawing.
#include <gtest/gtest.h>

#include <memory>

#include "engine/graphics/headless_screen.h"
#include "engine/graphics/texture.h"
#include "engine/ui/ui_screen_fixture.h"
#include "screens/ambient/screen_fader.h"

using namespace engine;
using fallwise::testing::Near;
using fallwise::testing::UIScreenTest;

namespace screens {
namespace {

class ScreenFaderDrawingTest : public UIScreenTest {
 protected:
  ScreenFader& AddFader(const char* name, const std::shared_ptr<Texture2D>& texture) {
    ScreenFader& fader = GameObject::Create(name).AddComponent<ScreenFader>();
    fader.fadeTexture = texture.get();
    return fader;
  }
  static std::shared_ptr<Texture2D> Plain(Color32 color) { return std::make_shared<Texture2D>(Image(8, 8, color)); }
};

TEST_F(ScreenFaderDrawingTest, TheCanvasShowsThroughAsTheFaderClears) {
  Block("Backdrop", Rect(0, 0, 1080, 1920), Color::red());
  auto white = Plain({255, 255, 255, 255});
  ScreenFader& fader = AddFader("Fader", white);
  // Covered at first: nothing of the canvas shows, at any corner.
  Image frame = DrawFrame();
  for (Vector2Int p : {Vector2Int{1, 1}, Vector2Int{1078, 1918}, Vector2Int{540, 960}})
    EXPECT_TRUE(Near(frame.GetPixel(p.x, p.y), Color32(255, 255, 255, 255)));
  // 7.5 a second over a 60th of a second is 0.125 at each of the frame's two GUI events.
  fader.SetFade(-1, 7.5f);
  frame = DrawFrame();
  EXPECT_NEAR(fader.alpha, 0.75f, 1e-5f);
  EXPECT_TRUE(Near(frame.GetPixel(540, 960), Color32(255, 191, 191, 255)));
  frame = DrawFrame();
  EXPECT_TRUE(Near(frame.GetPixel(540, 960), Color32(255, 128, 128, 255)));
  frame = DrawFrame();
  frame = DrawFrame();
  EXPECT_TRUE(fader.IsFadeComplete(true));
  EXPECT_TRUE(Near(frame.GetPixel(540, 960), Color32(255, 0, 0, 255)));
}

TEST_F(ScreenFaderDrawingTest, ItsDepthPutsItAboveOrBelowAnotherFader) {
  auto green = Plain({0, 255, 0, 255});
  auto blue = Plain({0, 0, 255, 255});
  AddFader("Fader", green);  // at its usual depth of -1000
  ScreenFader& later = AddFader("Later", blue);
  later.drawDepth = 0;
  // Called after it, but deeper: under it.
  EXPECT_TRUE(Near(DrawFrame().GetPixel(540, 960), Color32(0, 255, 0, 255)));
  later.drawDepth = -2000;
  EXPECT_TRUE(Near(DrawFrame().GetPixel(540, 960), Color32(0, 0, 255, 255)));
}

}  // namespace
}  // namespace screens
