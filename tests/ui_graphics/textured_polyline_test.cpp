// The textured polyline: start and end pieces of fixed length, a stretched middle, and bridges at the corners.
#include "ui_graphics/lines/textured_polyline_graphic.h"

#include <gtest/gtest.h>

#include "support/log_guard.h"
#include "ui_graphics/line_graphics_fixture.h"

using namespace engine;
using namespace ui_graphics;
using fallwise::testing::LineGraphicsTest;

namespace {

class TexturedPolylineTest : public LineGraphicsTest {
 protected:
  /// The four corners of quad `q`.
  static std::array<Vector2, 4> Quad(const std::vector<Vertex2D>& mesh, size_t q) {
    return {At(mesh[q * 4]), At(mesh[q * 4 + 1]), At(mesh[q * 4 + 2]), At(mesh[q * 4 + 3])};
  }
  static void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
  }
};

TEST_F(TexturedPolylineTest, AStraightLineHasAStartPieceAStretchedMiddleAndAnEndPiece) {
  auto& line = Line<TexturedPolylineGraphic>(Rect(0, 0, 200, 100));
  line.SetPoints(std::vector<Vector2>{{0, 0}, {100, 0}});
  const auto& mesh = Mesh(line);
  ASSERT_EQ(mesh.size(), 20u);  // three segments and the two bridges between them
  const std::array<Vector2, 4> start = Quad(mesh, 0), middle = Quad(mesh, 2), end = Quad(mesh, 4);
  const std::array<Vector2, 4> startAt{Vector2(0, -1), Vector2(0, 1), Vector2(24, 1), Vector2(24, -1)};
  const std::array<Vector2, 4> middleAt{Vector2(24, -1), Vector2(24, 1), Vector2(76, 1), Vector2(76, -1)};
  const std::array<Vector2, 4> endAt{Vector2(76, -1), Vector2(76, 1), Vector2(100, 1), Vector2(100, -1)};
  for (size_t k = 0; k < 4; ++k) {
    ExpectNear(start[k], startAt[k], "start");
    ExpectNear(middle[k], middleAt[k], "middle");
    ExpectNear(end[k], endAt[k], "end");
  }
  const std::array<Vector2, 4> startUv{Vector2(0, 0), Vector2(0, 1), Vector2(0.5f, 1), Vector2(0.5f, 0)};
  const std::array<Vector2, 4> endUv{Vector2(0.5f, 0), Vector2(0.5f, 1), Vector2(1, 1), Vector2(1, 0)};
  for (size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(mesh[k].uv, startUv[k]);
    EXPECT_EQ(mesh[16 + k].uv.x, endUv[k].x);
    EXPECT_EQ(mesh[8 + k].uv.x, 0.5f);  // the middle and the bridges show the centre line
    EXPECT_EQ(mesh[4 + k].uv.x, 0.5f);
  }
}

TEST_F(TexturedPolylineTest, TooFewPointsBecomeTheDefaultDiagonalWhosePiecesCross) {
  auto& line = Line<TexturedPolylineGraphic>();
  line.SetPoints(std::vector<Vector2>{{5, 5}});
  const auto& mesh = Mesh(line);
  ASSERT_EQ(mesh.size(), 20u);
  ASSERT_EQ(line.points()->size(), 2u);
  EXPECT_TRUE((*line.points())[1].Equals({1, 1}));
  // 24 units along the diagonal from either end: the start piece ends beyond the end piece's start.
  ExpectNear((At(mesh[2]) + At(mesh[3])) / 2, {16.97f, 16.97f}, "start piece's end");
  ExpectNear((At(mesh[8]) + At(mesh[9])) / 2, {16.97f, 16.97f}, "middle's start");
  ExpectNear((At(mesh[10]) + At(mesh[11])) / 2, {-15.97f, -15.97f}, "middle's end");
}

TEST_F(TexturedPolylineTest, EachSegmentIsARectangleTurnedAlongIt) {
  auto& line = Line<TexturedPolylineGraphic>();
  line.lineThickness = 10;
  line.SetPoints(std::vector<Vector2>{{0, 0}, {0, 100}});
  const std::array<Vector2, 4> start = Quad(Mesh(line), 0);
  ExpectNear(start[0], {5, 0}, "right of the start");
  ExpectNear(start[1], {-5, 0}, "left of the start");
  ExpectNear(start[2], {-5, 24}, "left of the piece's end");

  // At a corner a bridge joins the end of one segment to the start of the next.
  line.SetPoints(std::vector<Vector2>{{0, 0}, {100, 0}, {100, 100}});
  const auto& corner = Mesh(line);
  ASSERT_EQ(corner.size(), 4u * 7);  // four segments, three bridges
  const std::array<Vector2, 4> bridge = Quad(corner, 3);
  ExpectNear(bridge[0], {100, 5}, "first segment's upper end");
  ExpectNear(bridge[1], {100, -5}, "first segment's lower end");
  ExpectNear(bridge[2], {105, 0}, "second segment's right start");
  ExpectNear(bridge[3], {95, 0}, "second segment's left start");
}

TEST_F(TexturedPolylineTest, PiecesStay24UnitsWhenPointsAreFractionsAndMarginsShrinkEitherMode) {
  auto& line = Line<TexturedPolylineGraphic>(Rect(0, 0, 200, 100));
  line.relativeToRect = true;
  line.SetPoints(std::vector<Vector2>{{0, 0.5f}, {1, 0.5f}});
  const auto& relative = Mesh(line);
  ExpectNear(At(relative[0]), {0, 49}, "start");
  ExpectNear(At(relative[2]), {24, 51}, "start piece's end");
  ExpectNear(At(relative[16]), {176, 49}, "end piece's start");
  ExpectNear(At(relative[18]), {200, 51}, "end");

  // A margin of 20 across: 10 on each side, in fractions ...
  line.useMargins = true;
  line.margin = {20, 0};
  line.SetAllDirty();
  const auto& inset = Mesh(line);
  ExpectNear(At(inset[0]), {10, 49}, "inset start");
  ExpectNear(At(inset[18]), {190, 51}, "inset end");
  // ... and in local units, where the points that spanned the rect span it less the margin.
  line.relativeToRect = false;
  line.SetPoints(std::vector<Vector2>{{0, 50}, {200, 50}});
  const auto& local = Mesh(line);
  ExpectNear(At(local[0]), {10, 49}, "local start");
  ExpectNear(At(local[2]), {34, 51}, "local start piece's end");
  ExpectNear(At(local[18]), {190, 51}, "local end");
}

TEST_F(TexturedPolylineTest, OnlyRealChangesRebuild) {
  auto& line = Line<TexturedPolylineGraphic>();
  auto points = std::make_shared<std::vector<Vector2>>(std::vector<Vector2>{{0, 0}, {80, 0}});
  line.SetPoints(points);
  Mesh(line);
  const int builds = line.meshBuildCount();
  line.SetPoints(points);
  line.SetUvRect(Rect(0, 0, 1, 1));
  Frames(1);
  EXPECT_EQ(line.meshBuildCount(), builds);
  // Another rectangle rebuilds, though the pieces keep their fixed parts of the texture.
  line.SetUvRect(Rect(0.25f, 0, 0.5f, 1));
  const auto& mesh = Mesh(line);
  EXPECT_EQ(line.meshBuildCount(), builds + 1);
  EXPECT_EQ(mesh[0].uv, Vector2(0, 0));
  EXPECT_EQ(line.uvRect(), Rect(0.25f, 0, 0.5f, 1));
}

}  // namespace
