// Long lists kept cheap: the endless row or column, the culler that switches off what is out of view, and the
// pooled list placed by a scroll position.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/horizontal_layout_group.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/vertical_layout_group.h"
#include "support/log_guard.h"
#include "ui_controls/lists/recycling_list.h"
#include "ui_controls/lists/recycling_scroll_list.h"
#include "ui_controls/lists/scroll_viewport_culler.h"
#include "ui_controls/pager_fixture.h"

using namespace engine;
using namespace ui_controls;
using fallwise::testing::ExpectLog;
using fallwise::testing::UIEventTest;

namespace {

class ScrollListTest : public UIEventTest {
 protected:
  /// A view of `size` centred at (540, 900), its own centre its origin, over a laid-out row or column of `count`
  /// items 200 (row) or 100 (column) long, starting at the view's left or top. Inactive until Wake, so that the
  /// list component can be added first.
  ui::ScrollRect& MakeList(int count, bool horizontal, Vector2 size) {
    ui::RawImage& view = Target("View", Rect({540 - size.x / 2, 900 - size.y / 2}, size));
    view.rectTransform().SetPivot({0.5f, 0.5f});
    viewObject = &view.gameObject();
    viewObject->SetActive(false);
    content = &Box("Content", Rect(), viewObject);
    if (horizontal)
      content->SetLayout({0, 0}, {0, 1}, {0, 0}, {0, 0}, {0, 0.5f});
    else
      content->SetLayout({0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1});
    ui::HorizontalOrVerticalLayoutGroup* group = nullptr;
    if (horizontal)
      group = &content->gameObject().AddComponent<ui::HorizontalLayoutGroup>();
    else
      group = &content->gameObject().AddComponent<ui::VerticalLayoutGroup>();
    group->SetChildForceExpandWidth(!horizontal);
    group->SetChildForceExpandHeight(horizontal);
    fitter = &content->gameObject().AddComponent<ui::ContentSizeFitter>();
    if (horizontal)
      fitter->SetHorizontalFit(ui::ContentSizeFitter::FitMode::PreferredSize);
    else
      fitter->SetVerticalFit(ui::ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < count; ++i) {
      ui::RawImage& item = Target("Item " + std::to_string(i), Rect(), &content->gameObject());
      item.rectTransform().SetPivot({0.5f, 0.5f});
      auto& element = item.gameObject().AddComponent<ui::LayoutElement>();
      if (horizontal)
        element.SetPreferredWidth(200);
      else
        element.SetPreferredHeight(100);
    }
    scroll = &viewObject->AddComponent<ui::ScrollRect>();
    scroll->SetContent(content);
    scroll->horizontal = horizontal;
    scroll->vertical = !horizontal;
    scroll->inertia = false;
    return *scroll;
  }
  void Wake() {
    viewObject->SetActive(true);
    Frames(2);
  }
  ui::RectTransform& Item(int i) const {
    return *content->Find("Item " + std::to_string(i))->gameObject().GetComponent<ui::RectTransform>();
  }
  /// The item's centre from the view's centre.
  Vector3 At(int i) const { return viewObject->transform().InverseTransformPoint(Item(i).position()); }
  /// Moves the content to `x` or `y` and lets a frame pass, so that the scroll rect reports the change.
  void ScrollTo(Vector2 anchored) {
    content->SetAnchoredPosition(anchored);
    Frames(1);
  }

  GameObject* viewObject = nullptr;
  ui::RectTransform* content = nullptr;
  ui::ScrollRect* scroll = nullptr;
  ui::ContentSizeFitter* fitter = nullptr;
};

}  // namespace

TEST_F(ScrollListTest, AnEndlessRowWrapsItemsThatLeaveByHalfItsLength) {
  MakeList(5, true, {600, 300});
  auto& list = viewObject->AddComponent<RecyclingScrollList>();
  Wake();
  EXPECT_EQ(scroll->movementType, ui::ScrollRect::MovementType::Unrestricted);
  EXPECT_EQ(list.itemCount, 5);
  // With the content at x, item i stands at 200 i - 200 + x from the view's centre: item 0 at -510 wraps to 490.
  ScrollTo({-310, 0});
  EXPECT_TRUE(list.layoutsReleased);
  EXPECT_FLOAT_EQ(list.itemStepX, 200);
  EXPECT_FLOAT_EQ(list.wrapMarginX, 500);
  EXPECT_FALSE(fitter->enabled());
  EXPECT_NEAR(At(0).x, 490, 1e-3f);
  EXPECT_EQ(Item(0).GetSiblingIndex(), 4);
  for (int i = 1; i < 5; ++i) EXPECT_NEAR(At(i).x, -510 + 200.0f * i, 1e-3f);

  // Past 500 + 100 on the right an item wraps back 1000, and the last child becomes the first.
  ScrollTo({-150, 0});
  EXPECT_NEAR(At(0).x, 650 - 1000, 1e-3f);
  EXPECT_EQ(Item(0).GetSiblingIndex(), 0);
  ScrollTo({-50, 0});
  EXPECT_NEAR(At(4).x, 550, 1e-3f);  // within the slack: it stays
  ScrollTo({50, 0});
  EXPECT_NEAR(At(4).x, 650 - 1000, 1e-3f);
  EXPECT_NEAR(list.newPosition.x, Item(4).anchoredPosition().x, 1e-3f);
  EXPECT_EQ(Item(4).GetSiblingIndex(), 0);
}

TEST_F(ScrollListTest, DraggingAnEndlessColumnFarKeepsTheViewCovered) {
  MakeList(8, false, {400, 600});
  viewObject->AddComponent<RecyclingScrollList>();
  Wake();
  for (int stroke = 0; stroke < 4; ++stroke) {
    Down({540, 700});
    for (int i = 1; i <= 20; ++i) Move({540, 700.0f + 25 * i});
    Up({540, 1200});
  }
  // 2000 units up, and still every slice of the view has an item.
  EXPECT_GE(content->anchoredPosition().y, 1800);
  for (float y = -300; y <= 300; y += 50) {
    bool covered = false;
    for (int i = 0; i < 8; ++i) covered = covered || std::fabs(At(i).y - y) <= 50;
    EXPECT_TRUE(covered) << y;
  }
}

TEST_F(ScrollListTest, AnEndlessListNeedsAScrollRectAndOneAxis) {
  {
    GameObject& lone = Target("Lone", Rect(0, 0, 100, 100)).gameObject();
    ExpectLog error(RecyclingScrollList::kNoScrollRectError);
    lone.AddComponent<RecyclingScrollList>();
  }
  MakeList(3, true, {600, 300});
  scroll->vertical = true;
  ExpectLog error(RecyclingScrollList::kBothAxesError);
  viewObject->AddComponent<RecyclingScrollList>();
  Wake();
}

TEST_F(ScrollListTest, TheCullerSwitchesOffItemsPastHalfTheViewAndAnItem) {
  MakeList(20, false, {400, 600});
  auto& culler = viewObject->AddComponent<ScrollViewportCuller>();
  Wake();
  ASSERT_EQ(culler.items.Count(), 20);
  ScrollTo({0, 650});
  EXPECT_FLOAT_EQ(culler.cullMarginY, 400);
  for (int i = 0; i < 20; ++i) {
    const float y = At(i).y;
    EXPECT_EQ(Item(i).gameObject().activeSelf(), std::fabs(y) <= 400) << i << " at " << y;
  }
  // The layout is off, so the culled items leave no gaps; a real drag culls as it goes.
  EXPECT_FALSE(content->GetComponent<ui::VerticalLayoutGroup>()->enabled());
  Down({540, 700});
  for (int i = 1; i <= 10; ++i) Move({540, 700.0f + 30 * i});
  Up({540, 1000});
  for (int i = 0; i < 20; ++i) {
    EXPECT_NEAR(Item(i).anchoredPosition().y, -50 - 100.0f * i, 1e-3f);
    EXPECT_EQ(Item(i).gameObject().activeSelf(), std::fabs(At(i).y) <= 400) << i;
  }

  // Stopped, it leaves everything as it is.
  culler.StopCulling();
  ScrollTo({0, 0});
  EXPECT_FALSE(Item(0).gameObject().activeSelf());
}

TEST_F(ScrollListTest, ARowIsCulledByFadingAndBothAxesByBoth) {
  MakeList(10, true, {600, 300});
  auto& culler = viewObject->AddComponent<ScrollViewportCuller>();
  Wake();
  ScrollTo({-900, 0});  // item i at 200 i - 1200
  EXPECT_FLOAT_EQ(culler.cullMarginX, 500);
  for (int i = 0; i < 10; ++i) {
    const float x = At(i).x;
    auto* group = Item(i).gameObject().GetComponent<ui::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(Item(i).gameObject().activeSelf());
    EXPECT_EQ(group->alpha(), (x < -750 || x > 500) ? 0 : 1) << i << " at " << x;
  }

  UIEventTest::TearDown();
  UIEventTest::SetUp();
  MakeList(10, true, {600, 300});
  scroll->vertical = true;
  viewObject->AddComponent<ScrollViewportCuller>();
  Wake();
  ScrollTo({-900, 0});
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Item(i).gameObject().activeSelf(), std::fabs(At(i).x) <= 500) << i;
}

namespace {

struct Row : RecyclingListData {
  explicit Row(std::string text) : label(std::move(text)) {}
  std::string label;
};

/// Notes what the list asks of it.
class RowView : public RecyclingListItem<Row> {
 public:
  void ReceiveSharedState(const std::any& state) override {
    if (const auto* text = std::any_cast<std::string>(&state)) shared = *text;
  }
  void ShowData(const Row& row) override { label = row.label; }
  void PlaceAt(float at) override { place = at; }
  std::string shared;
  std::string label;
  float place = -1;
};

class RowList : public RecyclingList<RowView, Row> {};

class RecyclingListTest : public UIEventTest {
 protected:
  RowList& Make(int rows, float spacing = 0.25f) {
    ui::RectTransform& holder = Box("List", Rect(100, 100, 400, 800));
    listObject = &holder.gameObject();
    ui::RectTransform& model = Box("Row", Rect(0, 0, 400, 120), listObject);
    model.gameObject().AddComponent<RowView>();
    list = &listObject->AddComponent<RowList>();
    list->itemTemplate = &model.gameObject();
    list->itemSpacing = spacing;
    list->Awake();
    for (int i = 0; i < rows; ++i) list->dataItems.emplace_back("row " + std::to_string(i));
    return *list;
  }
  /// What each shown view shows, by where it stands.
  std::vector<std::pair<float, std::string>> Shown() const {
    std::vector<std::pair<float, std::string>> out;
    for (const auto& view : list->itemPool)
      if (view->gameObject().activeSelf()) out.emplace_back(view->place, view->label);
    std::sort(out.begin(), out.end());
    return out;
  }
  GameObject* listObject = nullptr;
  RowList* list = nullptr;
};

}  // namespace

TEST_F(RecyclingListTest, IndicesWrapRoundInBothDirections) {
  const std::tuple<int, int, int> cases[] = {{-1, 5, 4}, {7, 5, 2}, {-6, 5, 4}, {-5, 5, 0}, {10, 5, 0}, {3, 5, 3}};
  for (auto [index, count, wrapped] : cases) EXPECT_EQ(RowList::WrapIndex(index, count), wrapped) << index;
}

TEST_F(RecyclingListTest, AFirstPlacementMakesOneViewAPositionAndPlacesEveryOneItShows) {
  Make(100);
  EXPECT_FALSE(list->itemTemplate->activeSelf());
  list->PlaceItems(0);
  ASSERT_EQ(list->itemPool.Count(), 5);
  using Shown = std::vector<std::pair<float, std::string>>;
  EXPECT_EQ(this->Shown(), (Shown{{0, "row 0"}, {0.25f, "row 1"}, {0.5f, "row 2"}, {0.75f, "row 3"}, {1, "row 4"}}));
  // The views are copies of the template beside it, with its size.
  for (const auto& view : list->itemPool) {
    EXPECT_EQ(view->transform().parent(), &listObject->transform());
    EXPECT_EQ(view->rectTransform()->sizeDelta(), Vector2(400, 120));
    EXPECT_EQ(view->dataIndex, std::stoi(view->label.substr(4)));
  }

  // Between two entries one view fewer is needed; the fifth is hidden, and no view is made or lost.
  list->PlaceItems(2.5f);
  EXPECT_EQ(this->Shown(), (Shown{{0.125f, "row 3"}, {0.375f, "row 4"}, {0.625f, "row 5"}, {0.875f, "row 6"}}));
  for (float p = 0; p < 90; p += 0.7f) list->PlaceItems(p);
  EXPECT_EQ(list->itemPool.Count(), 5);
  // An offset moves the whole sequence down the view.
  list->PlaceItems(87);
  EXPECT_EQ(this->Shown().front(), (std::pair<float, std::string>{0, "row 87"}));
  list->firstItemOffset = 0.25f;
  list->Redraw();
  EXPECT_EQ(this->Shown()[0], (std::pair<float, std::string>{0, "row 86"}));
  EXPECT_EQ(this->Shown()[1], (std::pair<float, std::string>{0.25f, "row 87"}));
}

TEST_F(RecyclingListTest, PastTheEndsTheViewsHideUnlessTheDataWrapsRound) {
  Make(6);
  list->PlaceItems(4);
  using Shown = std::vector<std::pair<float, std::string>>;
  EXPECT_EQ(this->Shown(), (Shown{{0, "row 4"}, {0.25f, "row 5"}}));
  list->PlaceItems(-2);
  EXPECT_EQ(this->Shown(), (Shown{{0.5f, "row 0"}, {0.75f, "row 1"}, {1, "row 2"}}));
  list->wrapAround = true;
  list->PlaceItems(4);
  EXPECT_EQ(this->Shown(), (Shown{{0, "row 4"}, {0.25f, "row 5"}, {0.5f, "row 0"}, {0.75f, "row 1"}, {1, "row 2"}}));
  list->PlaceItems(-1);
  EXPECT_EQ(this->Shown().front(), (std::pair<float, std::string>{0, "row 5"}));
}

TEST_F(RecyclingListTest, WithNoDataOrNoSpacingNothingIsShown) {
  for (const bool wrap : {false, true}) {
    Make(0);
    list->wrapAround = wrap;
    list->PlaceItems(3.5f);
    EXPECT_TRUE(Shown().empty());
  }
  Make(10);
  list->PlaceItems(0);
  EXPECT_EQ(Shown().size(), 5u);
  for (const float spacing : {0.0f, -0.25f, std::nanf("")}) {
    list->itemSpacing = spacing;
    list->PlaceItems(2);
    EXPECT_TRUE(Shown().empty()) << spacing;
  }
  list->itemSpacing = 0.25f;
  list->dataItems.clear();
  list->Redraw();
  EXPECT_TRUE(Shown().empty());
}

TEST_F(RecyclingListTest, EveryViewHearsTheSharedStateOldAndNew) {
  Make(10, 0.5f);
  list->SetSharedState(std::string("first"));
  list->PlaceItems(0);
  ASSERT_EQ(list->itemPool.Count(), 3);
  for (const auto& view : list->itemPool) EXPECT_EQ(view->shared, "first");
  list->SetSharedState(std::string("second"));
  for (const auto& view : list->itemPool) EXPECT_EQ(view->shared, "second");
  list->itemSpacing = 0.25f;
  list->Redraw();
  ASSERT_EQ(list->itemPool.Count(), 5);
  for (const auto& view : list->itemPool) EXPECT_EQ(view->shared, "second");
}

TEST_F(RecyclingListTest, ATemplateWithoutTheItemIsReportedOnceAndShowsNothing) {
  Make(10);
  list->itemTemplate = &Box("Plain", Rect(), listObject).gameObject();
  ExpectLog error(RowList::kNoItemError);
  list->PlaceItems(0);
  list->PlaceItems(1);
  EXPECT_TRUE(list->itemPool.empty());
  EXPECT_EQ(listObject->transform().childCount(), 2);  // the row template and the plain one, no copies
}
