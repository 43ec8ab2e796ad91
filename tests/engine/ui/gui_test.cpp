// The immediate-mode GUI: its two events a frame, the state each OnGUI call starts with, and its drawing over the
// canvas, probed on a real frame.
#include <stdexcept>
#include <vector>

#include "engine/graphics/headless_screen.h"
#include "engine/graphics/texture.h"
#include "engine/ui/gui.h"
#include "engine/ui/ui_screen_fixture.h"
#include "support/log_guard.h"

using namespace engine;
using namespace engine::ui;
using fallwise::testing::ExpectLog;
using fallwise::testing::Near;
using fallwise::testing::UIScreenTest;

namespace {

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kBlack{0, 0, 0, 255};

/// Draws a texture over `rect` with its colour and depth, and notes what each call began with.
class Painter final : public Behaviour {
 public:
  void OnGUI() override {
    events.push_back(Gui::eventType());
    startColors.push_back(Gui::color());
    startDepths.push_back(Gui::depth());
    Gui::SetColor(color);
    Gui::SetDepth(depth);
    Gui::DrawTexture(rect, texture);
  }

  Rect rect{0, 0, 1080, 1920};
  Color color = Color::white();
  int depth = 0;
  Ref<Texture2D> texture;
  std::vector<GuiEventType> events;
  std::vector<Color> startColors;
  std::vector<int> startDepths;
};

class GuiTest : public UIScreenTest {
 protected:
  Painter& AddPainter(const char* name, Rect rect, Color color, int depth) {
    Painter& painter = GameObject::Create(name).AddComponent<Painter>();
    painter.rect = rect;
    painter.color = color;
    painter.depth = depth;
    painter.texture = white.get();
    return painter;
  }

  std::shared_ptr<Texture2D> white = std::make_shared<Texture2D>(Image(4, 4, Color32(255, 255, 255, 255)));
};

TEST_F(GuiTest, EachFrameSendsALayoutThenARepaintAndEveryCallStartsAfresh) {
  Painter& a = AddPainter("A", Rect(0, 0, 10, 10), Color::red(), 7);
  Painter& b = AddPainter("B", Rect(0, 0, 10, 10), Color::blue(), -3);
  World::Get().SetDrawing(false);  // the events come all the same
  Frames(2);
  World::Get().SetDrawing(true);
  const std::vector<GuiEventType> twoFrames{GuiEventType::Layout, GuiEventType::Repaint, GuiEventType::Layout,
                                            GuiEventType::Repaint};
  for (Painter* p : {&a, &b}) {
    EXPECT_EQ(p->events, twoFrames);
    // What one call set does not reach the next call, of the same behaviour or another.
    for (Color c : p->startColors) EXPECT_EQ(c, Color::white());
    for (int d : p->startDepths) EXPECT_EQ(d, 0);
  }
}

TEST_F(GuiTest, CallsOutsideOnGuiAreRefused) {
  EXPECT_THROW(Gui::color(), std::logic_error);
  EXPECT_THROW(Gui::DrawTexture(Rect(0, 0, 1, 1), white.get()), std::logic_error);
  EXPECT_FALSE(World::Get().guiEvent().has_value());
}

TEST_F(GuiTest, ATextureIsDrawnOnceAFrameOverTheCanvasWithTheGuiColour) {
  Block("Sheet", Rect(0, 0, 1080, 1920), Color::red());
  // Half-transparent white, drawn only in the repaint event: drawn in the layout event too, it would show 3/4 white.
  AddPainter("Veil", Rect(0, 0, 540, 1920), Color(1, 1, 1, 0.5f), 0);
  AddPainter("Tinted", Rect(540, 0, 540, 960), Color::green(), 0);
  Image frame = DrawFrame();
  EXPECT_TRUE(Near(frame.GetPixel(270, 960), Color32(255, 128, 128, 255)));
  EXPECT_TRUE(Near(frame.GetPixel(800, 480), kGreen));  // the white texture times the colour
  EXPECT_TRUE(Near(frame.GetPixel(800, 1500), kRed));   // the canvas where nothing covers it
}

TEST_F(GuiTest, LowerDepthsLieOnTopAndEqualDepthsStackInCallOrder) {
  // Called first, but the lowest depth: on top of both.
  AddPainter("Top", Rect(0, 0, 600, 600), Color::green(), -10);
  AddPainter("Under", Rect(300, 300, 600, 600), Color::blue(), 5);
  AddPainter("Over", Rect(500, 500, 600, 600), Color::red(), 5);
  Image frame = DrawFrame();
  EXPECT_TRUE(Near(frame.GetPixel(450, 450), kGreen));  // Top over Under
  EXPECT_TRUE(Near(frame.GetPixel(550, 550), kGreen));  // Top over both
  EXPECT_TRUE(Near(frame.GetPixel(700, 700), kRed));    // Over, called later, over Under at the same depth
  EXPECT_TRUE(Near(frame.GetPixel(400, 800), kBlue));
  EXPECT_TRUE(Near(frame.GetPixel(1000, 100), kBlack));
}

TEST_F(GuiTest, AThrowingCallLeavesTheOthersDrawingAndATextureGoneDrawsNothing) {
  class Broken final : public Behaviour {
   public:
    void OnGUI() override {
      Gui::SetDepth(-100);
      throw std::runtime_error("broken painter");
    }
  };
  GameObject::Create("Broken").AddComponent<Broken>();
  AddPainter("Left", Rect(0, 0, 540, 1920), Color::blue(), 0);
  Painter& right = AddPainter("Right", Rect(540, 0, 540, 1920), Color::blue(), 0);
  auto passing = std::make_shared<Texture2D>(Image(4, 4, Color32(255, 255, 255, 255)));
  right.texture = passing.get();
  passing.reset();
  ExpectLog broken("broken painter", 2);  // once for each event
  Image frame = DrawFrame();
  EXPECT_TRUE(Near(frame.GetPixel(270, 960), kBlue));
  EXPECT_TRUE(Near(frame.GetPixel(800, 960), kBlack));
}

}  // namespace
