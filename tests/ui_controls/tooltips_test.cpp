// The tooltips on a canvas drawn by a camera: sizing and fading, lines, following the pointer and the way back
// onto the screen at its edges.
#include <gtest/gtest.h>

#include "engine/graphics/camera.h"
#include "engine/input/input_backend.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/vertical_layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fixture.h"
#include "support/input_hook.h"
#include "support/log_guard.h"
#include "ui_controls/tooltips/cursor_tooltip.h"
#include "ui_controls/tooltips/tooltip_panel.h"

using namespace engine;
using namespace ui_controls;
using fallwise::testing::UITest;

namespace {

// Places tooltips on a camera-drawn canvas, moves a simulated pointer and checks size, alpha and
// screen position. SetUp prepares the camera and canvas, a test then builds its tooltip, runs a
// frame in which the tooltip hides itself, and only after that sets a text. Positions are compared
// in screen pixels, so world positions go back through the camera first.
class TooltipTest : public UITest {
 protected:
  /// A camera one world unit a pixel, and the canvas drawn by it at the reference resolution of the screen.
  void SetUp() override {
    UITest::SetUp();
    // The fixture does not hand the camera to the panel; the object just carries the name that
    // TooltipPanel declares.
    GameObject& cameraObject = GameObject::Create(TooltipPanel::kCameraName);
    cameraObject.transform().SetPosition({0, 0, -10});
    camera = &cameraObject.AddComponent<Camera>();
    camera->orthographic = true;
    // The orthographic size is half the visible height: 960 gives 1920 world units for the 1920
    // pixels of the reference height.
    camera->orthographicSize = 960;
    canvas->SetRenderMode(ui::RenderMode::ScreenSpaceCamera);
    canvas->worldCamera = camera;
    auto& scaler = canvasObject->AddComponent<ui::CanvasScaler>();
    scaler.uiScaleMode = ui::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1080, 1920};
  }
  /// Holder > Panel (the tooltip, with its background and content group) > Label.
  TooltipPanel& Panel(Vector2 pivot) {
    holder = &Box("Holder", Rect(0, 0, 10, 10));
    ui::RectTransform& panel = Box("Panel", Rect(0, 0, 10, 10), &holder->gameObject());
    panel.SetPivot(pivot);
    background = &panel.gameObject().AddComponent<ui::Image>();
    background->SetColor({0.1f, 0.1f, 0.3f, 1});
    auto& group = panel.gameObject().AddComponent<ui::VerticalLayoutGroup>();
    // With both sizes controlled, the group sizes the label from its preferred size instead of
    // keeping the 10 x 10 box.
    group.SetChildControlWidth(true);
    group.SetChildControlHeight(true);
    label = &Box("Label", Rect(0, 0, 10, 10), &panel.gameObject()).gameObject().AddComponent<ui::Text>();
    label->SetFontSize(40);
    auto& tip = panel.gameObject().AddComponent<TooltipPanel>();
    tip.tooltipText = label;
    tip.contentLayout = &group;
    tip.panelRect = &panel;
    tip.textMarginX = 20;
    tip.textMarginY = 10;
    return tip;
  }
  // The frame after the move gives the tooltip an update with the new pointer position.
  void MouseTo(Vector2 p) {
    InputBackend::MouseMove(p);
    Frames(1);
  }
  // It reads the holder and not the panel, because the holder is what follows the pointer and what
  // is switched on and off.
  float HolderScreenX() const { return camera->WorldToScreenPoint(holder->position()).x; }

  Camera* camera = nullptr;
  ui::RectTransform* holder = nullptr;
  ui::Image* background = nullptr;
  ui::Text* label = nullptr;
  fallwise::testing::InputHook input;
};

TEST_F(TooltipTest, ANewTextSizesAndFadesThePanelInOnTheNextFrame) {
  TooltipPanel& tip = Panel({0, 1});
  Frames(1);
  EXPECT_FALSE(holder->gameObject().activeSelf());
  MouseTo({300, 900});
  tip.SetTooltip("Hello there");
  EXPECT_TRUE(holder->gameObject().activeSelf());
  // Active but still transparent: size, place and final alphas are checked one frame later.
  EXPECT_FLOAT_EQ(label->color().a, 0);
  Frames(1);
  EXPECT_FLOAT_EQ(label->color().a, 1);
  // The background was created with alpha 1, so 0.8 comes from the tooltip.
  EXPECT_FLOAT_EQ(background->color().a, 0.8f);
  EXPECT_FLOAT_EQ(background->color().b, 0.3f);  // only the alpha changes
  EXPECT_FLOAT_EQ(tip.panelRect->sizeDelta().x, label->preferredWidth() + 20);
  EXPECT_NEAR(HolderScreenX(), 300, 0.01f);
  MouseTo({350, 900});
  EXPECT_NEAR(HolderScreenX(), 350, 0.01f);  // it follows the pointer

  tip.HideTooltip();
  // Hiding needs no frame: the holder goes off and both alphas drop to 0 within the call.
  EXPECT_FALSE(holder->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(label->color().a, 0);
  EXPECT_FLOAT_EQ(background->color().a, 0);
}

TEST_F(TooltipTest, LinesAreJoinedByLineFeeds) {
  TooltipPanel& tip = Panel({0, 1});
  Frames(1);
  tip.SetTooltipLines({"a", "b", "c"});
  EXPECT_EQ(label->text(), "a\nb\nc");
  // An empty list replaces the old text with an empty one.
  tip.SetTooltipLines({});
  EXPECT_EQ(label->text(), "");
}

TEST_F(TooltipTest, APanelCrossingAnEdgeJumpsToTheOtherSideOfThePointer) {
  TooltipPanel& tip = Panel({0, 1});
  Frames(1);
  MouseTo({1000, 900});
  tip.SetTooltip("A tip that is wide enough");
  Frames(1);
  const float width = tip.scaledWidth;
  // The left pivot makes the panel reach right from the pointer. Above 100 wide it passes 1000 +
  // 100 = 1100, beyond the 1080 pixel screen, so the jump is certain. A width of 150 would put the
  // holder at 1000 - 300 = 700.
  ASSERT_GT(width, 100);
  EXPECT_NEAR(HolderScreenX(), 1000 - 2 * width, 0.01f);  // it would cross the right edge

  // A right-hand pivot near the left edge moves right by twice its width.
  tip.panelRect->SetPivot({1, 1});
  // The same text again, so the width measured above still holds for the second half.
  tip.SetTooltip("A tip that is wide enough");
  Frames(1);
  // With the pivot on the right the panel reaches left: a width of 150 would start at -50, so the
  // holder moves to 100 + 300 = 400.
  MouseTo({100, 900});
  EXPECT_NEAR(HolderScreenX(), 100 + 2 * width, 0.01f);
}

TEST_F(TooltipTest, OnAnOverlayCanvasTheTooltipShowsOnceAndCannotBeHidden) {
  // Replaces the camera mode chosen in SetUp, before the tooltip component exists.
  canvas->SetRenderMode(ui::RenderMode::ScreenSpaceOverlay);
  TooltipPanel& tip = Panel({0, 1});
  Frames(1);
  MouseTo({300, 900});
  tip.SetTooltip("Stays");
  MouseTo({500, 900});
  tip.HideTooltip();
  // In this mode HideTooltip leaves the holder active, unlike on the camera canvas.
  EXPECT_TRUE(holder->gameObject().activeSelf());
}

TEST_F(TooltipTest, TheCursorTooltipFitsItsTextAndSitsAboveThePointer) {
  ui::RectTransform& panel = Box("Cursor Tip", Rect(0, 0, 10, 10));
  ui::Text& text = Box("Text", Rect(0, 0, 10, 10), &panel.gameObject()).gameObject().AddComponent<ui::Text>();
  text.SetFontSize(30);
  // No reference to the label is passed; the component has to find it among the children.
  auto& tip = panel.gameObject().AddComponent<CursorTooltip>();
  Frames(1);
  EXPECT_FALSE(panel.gameObject().activeSelf());
  MouseTo({400, 800});
  tip.SetTooltip("Hint");
  // No frame runs after SetTooltip, so this tooltip is sized, shown and placed within the call.
  // The text's preferred size gets 40 added across and 25 up.
  EXPECT_FLOAT_EQ(panel.sizeDelta().x, text.preferredWidth() + 40);
  EXPECT_FLOAT_EQ(panel.sizeDelta().y, text.preferredHeight() + 25);
  EXPECT_TRUE(panel.gameObject().activeSelf());
  const Vector3 screen = camera->WorldToScreenPoint(panel.position());
  EXPECT_NEAR(screen.x, 400, 0.01f);
  // 30 pixels above the pointer's 800.
  EXPECT_NEAR(screen.y, 830, 0.01f);
  tip.HideTooltip();
  EXPECT_FALSE(panel.gameObject().activeSelf());
  EXPECT_FALSE(tip.shown);
}

}  // namespace
