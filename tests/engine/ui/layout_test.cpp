/*
 * Builds small trees of boxes, lets a frame run the layout rebuild, and compares the resulting
 * rectangles with sums worked out by hand. Recorder writes the order of the rebuild's calls to the
 * shared Journal, Sizes gives a box its minimum, preferred and flexible sizes, and Placed turns a
 * result into parent coordinates. Changes to a group or a box show only after the next Frames
 * call, so the checks come after one.
 */
#include <string>
#include <vector>

#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/layout/horizontal_layout_group.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/layout/layout_utility.h"
#include "engine/ui/layout/vertical_layout_group.h"
#include "engine/ui/ui_fixture.h"
#include "support/log_guard.h"

using namespace engine;
using namespace engine::ui;
using fallwise::testing::Journal;
using fallwise::testing::UITest;

namespace {

/// A layout group that only records when the rebuild calls it.
class Recorder : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
 public:
  // The object's name is part of the entry, as in "Leaf inH", so one journal shows the order
  // across several objects.
  void Log(const char* what) { Journal().push_back(gameObject().name() + " " + what); }
  void CalculateLayoutInputHorizontal() override { Log("inH"); }
  void CalculateLayoutInputVertical() override { Log("inV"); }
  void SetLayoutHorizontal() override { Log("setH"); }
  void SetLayoutVertical() override { Log("setV"); }
  float minWidth() const override { return -1; }
  float preferredWidth() const override { return -1; }
  float flexibleWidth() const override { return -1; }
  float minHeight() const override { return -1; }
  float preferredHeight() const override { return -1; }
  float flexibleHeight() const override { return -1; }
  int layoutPriority() const override { return 0; }
};

/// Lower left and size of a box in its parent's rectangle, from the parent's lower left.
Rect Placed(const RectTransform& rt) {
  auto& parent = static_cast<const RectTransform&>(*rt.parent());
  // A local position runs from the parent's pivot to the child's pivot, so both rectangles'
  // offsets from their pivots must be taken into account. In a parent 200 wide with a centred
  // pivot, a child at local x 50 whose rectangle starts at 0 lies at 50 + 0 + 100 = 150. Rotation
  // and scale are left out.
  const Vector2 lowerLeft = Vector2(rt.localPosition()) + rt.rect().position() - parent.rect().position();
  return {lowerLeft, rt.rect().size()};
}

// In all three pairs x is the width and y the height.
LayoutElement& Sizes(RectTransform& rt, Vector2 min, Vector2 preferred, Vector2 flexible) {
  auto& e = rt.gameObject().AddComponent<LayoutElement>();
  e.SetMinWidth(min.x);
  e.SetMinHeight(min.y);
  e.SetPreferredWidth(preferred.x);
  e.SetPreferredHeight(preferred.y);
  e.SetFlexibleWidth(flexible.x);
  e.SetFlexibleHeight(flexible.y);
  return e;
}

class LayoutTest : public UITest {};

TEST_F(LayoutTest, InputsGoChildrenFirstAndSetsParentsFirstHorizontalBeforeVertical) {
  RectTransform& root = Box("Root", Rect(0, 0, 100, 100));
  RectTransform& middle = Box("Middle", Rect(0, 0, 50, 50), &root.gameObject());
  RectTransform& leaf = Box("Leaf", Rect(0, 0, 10, 10), &middle.gameObject());
  for (RectTransform* rt : {&root, &middle, &leaf}) rt->gameObject().AddComponent<Recorder>();
  Frames(1);
  // The first frame already laid the new objects out; without clearing, its entries would mix with
  // those of the rebuild under test.
  Journal().clear();
  LayoutRebuilder::MarkLayoutForRebuild(leaf);
  LayoutRebuilder::MarkLayoutForRebuild(middle);  // the same root: one rebuild
  Frames(1);
  // The whole horizontal pass ends before the first vertical input is taken, so a height can
  // depend on a width that is already set.
  const std::vector<std::string> expected = {
      "Leaf inH", "Middle inH", "Root inH", "Root setH", "Middle setH", "Leaf setH",
      "Leaf inV", "Middle inV", "Root inV", "Root setV", "Middle setV", "Leaf setV",
  };
  EXPECT_EQ(Journal(), expected);
  Journal().clear();
  Frames(1);
  EXPECT_TRUE(Journal().empty());
}

TEST_F(LayoutTest, HorizontalGroupSharesRoomByMinimumPreferredAndFlexible) {
  RectTransform& row = Box("Row", Rect(0, 0, 400, 100));
  auto& group = row.gameObject().AddComponent<HorizontalLayoutGroup>();
  // The order is left, right, top, bottom.
  group.SetPadding({10, 20, 5, 5});
  group.SetSpacing(10);
  // With expansion off, spare room follows the flexible sizes alone, and A with its 0 stays at its
  // preferred 100.
  group.SetChildForceExpandWidth(false);
  group.SetChildForceExpandHeight(false);
  RectTransform& a = Box("A", Rect(0, 0, 1, 1), &row.gameObject());
  RectTransform& b = Box("B", Rect(0, 0, 1, 1), &row.gameObject());
  RectTransform& c = Box("C", Rect(0, 0, 1, 1), &row.gameObject());
  Sizes(a, {50, 20}, {100, 40}, {0, 0});
  Sizes(b, {50, 20}, {100, 200}, {1, 0});
  Sizes(c, {30, 20}, {60, 40}, {3, 1});
  Frames(1);
  // Preferred widths take 260 + 20 spacing + 30 padding = 310; the other 90 goes 1 : 3 to B and C.
  EXPECT_EQ(Placed(a), Rect(10, 100 - 5 - 40, 100, 40));
  EXPECT_EQ(Placed(b), Rect(120, 5, 122.5f, 90));  // the height is held to the inside of the row
  // C gets 60 + 90 * 3/4 = 127.5 and ends at 380, the right padding short of 400. Its flexible
  // height stretches it from 40 to the full inner 90, while A, with none, keeps its 40.
  EXPECT_EQ(Placed(c), Rect(252.5f, 5, 127.5f, 90));
  EXPECT_EQ(group.preferredWidth(), 310);
  // The minimums 50 + 50 + 30, plus 20 spacing and 30 padding.
  EXPECT_EQ(group.minWidth(), 180);
  // Across the row the tallest child counts, not the sum: B's 200 plus 10 padding.
  EXPECT_EQ(group.preferredHeight(), 210);

  // Squeezed below the preferred total, the children move between their minimum and preferred sizes.
  // Halfway between the totals (180 and 310), each is halfway between its own two.
  row.SetSizeDelta({245, 100});
  Frames(1);
  EXPECT_FLOAT_EQ(Placed(a).width, 75);
  EXPECT_FLOAT_EQ(Placed(c).width, 45);
  // 10 padding, 75 for A, 10, 75 for B, 10 and 45 for C make 225, which leaves the right padding
  // of 20 in the 245.
  EXPECT_FLOAT_EQ(Placed(c).xMax(), 225);

  group.SetReverseArrangement(true);
  Frames(1);
  // C now comes first, right after the left padding.
  EXPECT_FLOAT_EQ(Placed(c).x, 10);
}

TEST_F(LayoutTest, VerticalGroupAlignsChildrenItDoesNotSize) {
  RectTransform& column = Box("Column", Rect(0, 0, 200, 300));
  auto& group = column.gameObject().AddComponent<VerticalLayoutGroup>();
  group.SetChildControlWidth(false);
  group.SetChildControlHeight(false);
  group.SetChildForceExpandHeight(false);
  group.SetChildForceExpandWidth(false);
  group.SetChildAlignment(TextAnchor::LowerRight);
  group.SetSpacing(4);
  RectTransform& a = Box("A", Rect(0, 0, 50, 40), &column.gameObject());
  RectTransform& b = Box("B", Rect(0, 0, 80, 60), &column.gameObject());
  RectTransform& hidden = Box("Hidden", Rect(0, 0, 80, 60), &column.gameObject());
  // An inactive child takes neither room nor spacing; if it did, A and B would sit 64 higher.
  hidden.gameObject().SetActive(false);
  RectTransform& ignored = Box("Ignored", Rect(3, 3, 80, 60), &column.gameObject());
  ignored.gameObject().AddComponent<LayoutElement>().SetIgnoreLayout(true);
  Frames(1);
  // The children keep their own sizes and are stacked as a block of 40 + 4 + 60 = 104 at the
  // bottom of the column, A above B. Each is pushed right by its own width: 200 - 50 = 150 here,
  // 200 - 80 = 120 for B.
  EXPECT_EQ(Placed(a), Rect(150, 64, 50, 40));
  EXPECT_EQ(Placed(b), Rect(120, 0, 80, 60));
  EXPECT_EQ(Placed(ignored), Rect(3, 3, 80, 60));
}

TEST_F(LayoutTest, GridFillsFromItsStartCornerAndFitterSizesToIt) {
  RectTransform& grid = Box("Grid", Rect(0, 0, 500, 500));
  auto& layout = grid.gameObject().AddComponent<GridLayoutGroup>();
  layout.SetCellSize({100, 50});
  layout.SetSpacing({10, 5});
  layout.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  layout.SetConstraintCount(2);
  layout.SetStartCorner(GridLayoutGroup::Corner::LowerRight);
  layout.SetPadding({1, 2, 3, 4});
  std::vector<RectTransform*> cells;
  cells.reserve(5);
  for (int i = 0; i < 5; ++i) cells.push_back(&Box("Cell" + std::to_string(i), Rect(), &grid.gameObject()));
  // The fitter replaces the grid's own 500 x 500 with the size the layout prefers.
  auto& fitter = grid.gameObject().AddComponent<ContentSizeFitter>();
  fitter.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  Frames(1);
  // Two columns of 100 with 10 between, three rows of 50 with 5 between, plus the padding.
  EXPECT_EQ(grid.rect().size(), Vector2(1 + 2 + 210, 3 + 4 + 160));
  // The first cell is in the lower right; they fill leftwards, then upwards.
  EXPECT_EQ(Placed(*cells[0]), Rect(111, 4, 100, 50));
  EXPECT_EQ(Placed(*cells[1]), Rect(1, 4, 100, 50));
  // The fifth cell opens the third row, so it is back in the right column, two steps of 50 + 5 up.
  EXPECT_EQ(Placed(*cells[4]), Rect(111, 4 + 110, 100, 50));
  EXPECT_EQ(LayoutUtility::GetPreferredHeight(grid), 167);
}

TEST_F(LayoutTest, NestedGroupsAndZeroSizesSettleInOneRebuild) {
  RectTransform& outer = Box("Outer", Rect(0, 0, 0, 0));
  outer.gameObject().AddComponent<VerticalLayoutGroup>();
  auto& fitter = outer.gameObject().AddComponent<ContentSizeFitter>();
  fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  RectTransform& inner = Box("Inner", Rect(), &outer.gameObject());
  inner.gameObject().AddComponent<HorizontalLayoutGroup>();
  RectTransform& leaf = Box("Leaf", Rect(), &inner.gameObject());
  Sizes(leaf, {-1, -1}, {30, 70}, {-1, -1});
  Frames(1);
  // The leaf's 70 passes up through the inner row and the outer column to the fitter within a
  // single frame.
  EXPECT_EQ(outer.rect().height, 70);
  EXPECT_EQ(Placed(leaf).height, 70);
  EXPECT_EQ(Placed(leaf).width, 0);  // the outer column is 0 wide
  const int64_t rebuilds = CanvasUpdateRegistry::rebuildCount();
  // A layout that marked itself again while being set would raise the count in these idle frames.
  Frames(2);
  EXPECT_EQ(CanvasUpdateRegistry::rebuildCount(), rebuilds);
}

}  // namespace
