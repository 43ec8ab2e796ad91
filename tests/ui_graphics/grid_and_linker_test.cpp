/*
 * Exercises two line components: a grid drawn as one continuous path over its rect, and a linker
 * that feeds the canvas positions of its targets to a polyline. The grid tests first check the
 * static path on its own, then the mesh and points that come out of a frame. Components do their
 * work during frames, so the tests change state, run a frame and only then read results. The
 * linker tests share two target boxes made in SetUp.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "support/log_guard.h"
#include "ui_graphics/line_graphics_fixture.h"
#include "ui_graphics/lines/grid_line_graphic.h"
#include "ui_graphics/lines/line_anchor_linker.h"
#include "ui_graphics/parent_canvas_finder.h"

using namespace engine;
using namespace ui_graphics;
using fallwise::testing::ExpectLog;
using fallwise::testing::LineGraphicsTest;

namespace {

class GridLineTest : public LineGraphicsTest {};

TEST_F(GridLineTest, ThePathZigZagsThroughRowsThenColumns) {
  // The counts fit 3 * (first + second) + 2, plus one more when the first argument is even: 10 and
  // 10 give 60 + 3, while 3 and 4 give 21 + 2.
  EXPECT_EQ(GridLineGraphic::GridPath(10, 10).size(), 63u);
  EXPECT_EQ(GridLineGraphic::GridPath(3, 4).size(), 7u * 3 + 2);
  EXPECT_EQ(GridLineGraphic::GridPath(3, 5).size(), 8u * 3 + 2);
  const std::vector<Vector2> single = GridLineGraphic::GridPath(1, 1);
  const std::vector<Vector2> expected{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {0, 1}, {1, 1}, {1, 0}};
  ASSERT_EQ(single.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_TRUE(single[i].Equals(expected[i])) << i;
  const std::vector<Vector2> even = GridLineGraphic::GridPath(2, 2);
  // With two bands the zigzag ends its top run on the right, so index 7 is the extra point that
  // returns it to the left. With one band, as in `single`, that run already ends on the left.
  EXPECT_TRUE(even[6].Equals({1, 1}));  // back along the top to the upper left
  EXPECT_TRUE(even[7].Equals({0, 1}));
  EXPECT_TRUE(even.back().Equals({1, 1}));
  for (int bad : {0, -1}) {
    EXPECT_TRUE(GridLineGraphic::GridPath(bad, 3).empty());
    EXPECT_TRUE(GridLineGraphic::GridPath(3, bad).empty());
  }
}

TEST_F(GridLineTest, TheGraphicDrawsItsPathOverTheRectAndNothingBelowOneBand) {
  GridLineGraphic& grid = Line<GridLineGraphic>(Rect(0, 0, 200, 100));
  grid.SetGridRows(2);
  grid.SetGridColumns(4);
  const auto& mesh = Mesh(grid);
  EXPECT_TRUE(grid.relativeToRect());
  ASSERT_NE(grid.points(), nullptr);
  EXPECT_EQ(grid.points()->size(), 6u * 3 + 3);
  float right = 0, top = 0;
  for (const Vertex2D& v : mesh) {
    right = std::max(right, v.position.x);
    top = std::max(top, v.position.y);
  }
  EXPECT_NEAR(right, 201, 0.5f);  // the outline runs along the rect's edges, a line's half width over
  EXPECT_NEAR(top, 101, 0.5f);

  // Taken after the frame that built the mesh, so a later difference can only come from the setter
  // below.
  const int builds = grid.meshBuildCount();
  grid.SetGridRows(2);  // unchanged: nothing to rebuild
  Frames(1);
  EXPECT_EQ(grid.meshBuildCount(), builds);
  grid.SetGridRows(0);
  EXPECT_TRUE(Mesh(grid).empty());
  grid.SetGridRows(-4);
  EXPECT_TRUE(Mesh(grid).empty());
}

class LineAnchorLinkerTest : public LineGraphicsTest {
 protected:
  void SetUp() override {
    // The base must run first, because Box places its objects under the canvas that it sets up.
    LineGraphicsTest::SetUp();
    first = &Box("First", Rect(100, 200, 10, 10));
    second = &Box("Second", Rect(400, 600, 10, 10));
  }
  ui::RectTransform* first = nullptr;
  ui::RectTransform* second = nullptr;
};

TEST_F(LineAnchorLinkerTest, TheLineFollowsTargetsWhoseAnchoredPositionMoved) {
  Frames(1);
  PolylineGraphic& line = Line(Rect(0, 0, 0, 0));
  // Set to true on purpose, so that the later check for false shows that the linker switched it
  // off.
  line.SetRelativeToRect(true);
  auto& linker = line.gameObject().AddComponent<LineAnchorLinker>();
  linker.targets = {first, second};
  Frames(1);
  ASSERT_NE(line.points(), nullptr);
  ASSERT_EQ(line.points()->size(), 2u);
  EXPECT_FALSE(line.relativeToRect());
  // In the canvas's space, whose origin is the centre of the 1080 x 1920 screen.
  EXPECT_EQ((*line.points())[0], Vector2(100 - 540, 200 - 960));
  EXPECT_EQ((*line.points())[1], Vector2(400 - 540, 600 - 960));

  // Nothing moved: the same array stays.
  const PointArray kept = line.points();
  // The comparison is of the array itself, not its contents: a new array holding equal points
  // would fail.
  Frames(2);
  EXPECT_EQ(line.points(), kept);

  second->SetAnchoredPosition({500, 700});
  Frames(1);
  EXPECT_EQ((*line.points())[1], Vector2(500 - 540, 700 - 960));

  // Moving a target only through its parent is not noticed.
  ui::RectTransform& holder = Box("Holder", Rect(0, 0, 10, 10));
  first->SetParent(&holder, false);
  Frames(1);
  // Captured a frame after the reparenting, so that only the holder's move lies between the two
  // readings.
  const PointArray before = line.points();
  holder.SetAnchoredPosition({50, 50});
  Frames(1);
  EXPECT_EQ(line.points(), before);
}

TEST_F(LineAnchorLinkerTest, WithoutItsLineOrCanvasItSaysSoAndLeavesTheLineAlone) {
  GameObject& loose = GameObject::Create("Loose");
  loose.AddComponent<ui::RectTransform>();
  EXPECT_EQ(ParentCanvasFinder::GetParentCanvas(loose.transform()), nullptr);
  // The search counts the object it starts from, so the canvas's own transform finds its canvas.
  EXPECT_EQ(ParentCanvasFinder::GetParentCanvas(canvasObject->transform()), canvas);
  EXPECT_EQ(ParentCanvasFinder::GetParentCanvas(first->transform()), canvas);
  {
    ExpectLog expect("needs a rect transform and a polyline");
    auto& linker = loose.AddComponent<LineAnchorLinker>();
    linker.targets = {first};
    Frames(2);
  }
  ExpectLog expect("needs a rect transform and a polyline");
  // This box does sit under the canvas with a rect transform, so the missing polyline alone must
  // bring the message.
  auto& lineless = Box("Lineless", Rect(0, 0, 5, 5)).gameObject().AddComponent<LineAnchorLinker>();
  lineless.targets = {first};
  Frames(1);
}

}  // namespace
