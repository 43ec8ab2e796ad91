// The scrollers that keep a key-driven selection in view: rows and columns, the keys that stop them, and the
// centring variant, with the selection moved by arrow keys through the event system.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/layout/horizontal_layout_group.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/vertical_layout_group.h"
#include "support/log_guard.h"
#include "ui_controls/pager_fixture.h"
#include "ui_controls/scrolling/selection_auto_scroller.h"
#include "ui_controls/scrolling/selection_auto_scroller_xy.h"

using namespace engine;
using namespace ui_controls;
using fallwise::testing::UIEventTest;

namespace {

class AutoScrollTest : public UIEventTest {
 protected:
  /// A 400 x 600 view at (100, 400) over a laid-out column (or row) of `count` buttons 100 long, hanging from
  /// the view's top left. The scroll rect scrolls along the list only.
  ui::ScrollRect& MakeList(int count, bool horizontal = false) {
    ui::RawImage& view = Target("View", Rect(100, 400, horizontal ? 600 : 400, horizontal ? 400 : 600));
    viewObject = &view.gameObject();
    content = &Box("Content", Rect(), viewObject);
    if (horizontal)
      content->SetLayout({0, 0}, {0, 1}, {0, 0}, {0, 0}, {0, 1});
    else
      content->SetLayout({0, 1}, {1, 1}, {0, 0}, {0, 0}, {0, 1});
    ui::HorizontalOrVerticalLayoutGroup* group = nullptr;
    if (horizontal)
      group = &content->gameObject().AddComponent<ui::HorizontalLayoutGroup>();
    else
      group = &content->gameObject().AddComponent<ui::VerticalLayoutGroup>();
    group->SetChildForceExpandWidth(!horizontal);
    group->SetChildForceExpandHeight(horizontal);
    auto& fitter = content->gameObject().AddComponent<ui::ContentSizeFitter>();
    if (horizontal)
      fitter.SetHorizontalFit(ui::ContentSizeFitter::FitMode::PreferredSize);
    else
      fitter.SetVerticalFit(ui::ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < count; ++i) {
      ui::RawImage& item = Target("Item " + std::to_string(i), Rect(), &content->gameObject());
      auto& element = item.gameObject().AddComponent<ui::LayoutElement>();
      if (horizontal)
        element.SetPreferredWidth(100);
      else
        element.SetPreferredHeight(100);
      item.gameObject().AddComponent<ui::Button>();
    }
    scroll = &viewObject->AddComponent<ui::ScrollRect>();
    scroll->SetContent(content);
    scroll->horizontal = horizontal;
    scroll->vertical = !horizontal;
    scroll->inertia = false;
    scroll->movementType = ui::ScrollRect::MovementType::Clamped;
    Frames(2);
    return *scroll;
  }
  GameObject& Item(int i) const { return content->GetChild(i).gameObject(); }
  void Select(int i) { system->SetSelectedGameObject(&Item(i)); }
  /// How far the item sticks out of the view, in world units, on the worse side; 0 when it is wholly inside.
  float Outside(int i) const {
    const auto item = Item(i).GetComponent<ui::RectTransform>()->GetWorldCorners();
    const auto view = viewObject->GetComponent<ui::RectTransform>()->GetWorldCorners();
    float out = 0;
    out = std::max(out, view[0].x - item[0].x);
    out = std::max(out, view[0].y - item[0].y);
    out = std::max(out, item[2].x - view[2].x);
    out = std::max(out, item[2].y - view[2].y);
    return out;
  }

  GameObject* viewObject = nullptr;
  ui::RectTransform* content = nullptr;
  ui::ScrollRect* scroll = nullptr;
};

}  // namespace

TEST_F(AutoScrollTest, ArrowKeysTakeTheSelectionOutOfViewAndTheColumnFollowsItBothWays) {
  MakeList(20);
  auto& scroller = viewObject->AddComponent<SelectionAutoScroller>();
  Select(0);
  Frames(10);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);  // in view already: nothing moves
  for (int i = 0; i < 7; ++i) Key(KeyCode::DownArrow);
  EXPECT_EQ(system->currentSelectedGameObject(), &Item(7));
  EXPECT_EQ(scroller.selectedRect.Get(), Item(7).GetComponent<ui::RectTransform>());
  Frames(120);
  EXPECT_LT(Outside(7), 1);
  EXPECT_NEAR(content->anchoredPosition().y, 200, 1);  // just inside, at the bottom
  for (int i = 0; i < 7; ++i) Key(KeyCode::UpArrow);
  Frames(120);
  EXPECT_LT(Outside(0), 1);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 0.01f);
}

TEST_F(AutoScrollTest, ARowBringsItemsInFromEitherSideAndLeavesOneInViewAlone) {
  MakeList(20, true);
  auto& scroller = viewObject->AddComponent<SelectionAutoScroller>();
  scroller.scrollAxis = SelectionAutoScroller::ScrollAxis::Horizontal;
  Select(3);
  Frames(30);
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0);
  Select(12);
  Frames(120);
  EXPECT_LT(Outside(12), 1);
  EXPECT_NEAR(content->anchoredPosition().x, -700, 1);  // its right edge at the view's right
  Select(9);                                            // wholly in view: the row stays
  const float x = content->anchoredPosition().x;
  Frames(30);
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, x);
  Select(2);  // before the view: back by the distance to it
  Frames(120);
  EXPECT_LT(Outside(2), 1);
  EXPECT_NEAR(content->anchoredPosition().x, -200, 1);

  // The offsets themselves: none inside, the distance back before, the overshoot past the end.
  EXPECT_FLOAT_EQ(SelectionAutoScroller::OffsetIntoView(250, 200, 100, 600), 0);
  EXPECT_FLOAT_EQ(SelectionAutoScroller::OffsetIntoView(120, 200, 100, 600), 80);
  EXPECT_FLOAT_EQ(SelectionAutoScroller::OffsetIntoView(760, 200, 100, 600), -60);
}

TEST_F(AutoScrollTest, ACancelKeyStopsTheScrollUntilTheSelectionMovesOn) {
  MakeList(20);
  auto& scroller = viewObject->AddComponent<SelectionAutoScroller>();
  scroller.cancelOnKeys = true;
  scroller.cancelKeys = {KeyCode::Home, KeyCode::End};
  Select(15);
  Frames(3);
  Key(KeyCode::End);
  EXPECT_TRUE(scroller.isCancelled);
  const float y = content->anchoredPosition().y;
  Frames(60);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, y);
  EXPECT_GT(Outside(15), 100);
  Key(KeyCode::DownArrow);
  EXPECT_FALSE(scroller.isCancelled);
  Frames(120);
  EXPECT_LT(Outside(16), 1);
}

TEST_F(AutoScrollTest, SelectionsOutsideTheContentAndNoSelectionAreIgnored) {
  MakeList(20);
  viewObject->AddComponent<SelectionAutoScroller>();
  auto& centring = viewObject->AddComponent<SelectionAutoScrollerXY>();
  centring.content = content;
  auto& elsewhere = Target("Elsewhere", Rect(600, 100, 100, 100)).gameObject();
  elsewhere.AddComponent<ui::Button>();
  Frames(1);
  system->SetSelectedGameObject(&elsewhere);
  Frames(30);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
  system->SetSelectedGameObject(nullptr);
  Frames(30);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
}

namespace {

class CentringTest : public AutoScrollTest {
 protected:
  /// A 400 x 400 view at (100, 400) over a 10 x 10 grid of 100-unit buttons, padded by half a view so that any
  /// button can be centred; the content hangs by its top left from the view's centre.
  void MakeGrid(bool bothAxes) {
    ui::RawImage& view = Target("View", Rect(100, 400, 400, 400));
    viewObject = &view.gameObject();
    content = &Box("Grid", Rect(), viewObject);
    content->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1400, 1400}, {0, 1});
    auto& grid = content->gameObject().AddComponent<ui::GridLayoutGroup>();
    grid.SetCellSize({100, 100});
    grid.SetPadding(ui::RectOffset{200, 200, 200, 200});
    for (int i = 0; i < 100; ++i) {
      ui::RawImage& cell = Target("Cell " + std::to_string(i), Rect(), &content->gameObject());
      cell.rectTransform().SetPivot({0.5f, 0.5f});  // the cell's centre is what comes to the middle
      cell.gameObject().AddComponent<ui::Button>();
    }
    scroll = &viewObject->AddComponent<ui::ScrollRect>();
    scroll->SetContent(content);
    scroll->vertical = true;
    scroll->horizontal = bothAxes;
    scroll->inertia = false;
    scroll->movementType = ui::ScrollRect::MovementType::Clamped;
    centring = &viewObject->AddComponent<SelectionAutoScrollerXY>();
    centring->content = content;
    Frames(2);
  }
  /// The selected cell's centre less the view's, in world units.
  Vector2 FromCentre(int i) const {
    const auto cell = Item(i).GetComponent<ui::RectTransform>()->GetWorldCorners();
    const auto view = viewObject->GetComponent<ui::RectTransform>()->GetWorldCorners();
    return Vector2((cell[0] + cell[2]) * 0.5f) - Vector2((view[0] + view[2]) * 0.5f);
  }
  SelectionAutoScrollerXY* centring = nullptr;
};

}  // namespace

TEST_F(CentringTest, TheSelectedCellIsCentredAndThenLeftAlone) {
  MakeGrid(true);
  Select(0);
  Frames(200);
  EXPECT_LT(FromCentre(0).magnitude(), 2.9f);
  EXPECT_FALSE(centring->isScrolling);
  Key(KeyCode::RightArrow);
  Key(KeyCode::DownArrow);
  EXPECT_EQ(system->currentSelectedGameObject(), &Item(11));
  EXPECT_TRUE(centring->isScrolling);
  Frames(200);
  EXPECT_LT(FromCentre(11).magnitude(), 2.9f);
  EXPECT_FALSE(centring->isScrolling);

  // It runs on scaled time: paused, it waits.
  Select(55);
  Time::SetTimeScale(0);
  Frames(30);
  EXPECT_GT(FromCentre(55).magnitude(), 100);
  Time::SetTimeScale(1);
  Frames(200);
  EXPECT_LT(FromCentre(55).magnitude(), 2.9f);
}

TEST_F(CentringTest, OnOneAxisItKeepsNudging) {
  MakeGrid(false);
  Select(73);
  Frames(200);
  EXPECT_NEAR(FromCentre(73).y, 0, 2);
  EXPECT_TRUE(centring->isScrolling);  // never close on the axis that does not scroll
}
