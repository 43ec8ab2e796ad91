// The layout groups and the tile fitter in real layout rebuilds under a canvas.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/layout/layout_element.h"
#include "engine/ui/ui_fixture.h"
#include "support/log_guard.h"
#include "ui_controls/layout/circular_child_layout.h"
#include "ui_controls/layout/curved_layout_group.h"
#include "ui_controls/layout/flow_layout_group.h"
#include "ui_controls/layout/table_grid_layout.h"
#include "ui_controls/layout/tile_multiple_size_fitter.h"

using namespace engine;
using namespace ui_controls;
using fallwise::testing::UITest;

namespace {

// Builds a group under the canvas, gives it children with fixed preferred sizes, runs a frame so
// that the layout is rebuilt, and checks where the children ended up. Group makes the box and
// remembers it; Child and C work on that last group, so Group must come first. Left and Top turn a
// child's pivot-based position into distances from the group's upper left corner, which keeps the
// expected numbers free of the group's place on the canvas. The fitter test at the end builds its
// own boxes and reads their sizes straight after the setters.
class LayoutTest : public UITest {
 protected:
  /// A group of `size` with component G; its children are added with Child.
  template <class G>
  G& Group(Vector2 size) {
    group = &Box("Group", Rect({100, 100}, size));
    return group->gameObject().AddComponent<G>();
  }
  ui::RectTransform& Child(float width, float height, float minWidth = -1) {
    ui::RectTransform& c =
        Box("Child " + std::to_string(group->childCount()), Rect(0, 0, 10, 10), &group->gameObject());
    auto& e = c.gameObject().AddComponent<ui::LayoutElement>();
    e.SetPreferredWidth(width);
    e.SetPreferredHeight(height);
    e.SetMinWidth(minWidth);
    return c;
  }
  /// The child's left edge from the group's left, and its top edge down from the group's top.
  static float Left(const ui::RectTransform& c) { return c.localPosition().x + c.rect().xMin() - GroupRect(c).xMin(); }
  // Positions grow upwards, so the distance down is the group's top minus the child's.
  // localPosition is the pivot, and rect().yMax() adds the way from there to the edge.
  static float Top(const ui::RectTransform& c) { return GroupRect(c).yMax() - (c.localPosition().y + c.rect().yMax()); }
  static Rect GroupRect(const ui::RectTransform& c) { return static_cast<ui::RectTransform*>(c.parent())->rect(); }
  ui::RectTransform& C(int i) const { return static_cast<ui::RectTransform&>(group->GetChild(i)); }

  ui::RectTransform* group = nullptr;
};

TEST_F(LayoutTest, FlowWrapsWhenTheNextChildWouldNotFit) {
  auto& flow = Group<FlowLayoutGroup>({100, 100});
  flow.horizontalSpacing = 10;
  flow.verticalSpacing = 5;
  // Two children take 40 + 10 + 40 = 90 of the 100; a third would need 140, so it starts a row at
  // 20 + 5 = 25. Two rows and one gap give the preferred height of 45.
  for (int i = 0; i < 3; ++i) Child(40, 20);
  Frames(1);
  EXPECT_FLOAT_EQ(Left(C(0)), 0);
  EXPECT_FLOAT_EQ(Left(C(1)), 50);
  EXPECT_FLOAT_EQ(Top(C(1)), 0);
  EXPECT_FLOAT_EQ(Left(C(2)), 0);
  EXPECT_FLOAT_EQ(Top(C(2)), 25);
  EXPECT_FLOAT_EQ(flow.preferredHeight(), 45);
}

TEST_F(LayoutTest, FlowRowsFollowTheAlignment) {
  struct Case {
    TextAnchor alignment;
    bool expand;
    std::vector<float> lefts, tops;
  };
  // Children of 40 with spacing 10 in 100: two in the first row (90 wide), one in the second.
  const std::vector<Case> cases{
      {TextAnchor::UpperCenter, false, {5, 55, 30}, {0, 0, 30}},
      {TextAnchor::UpperRight, true, {0, 55, 0}, {0, 0, 30}},    // widened children ignore the alignment
      {TextAnchor::LowerLeft, false, {0, 0, 50}, {50, 80, 80}},  // the last children fill the bottom row
  };
  for (const Case& c : cases) {
    auto& flow = Group<FlowLayoutGroup>({100, 100});
    flow.SetChildAlignment(c.alignment);
    flow.horizontalSpacing = 10;
    flow.verticalSpacing = 10;
    flow.expandChildWidths = c.expand;
    for (int i = 0; i < 3; ++i) Child(40, 20);
    Frames(1);
    for (int i = 0; i < 3; ++i) {
      EXPECT_FLOAT_EQ(Left(C(i)), c.lefts[i]) << static_cast<int>(c.alignment) << " child " << i;
      EXPECT_FLOAT_EQ(Top(C(i)), c.tops[i]) << static_cast<int>(c.alignment) << " child " << i;
    }
    DestroyImmediate(&group->gameObject());
  }
}

TEST_F(LayoutTest, FlowNarrowsAWideChildToARowOfItsOwnAndAlignsASingleChildRight) {
  auto& flow = Group<FlowLayoutGroup>({100, 100});
  flow.horizontalSpacing = 10;
  flow.SetPadding({0, 7, 0, 0});
  Child(40, 20);
  Child(150, 20);
  Child(40, 20);
  Frames(1);
  // The right padding leaves 100 - 7 = 93 to work in, so the child that prefers 150 gets 93.
  EXPECT_FLOAT_EQ(C(1).rect().width, 93);
  EXPECT_FLOAT_EQ(Left(C(1)), 0);
  EXPECT_FLOAT_EQ(Top(C(1)), 20);
  EXPECT_FLOAT_EQ(Top(C(2)), 40);

  flow.SetChildAlignment(TextAnchor::UpperRight);
  // The higher index goes first: removing child 1 before it would move child 2 into that place.
  DestroyImmediate(&C(2).gameObject());
  DestroyImmediate(&C(1).gameObject());
  flow.spreadRows = true;  // one child has no gaps to spread
  Frames(1);
  EXPECT_FLOAT_EQ(Left(C(0)) + 40, 93);
}

TEST_F(LayoutTest, FlowSpreadsARowOverTheWorkingWidth) {
  auto& flow = Group<FlowLayoutGroup>({130, 100});
  flow.SetChildAlignment(TextAnchor::UpperCenter);
  flow.spreadRows = true;
  // The children take 90 of the 130; the 40 left over goes into the two gaps, 20 each. A spread
  // row fills the width, so centring no longer shows.
  for (int i = 0; i < 3; ++i) Child(30, 20);
  Frames(1);
  EXPECT_FLOAT_EQ(Left(C(0)), 0);
  EXPECT_FLOAT_EQ(Left(C(1)), 50);
  EXPECT_FLOAT_EQ(Left(C(2)), 100);
}

TEST_F(LayoutTest, TableFillsRowsFromTheStartCorner) {
  auto& table = Group<TableGridLayout>({300, 300});
  table.SetColumnSizes({96, 64});
  for (int i = 0; i < 5; ++i) Child(10, 20);
  Frames(1);
  // Child i sits in column i % 2 and row i / 2. The rows are 32 high although the children prefer
  // 20, because 32 is the minimum in force here.
  const std::vector<std::pair<float, float>> upperLeft{{0, 0}, {96, 0}, {0, 32}, {96, 32}, {0, 64}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(Left(C(i)), upperLeft[i].first) << i;
    EXPECT_FLOAT_EQ(Top(C(i)), upperLeft[i].second) << i;
  }
  EXPECT_FLOAT_EQ(C(1).rect().width, 64);

  table.SetStartCorner(TableGridLayout::Corner::LowerRight);
  Frames(1);
  EXPECT_FLOAT_EQ(Left(C(0)), 64);  // the first column's 96 from the right edge of the 160 wide table
  EXPECT_FLOAT_EQ(Top(C(0)), 64);   // the bottom of three rows
  EXPECT_FLOAT_EQ(Left(C(1)), 0);
  EXPECT_FLOAT_EQ(Top(C(4)), 0);
}

TEST_F(LayoutTest, TableRowsGrowToTheirTallestCellOrStayAtTheMinimum) {
  auto& table = Group<TableGridLayout>({300, 300});
  table.SetColumnSizes({96, 64});
  table.SetRowGap(4);
  Child(10, 20);
  Child(10, 50);
  Child(10, 10);
  Frames(1);
  EXPECT_FLOAT_EQ(C(1).rect().height, 50);
  EXPECT_FLOAT_EQ(C(0).rect().height, 50);
  EXPECT_FLOAT_EQ(Top(C(2)), 54);
  // The second row's child prefers 10, but the row keeps its minimum of 32, which makes 86 in
  // total.
  EXPECT_FLOAT_EQ(table.preferredHeight(), 50 + 4 + 32);

  table.SetRowsGrowToContent(false);
  Frames(1);
  EXPECT_FLOAT_EQ(C(1).rect().height, 32);
  EXPECT_FLOAT_EQ(Top(C(2)), 36);
}

TEST_F(LayoutTest, TableWidthCountsOnlyTheColumnsInUse) {
  auto& table = Group<TableGridLayout>({300, 300});
  table.SetColumnSizes({96, 64});
  table.SetPadding({5, 7, 0, 0});
  // One child uses just the first column, so the second column's 64 is left out: 96 plus the
  // padding of 5 + 7 is 108.
  Child(10, 20);
  Frames(1);
  EXPECT_FLOAT_EQ(table.preferredWidth(), 96 + 12);

  // No columns at all: one column of no width.
  table.SetColumnSizes({});
  Child(10, 20);
  Frames(2);
  EXPECT_FLOAT_EQ(C(1).rect().width, 0);
  EXPECT_FLOAT_EQ(Top(C(1)), 32);
}

TEST_F(LayoutTest, CurvedChildrenBendAboutTheMiddle) {
  auto& curve = Group<CurvedLayoutGroup>({400, 400});
  // The axis gives only a direction: its length of 2 is not multiplied in, so children stand 100
  // apart, not 200.
  curve.stepAxis = {2, 0, 0};
  curve.stepLength = 100;
  curve.bendOffset = {0, 40, 0};
  for (int i = 0; i < 3; ++i) Child(10, 10);
  Frames(1);
  const float startY = C(0).localPosition().y + 20;
  // startY cancels out: what is checked is that both ends stand equally high and the middle child
  // 20 / 3 lower.
  const std::vector<Vector2> expected{{100, startY - 20}, {200, startY - 20 - 20.0f / 3}, {300, startY - 20}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(C(i).localPosition().x - C(0).localPosition().x + 100, expected[i].x, 1e-3f);
    EXPECT_NEAR(C(i).localPosition().y, expected[i].y, 1e-3f);
    EXPECT_EQ(C(i).anchorMin(), Vector2(0.5f, 0.5f));
  }
  EXPECT_FLOAT_EQ(curve.preferredWidth(), 0);
}

TEST_F(LayoutTest, CircularChildrenStepByTheRangeOverTheirCount) {
  auto& circle = Group<CircularChildLayout>({400, 400});
  circle.radius = 100;
  // The step is 360 / 4 = 90 degrees. Dividing by the three gaps instead would give 120 and put
  // the last child on top of the first.
  circle.angleRangeEnd = 360;
  for (int i = 0; i < 4; ++i) Child(10, 10);
  Frames(1);
  const std::vector<Vector2> at{{100, 0}, {0, 100}, {-100, 0}, {0, -100}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(C(i).localPosition().x, at[i].x, 1e-3f) << i;
    EXPECT_NEAR(C(i).localPosition().y, at[i].y, 1e-3f) << i;
  }
  circle.angleRangeEnd = 180;
  DestroyImmediate(&C(3).gameObject());
  DestroyImmediate(&C(2).gameObject());
  circle.PlaceOnCircle();
  EXPECT_NEAR(C(1).localPosition().x, 0, 1e-3f);  // 90 degrees, not 180
  EXPECT_NEAR(C(1).localPosition().y, 100, 1e-3f);
}

TEST_F(LayoutTest, TheFitterKeepsWholeTilesPlusTheFrame) {
  ui::RectTransform& parent = Box("Parent", Rect(0, 0, 250, 130));
  ui::RectTransform& tiled = Box("Tiled", Rect(0, 0, 10, 10), &parent.gameObject());
  auto& fitter = tiled.gameObject().AddComponent<TileMultipleSizeFitter>();
  fitter.SetFrameSize({10, 0});
  fitter.SetTileStep({64, 0});               // no snapping vertically
  EXPECT_FLOAT_EQ(tiled.rect().width, 202);  // 10 + 3 x 64
  EXPECT_FLOAT_EQ(tiled.rect().height, 130);
  // (300 - 10) / 64 = 4.5, so four whole tiles fit: 10 + 4 x 64 = 266. No frame runs in between;
  // the fitter follows its parent's resize at once.
  parent.SetSizeDelta({300, 130});
  EXPECT_FLOAT_EQ(tiled.rect().width, 266);

  // Under a plain transform the parent's size counts as nothing.
  GameObject& plain = GameObject::Create("Plain");
  ui::RectTransform& orphan = Box("Orphan", Rect(0, 0, 10, 10));
  orphan.SetParent(&plain.transform(), false);
  orphan.gameObject().AddComponent<TileMultipleSizeFitter>().SetTileStep({64, 64});
  EXPECT_EQ(orphan.sizeDelta(), Vector2(0, 0));
}

}  // namespace
