// The panel handles and the draggable window, dragged by a finger on an overlay canvas.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/ui_event_fixture.h"
#include "support/log_guard.h"
#include "ui_controls/dragging/draggable_window.h"
#include "ui_controls/dragging/panel_aspect_resizer.h"
#include "ui_controls/dragging/panel_drag_mover.h"
#include "ui_controls/dragging/panel_drag_scaler.h"

using namespace engine;
using namespace ui_controls;
using fallwise::testing::UIEventTest;

namespace {

// Handle<H>() must run before PanelRect(), because panel and handle stay null until it has built
// them.
class PanelHandleTest : public UIEventTest {
 protected:
  /// A panel with its pivot at the lower left, and a handle of 100 x 100 at its lower left.
  template <class H>
  H& Handle(Rect panelRect) {
    panel = &Target("Panel", panelRect);
    handle = &Target("Handle", Rect(0, 0, 100, 100), &panel->gameObject());
    return handle->gameObject().AddComponent<H>();
  }
  /// Press, one move (which starts the drag and drags at once), let go.
  void Stroke(Vector2 from, Vector2 to) {
    Down(from);
    Move(to);
    Up(to);
  }
  ui::RectTransform& PanelRect() const { return *static_cast<ui::RectTransform*>(&panel->transform()); }

  ui::RawImage* panel = nullptr;
  ui::RawImage* handle = nullptr;
};

TEST_F(PanelHandleTest, TheScalerGrowsThePanelAsThePointerGoesDownAndKeepsTheHandleSize) {
  auto& scaler = Handle<PanelDragScaler>(Rect(200, 800, 400, 400));
  scaler.minimumScale = {0.5f, 0.5f};
  scaler.maximumScale = {2, 2};
  Frames(1);
  // The pointer travels 100 pixels down and the scale rises by 0.1, so 1 becomes 1.1. The handle's
  // own size drops to 100 / 1.1, about 90.9, which the panel's scale brings back to 100 on screen.
  Stroke({250, 850}, {250, 750});
  EXPECT_NEAR(PanelRect().localScale().x, 1.1f, 1e-5f);
  EXPECT_NEAR(PanelRect().localScale().y, 1.1f, 1e-5f);
  EXPECT_NEAR(static_cast<ui::RectTransform&>(handle->transform()).sizeDelta().x, 100 / 1.1f, 1e-3f);
  Stroke({250, 850}, {450, 850});  // sideways: nothing
  EXPECT_NEAR(PanelRect().localScale().x, 1.1f, 1e-5f);

  scaler.minimumScale = scaler.maximumScale = {0, 0};  // the bounds scenes forget to set
  Stroke({250, 850}, {250, 750});
  EXPECT_EQ(PanelRect().localScale(), Vector3(0, 0, 1));
  const Vector2 handleSize = static_cast<ui::RectTransform&>(handle->transform()).sizeDelta();
  EXPECT_TRUE(std::isfinite(handleSize.x) && std::isfinite(handleSize.y));  // no division by the scale of 0
}

TEST_F(PanelHandleTest, AResizerOnAPanelOfNoWidthKeepsItsSizesFinite) {
  // A ratio taken from a width of 0 would be 0 or infinite. The handle is 100 wide whatever the
  // panel's width, so x = 105 still presses it.
  Handle<PanelAspectResizer>(Rect(100, 800, 0, 100));
  Frames(1);
  Stroke({105, 850}, {155, 850});
  EXPECT_TRUE(std::isfinite(PanelRect().sizeDelta().x) && std::isfinite(PanelRect().sizeDelta().y));
}

TEST_F(PanelHandleTest, TheResizerKeepsTheAspectWithinATenthAndTenTimes) {
  Handle<PanelAspectResizer>(Rect(100, 800, 200, 100));
  Frames(1);
  // The width follows the pointer, 200 + 50 = 250, and the height keeps the 2 to 1 ratio at 125.
  Stroke({150, 850}, {200, 850});
  EXPECT_EQ(PanelRect().sizeDelta(), Vector2(250, 125));
  // The first stroke takes the width from 250 to 100. The second would reach -50 and stops at 20,
  // a tenth of the starting 200.
  Stroke({150, 850}, {0, 850});
  Stroke({150, 850}, {0, 850});
  EXPECT_EQ(PanelRect().sizeDelta(), Vector2(20, 10));
  // The screen limits a stroke to 970 pixels here, so it takes three: 20, 990, 1960, then 2930
  // held at 2000, ten times the start.
  for (int i = 0; i < 3; ++i) Stroke({105, 805}, {1075, 805});
  EXPECT_EQ(PanelRect().sizeDelta(), Vector2(2000, 1000));
}

TEST_F(PanelHandleTest, TheMoverKeepsThePointerInsideTheCanvas) {
  Handle<PanelDragMover>(Rect(200, 800, 400, 400));
  // A later sibling, without which the panel would already be last and the order check below would
  // prove nothing.
  Target("Other", Rect(700, 100, 100, 100));
  Frames(1);
  const Vector3 start = PanelRect().localPosition();
  Stroke({250, 850}, {350, 900});
  EXPECT_EQ(PanelRect().localPosition() - start, Vector3(100, 50, 0));
  EXPECT_EQ(PanelRect().GetSiblingIndex(), PanelRect().parent()->childCount() - 1);  // brought to the front
  Down({350, 900});
  Move({700, 900});
  Move({1500, 900});  // off the screen: held at its edge
  Up({1500, 900});
  // The finger holds the panel 50 in from its left edge. Held at x = 1080, it puts that edge at
  // 1030, which is 830 from the starting 200.
  EXPECT_FLOAT_EQ(PanelRect().localPosition().x - start.x, 1080 - 250);
}

class WindowTest : public UIEventTest {
 protected:
  DraggableWindow& Window(const std::string& name, Rect rect) {
    ui::RawImage& body = Target(name, rect);
    Target(name + " Title", Rect(0, rect.height - 50, rect.width, 50), &body.gameObject());
    return body.gameObject().AddComponent<DraggableWindow>();
  }
  void Stroke(Vector2 from, Vector2 to) {
    Down(from);
    // Stopping halfway spreads the drag over two moves, so the window has to add up its travel.
    Move(Vector2::Lerp(from, to, 0.5f));
    Move(to);
    Up(to);
  }
  void TearDown() override {
    // The flag is static and outlives the windows, so a test that left it set would move windows
    // in the next one.
    DraggableWindow::resetToStart = false;
    UIEventTest::TearDown();
  }
};

TEST_F(WindowTest, AWindowMovesWhenDraggedByItsOwnBackgroundOnly) {
  DraggableWindow& w = Window("Window", Rect(200, 600, 400, 400));
  Frames(1);
  const Vector3 start = w.transform().position();
  Stroke({300, 700}, {400, 760});
  EXPECT_EQ(w.transform().position() - start, Vector3(100, 60, 0));
  EXPECT_FALSE(w.isDragging);
  // The window now spans y 660 to 1060 and its title the top 50 of that, so 1035 lands on the
  // title.
  Stroke({450, 1035}, {550, 1150});  // on its title (moved with it), a child of another name
  EXPECT_EQ(w.transform().position() - start, Vector3(100, 60, 0));

  // Points are held 5 units inside the 1080 x 1920 canvas: x = 3 becomes 5, and 1079 becomes 1075.
  Vector3 clamped;
  ASSERT_TRUE(w.ClampToCanvas({3, 500, 0}, clamped));
  EXPECT_EQ(clamped, Vector3(5, 500, 0));
  ASSERT_TRUE(w.ClampToCanvas({1079, 1919, 0}, clamped));
  EXPECT_EQ(clamped, Vector3(1075, 1915, 0));
}

TEST_F(WindowTest, TheResetFlagSendsOneWindowHome) {
  DraggableWindow& a = Window("A", Rect(100, 100, 300, 300));
  DraggableWindow& b = Window("B", Rect(600, 100, 300, 300));
  Frames(1);
  const Vector3 aStart = a.transform().position(), bStart = b.transform().position();
  Stroke({200, 200}, {200, 500});
  Stroke({700, 200}, {700, 500});
  DraggableWindow::resetToStart = true;
  Frames(1);
  EXPECT_FALSE(DraggableWindow::resetToStart);
  // Both windows were dragged 300 up, so neither starts at home. The one that answers the flag
  // also clears it, leaving the other in place; the sum accepts either window.
  const int home = (a.transform().position() == aStart) + (b.transform().position() == bStart);
  EXPECT_EQ(home, 1);
}

}  // namespace
