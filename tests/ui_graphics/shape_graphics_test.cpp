// Circles, cut-corner rectangles, polygons, the diamond graph and the graphic that only catches rays.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/controls/button.h"
#include "engine/ui/ui_event_fixture.h"
#include "support/log_guard.h"
#include "ui_graphics/line_graphics_fixture.h"
#include "ui_graphics/shapes/circle_graphic.h"
#include "ui_graphics/shapes/cut_corner_rect_graphic.h"
#include "ui_graphics/shapes/diamond_graph_graphic.h"
#include "ui_graphics/shapes/polygon_graphic.h"
#include "ui_graphics/shapes/raycast_only_graphic.h"

using namespace engine;
using namespace ui_graphics;
using fallwise::testing::ExpectLog;
using fallwise::testing::LineGraphicsTest;

namespace {

class ShapeTest : public LineGraphicsTest {
 protected:
  /// A shape on a rect centred on its pivot.
  template <class T>
  T& Centred(float width, float height) {
    T& shape = Line<T>(Rect(0, 0, width, height));
    shape.rectTransform().SetPivot({0.5f, 0.5f});
    return shape;
  }

  /// The direction of a point from the centre, in degrees 0..360, measured as the shapes do: 0 on the left.
  static float AngleOf(Vector2 p) {
    float a = std::atan2(-p.y, -p.x) * Mathf::Rad2Deg;
    return a < -0.01f ? a + 360 : a;
  }
};

TEST_F(ShapeTest, ACircleIsAFanFromTheLeftWithOneEmptyQuadFirst) {
  CircleGraphic& circle = Centred<CircleGraphic>(100, 100);
  EXPECT_EQ(Mesh(circle).size(), 1444u);  // 361 quads
  circle.fixedToSegments = true;
  circle.SetAllDirty();
  EXPECT_EQ(Mesh(circle).size(), 1444u);  // (int)(1 x 361)

  // Half a turn in four slices: five quads, the first without area, the last ending on the right.
  circle.fixedToSegments = false;
  circle.SetFillPercent(50);
  circle.SetSegments(4);
  const auto& half = Mesh(circle);
  ASSERT_EQ(half.size(), 20u);
  EXPECT_TRUE(At(half[0]).Equals({0, 0}));
  EXPECT_NEAR(At(half[1]).x, -50, 1e-4f);  // angle 0 lies on the left
  for (int q = 1; q < 5; ++q) {
    EXPECT_NEAR(AngleOf(At(half[q * 4 + 1])), 45.0f * static_cast<float>(q), 1e-3f) << "quad " << q;
    EXPECT_NEAR(AngleOf(At(half[q * 4])), 45.0f * static_cast<float>(q - 1), 1e-3f) << "quad " << q;
    EXPECT_TRUE(At(half[q * 4 + 2]).Equals({0, 0}));  // filled: the inner corners are the centre
  }
  EXPECT_NEAR(At(half[17]).x, 50, 1e-4f);
  // Texture coordinates follow the vertex's place in the rect.
  EXPECT_NEAR(half[1].uv.x, 0, 1e-6f);
  EXPECT_NEAR(half[2].uv.x, 0.5f, 1e-6f);

  // Whole segments: at half of 360 there are 180 quads, whose slices span 179 degrees.
  circle.SetSegments(360);
  circle.fixedToSegments = true;
  circle.SetAllDirty();
  const auto& fixed = Mesh(circle);
  ASSERT_EQ(fixed.size(), 180u * 4);
  EXPECT_NEAR(AngleOf(At(fixed[179 * 4 + 1])), 179, 1e-3f);
  EXPECT_EQ(fixed[5].uv, Vector2(1, 1));
}

TEST_F(ShapeTest, ARingSpansItsWidthOnBothAnglesAndIsHeldToHalfTheRect) {
  CircleGraphic& ring = Centred<CircleGraphic>(100, 100);
  ring.SetFill(false);
  ring.SetThickness(10);
  ring.SetSegments(8);
  const auto& mesh = Mesh(ring);
  ASSERT_EQ(mesh.size(), 36u);
  for (int q = 1; q < 9; ++q) {
    EXPECT_NEAR(At(mesh[q * 4]).magnitude(), 50, 1e-3f);
    EXPECT_NEAR(At(mesh[q * 4 + 1]).magnitude(), 50, 1e-3f);
    EXPECT_NEAR(At(mesh[q * 4 + 2]).magnitude(), 40, 1e-3f);
    EXPECT_NEAR(At(mesh[q * 4 + 3]).magnitude(), 40, 1e-3f);
    EXPECT_NEAR(AngleOf(At(mesh[q * 4 + 2])), AngleOf(At(mesh[q * 4 + 1])), 1e-3f);
  }
  ring.SetThickness(80);
  Frames(1);
  EXPECT_EQ(ring.thickness(), 50);  // half the width, by the frame's own step
}

TEST_F(ShapeTest, CirclesWithoutSlicesOrWithTooManyDrawNothing) {
  CircleGraphic& circle = Centred<CircleGraphic>(100, 100);
  for (int segments : {0, -3}) {
    circle.SetSegments(segments);
    EXPECT_TRUE(Mesh(circle).empty()) << segments;
  }
  circle.SetSegments(1 << 30);
  {
    ExpectLog error("not drawn");
    EXPECT_TRUE(Mesh(circle).empty());
  }
  // A circle without size is still finite everywhere.
  CircleGraphic& dot = Centred<CircleGraphic>(0, 0);
  dot.SetSegments(6);
  for (const Vertex2D& v : Mesh(dot)) EXPECT_TRUE(Mathf::IsFinite(v.uv.x) && Mathf::IsFinite(v.uv.y));
}

TEST_F(ShapeTest, ACutCornerRectDrawsBandsAlongItsCutSides) {
  CutCornerRectGraphic& shape = Line<CutCornerRectGraphic>(Rect(0, 0, 100, 50));
  shape.SetColorUp(Color32(255, 0, 0, 255));
  shape.SetUseColorUp(true);
  const auto& rows = Mesh(shape);
  ASSERT_EQ(rows.size(), 8u);  // no bottom band: the top band, then the centre
  const std::array<Vector2, 4> top{Vector2(16, 50), Vector2(100, 50), Vector2(100, 34), Vector2(0, 34)};
  const std::array<Vector2, 4> centre{Vector2(0, 0), Vector2(0, 34), Vector2(100, 34), Vector2(100, 0)};
  for (size_t k = 0; k < 4; ++k) {
    EXPECT_TRUE(At(rows[k]).Equals(top[k])) << k;
    EXPECT_TRUE(At(rows[4 + k]).Equals(centre[k])) << k;
  }
  EXPECT_EQ(rows[0].color, Color32(255, 0, 0, 255));
  EXPECT_EQ(rows[4].color, Color32(255, 255, 255, 255));
  EXPECT_EQ(shape.canvasRenderer().indices(), (std::vector<uint32_t>{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4}));

  // Every cut, as columns: a left band, a right band and the centre, textured by their place in the rect.
  shape.SetCutUpperRight(true);
  shape.SetCutLowerLeft(true);
  shape.SetCutLowerRight(true);
  shape.SetMakeColumns(true);
  const auto& columns = Mesh(shape);
  ASSERT_EQ(columns.size(), 12u);
  for (const Vertex2D& v : columns) {
    EXPECT_NEAR(v.uv.x, v.position.x / 100, 1e-6f);
    EXPECT_NEAR(v.uv.y, v.position.y / 50, 1e-6f);
  }
  EXPECT_TRUE(At(columns[0]).Equals({0, 16}));  // the left band's lower corner, cut
  EXPECT_TRUE(At(columns[2]).Equals({16, 50}));
  EXPECT_EQ(columns[0].color, Color32(255, 0, 0, 255));
  EXPECT_EQ(columns[4].color, Color32(255, 255, 255, 255));  // the right band has no colour of its own

  // Without a cut, or without a cut size, nothing at all is drawn.
  shape.cornerSize = Vector2(0, 0);
  shape.SetAllDirty();
  EXPECT_TRUE(Mesh(shape).empty());
  shape.cornerSize = Vector2(16, 16);
  for (auto set : {&CutCornerRectGraphic::SetCutUpperLeft, &CutCornerRectGraphic::SetCutUpperRight,
                   &CutCornerRectGraphic::SetCutLowerLeft, &CutCornerRectGraphic::SetCutLowerRight})
    (shape.*set)(false);
  EXPECT_TRUE(Mesh(shape).empty());
}

TEST_F(ShapeTest, APolygonTurnsItsCornersAndTakesTheShorterSide) {
  PolygonGraphic& polygon = Centred<PolygonGraphic>(100, 60);
  auto distances = std::make_shared<std::vector<float>>(std::vector<float>{1, 1, 1, 1, 1});
  polygon.DrawPolygon(4, distances, 45);
  const auto& square = Mesh(polygon);
  EXPECT_EQ(polygon.size(), 60);
  ASSERT_EQ(square.size(), 20u);
  for (int q = 0; q < 5; ++q) {
    const Vector2 corner = At(square[q * 4 + 1]);
    EXPECT_NEAR(corner.magnitude(), 30, 1e-3f) << q;
    EXPECT_NEAR(AngleOf(corner), std::fmod(45.0f + 90 * static_cast<float>(q), 360), 1e-3f) << q;
  }

  // Factors pull corners in: a five-pointed star.
  auto star = std::make_shared<std::vector<float>>(std::vector<float>{1, 0.4f, 1, 0.4f, 1, 0.4f, 1, 0.4f, 1, 0.4f, 9});
  polygon.DrawPolygon(10, star);
  const auto& points = Mesh(polygon);
  ASSERT_EQ(points.size(), 44u);
  EXPECT_NEAR(At(points[1]).magnitude(), 30, 1e-3f);
  EXPECT_NEAR(At(points[5]).magnitude(), 12, 1e-3f);
  EXPECT_EQ(star->back(), 1);  // the last entry repeats the first, closing the shape
  EXPECT_NEAR(At(points[41]).magnitude(), 30, 1e-3f);
}

TEST_F(ShapeTest, APolygonRepairsItsFactorsAndDrawsNothingWithoutSides) {
  PolygonGraphic& polygon = Centred<PolygonGraphic>(80, 80);
  Mesh(polygon);
  // The three zeros it starts with are one short for three corners: they become factors of 1.
  ASSERT_EQ(polygon.verticesDistances()->size(), 4u);
  for (float d : *polygon.verticesDistances()) EXPECT_EQ(d, 1);
  polygon.DrawPolygon(5, nullptr);
  EXPECT_EQ(Mesh(polygon).size(), 24u);
  EXPECT_EQ(polygon.verticesDistances()->size(), 6u);
  polygon.DrawPolygon(0);
  EXPECT_TRUE(Mesh(polygon).empty());
}

TEST_F(ShapeTest, APolygonRingFromDataIsHeldToHalfItsSize) {
  PolygonGraphic& ring = Loaded<PolygonGraphic>(
      R"({"PolygonGraphic": {"fill": false, "thickness": 50, "sides": 4, "verticesDistances": [1, 1, 1, 1, 1]}})",
      Rect(0, 0, 80, 40));
  ring.rectTransform().SetPivot({0.5f, 0.5f});
  const auto& mesh = Mesh(ring);
  ASSERT_EQ(mesh.size(), 20u);
  // The size is the height, 40; the ring is held to 20 wide, so its inner corners reach the centre.
  for (int q = 1; q < 5; ++q) {
    EXPECT_NEAR(At(mesh[q * 4 + 1]).magnitude(), 20, 1e-3f) << q;
    EXPECT_NEAR(At(mesh[q * 4 + 2]).magnitude(), 0, 1e-3f) << q;
  }
  // Grown to 80 x 100 the size is 80; the width stays as it was held.
  ring.rectTransform().SetSizeWithCurrentAnchors(ui::RectTransform::Axis::Vertical, 100);
  const auto& taller = Mesh(ring);
  for (int q = 1; q < 5; ++q) {
    EXPECT_NEAR(At(taller[q * 4 + 1]).magnitude(), 40, 1e-3f) << q;
    EXPECT_NEAR(At(taller[q * 4 + 2]).magnitude(), 20, 1e-3f) << q;
  }
}

TEST_F(ShapeTest, TheDiamondHoldsItsFractionsAndUsesTheWidthForBothAxes) {
  DiamondGraphGraphic& diamond = Centred<DiamondGraphGraphic>(100, 40);
  diamond.SetTopFraction(2);
  diamond.SetLeftFraction(0.5f);
  diamond.SetRightFraction(-1);
  diamond.SetAllDirty();
  const auto& mesh = Mesh(diamond);
  ASSERT_EQ(mesh.size(), 4u);
  EXPECT_EQ(diamond.topFraction(), 1);
  EXPECT_EQ(diamond.rightFraction(), 0);
  EXPECT_TRUE(At(mesh[0]).Equals({-25, 0}));
  EXPECT_TRUE(At(mesh[1]).Equals({0, 50}));  // half the width, above a rect only 40 high
  EXPECT_TRUE(At(mesh[2]).Equals({0, 0}));
  EXPECT_TRUE(At(mesh[3]).Equals({0, -50}));
  EXPECT_EQ(mesh[2].uv, Vector2(1, 1));
  EXPECT_EQ(diamond.canvasRenderer().indices(), (std::vector<uint32_t>{0, 1, 2, 2, 3, 0}));
}

class RaycastOnlyTest : public fallwise::testing::UIEventTest {};

TEST_F(RaycastOnlyTest, AnInvisibleAreaTakesTheClickOverWhatIsBehind) {
  ui::RawImage& behind = Target("Behind", Rect(0, 0, 400, 400));
  int behindClicks = 0, areaClicks = 0;
  auto& behindButton = behind.gameObject().AddComponent<ui::Button>();
  behindButton.onClick.AddListener(Action<>(&behind, std::function<void()>([&] { ++behindClicks; }), 1));
  ui::RectTransform& rt = Box("Area", Rect(100, 100, 200, 200));
  auto& area = rt.gameObject().AddComponent<RaycastOnlyGraphic>();
  auto& button = rt.gameObject().AddComponent<ui::Button>();
  button.onClick.AddListener(Action<>(&area, std::function<void()>([&] { ++areaClicks; }), 2));
  Frames(1);
  EXPECT_TRUE(area.canvasRenderer().vertices().empty());
  EXPECT_EQ(area.meshBuildCount(), 0);  // nothing to draw is never rebuilt
  Tap({200, 200});
  Tap({50, 50});
  EXPECT_EQ(areaClicks, 1);
  EXPECT_EQ(behindClicks, 1);
}

}  // namespace
