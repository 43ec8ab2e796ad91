#include "ui_graphics/lines/polyline_graphic.h"

#include <gtest/gtest.h>

#include "support/log_guard.h"
#include "ui_graphics/line_graphics_fixture.h"

using namespace engine;
using namespace ui_graphics;
using fallwise::testing::ExpectLog;
using fallwise::testing::LineGraphicsTest;

namespace {

class PolylineTest : public LineGraphicsTest {
 protected:
  void ExpectQuad(const std::vector<Vertex2D>& mesh, size_t quad, std::array<Vector2, 4> positions,
                  std::array<Vector2, 4> uvs) {
    ASSERT_GE(mesh.size(), quad * 4 + 4);
    for (size_t k = 0; k < 4; ++k) {
      EXPECT_EQ(At(mesh[quad * 4 + k]), positions[k]) << "quad " << quad << " vertex " << k;
      EXPECT_EQ(mesh[quad * 4 + k].uv, uvs[k]) << "quad " << quad << " vertex " << k;
    }
  }
};

const std::array<Vector2, 4> kMiddleUvs{Vector2(0.5f, 0), Vector2(0.5f, 1), Vector2(0.5f, 1), Vector2(0.5f, 0)};

TEST_F(PolylineTest, ASegmentIsOneQuadAroundItsLineInTheGraphicsColour) {
  PolylineGraphic& line = Line();
  line.SetColor(Color(1, 0.5f, 0.25f, 1));
  line.SetPoints(std::vector<Vector2>{{0, 0}, {10, 0}});
  const auto& mesh = Mesh(line);
  ASSERT_EQ(mesh.size(), 4u);
  ExpectQuad(mesh, 0, {Vector2(0, -1), Vector2(0, 1), Vector2(10, 1), Vector2(10, -1)}, kMiddleUvs);
  EXPECT_EQ(mesh[0].color, Color32(255, 127, 63, 255));
  EXPECT_EQ(line.canvasRenderer().indices(), (std::vector<uint32_t>{0, 1, 2, 2, 3, 0}));

  // No points draw nothing.
  line.SetPoints(PointArray());
  EXPECT_TRUE(Mesh(line).empty());
}

TEST_F(PolylineTest, CapsTakeTheSpritesEndsAndJoinTheirSegment) {
  PolylineGraphic& line = Line();
  line.SetPoints(std::vector<Vector2>{{0, 0}, {10, 0}});
  line.SetDrawCaps(true);
  line.SetJoinStyle(static_cast<JoinStyle>(7));  // no joins: just the three pieces
  const auto& plain = Mesh(line);
  ASSERT_EQ(plain.size(), 12u);
  ExpectQuad(plain, 0, {Vector2(-1, -1), Vector2(-1, 1), Vector2(0, 1), Vector2(0, -1)},
             {Vector2(0, 0), Vector2(0, 1), Vector2(0.5f, 1), Vector2(0.5f, 0)});
  ExpectQuad(plain, 1, {Vector2(0, -1), Vector2(0, 1), Vector2(10, 1), Vector2(10, -1)}, kMiddleUvs);
  ExpectQuad(plain, 2, {Vector2(10, -1), Vector2(10, 1), Vector2(11, 1), Vector2(11, -1)},
             {Vector2(0.5f, 0), Vector2(0.5f, 1), Vector2(1, 1), Vector2(1, 0)});

  // With bevels, each cap is joined to the segment by a join quad drawn before it.
  line.SetJoinStyle(JoinStyle::Bevel);
  const auto& joined = Mesh(line);
  ASSERT_EQ(joined.size(), 20u);
  EXPECT_EQ(At(joined[4]), Vector2(-1, -1));   // the start cap follows its join
  EXPECT_EQ(At(joined[19]), Vector2(11, -1));  // the end cap is last

  // A sprite's borders map onto the caps and its centre onto the segment.
  MakeSprite();
  line.SetSprite(sprite.get());
  line.SetJoinStyle(static_cast<JoinStyle>(7));
  const auto& sprited = Mesh(line);
  EXPECT_EQ(line.mainTexture(), texture);
  ExpectQuad(sprited, 0, {Vector2(-1, -1), Vector2(-1, 1), Vector2(0, 1), Vector2(0, -1)},
             {Vector2(0.5f, 0), Vector2(0.5f, 1), Vector2(0.625f, 0.75f), Vector2(0.625f, 0.25f)});
  ExpectQuad(sprited, 1, {Vector2(0, -1), Vector2(0, 1), Vector2(10, 1), Vector2(10, -1)},
             {Vector2(0.625f, 0.25f), Vector2(0.625f, 0.75f), Vector2(0.875f, 0.75f), Vector2(0.875f, 0.25f)});
  ExpectQuad(sprited, 2, {Vector2(10, -1), Vector2(10, 1), Vector2(11, 1), Vector2(11, -1)},
             {Vector2(0.875f, 0.25f), Vector2(0.875f, 0.75f), Vector2(1, 1), Vector2(1, 0)});
}

TEST_F(PolylineTest, ARightAngleMitersToOneOuterCornerOrBevelsWithAQuad) {
  PolylineGraphic& line = Line();
  line.SetPoints(std::vector<Vector2>{{0, 0}, {10, 0}, {10, 10}});
  line.SetJoinStyle(JoinStyle::Miter);
  const auto& miter = Mesh(line);
  ASSERT_EQ(miter.size(), 8u);             // no join quad
  EXPECT_EQ(At(miter[2]), Vector2(9, 1));  // inner corners meet ...
  EXPECT_EQ(At(miter[5]), Vector2(9, 1));
  EXPECT_EQ(At(miter[3]), Vector2(11, -1));  // ... and so do the outer ones
  EXPECT_EQ(At(miter[4]), Vector2(11, -1));

  line.SetJoinStyle(JoinStyle::Bevel);
  const auto& bevel = Mesh(line);
  ASSERT_EQ(bevel.size(), 12u);
  // The join quad comes first: the inner corner pulled to where both edges cross, the outer corners cut across.
  EXPECT_EQ(At(bevel[0]), Vector2(9, 1));
  EXPECT_EQ(At(bevel[1]), Vector2(10, -1));
  EXPECT_EQ(At(bevel[2]), Vector2(11, 0));
  EXPECT_EQ(At(bevel[3]), Vector2(9, 1));
  EXPECT_EQ(At(bevel[6]), Vector2(9, 1));
  EXPECT_EQ(At(bevel[9]), Vector2(9, 1));
}

TEST_F(PolylineTest, BevelsLeaveCornersAloneWhenTooSharpOrTooShort) {
  struct Case {
    const char* name;
    std::vector<Vector2> points;
  };
  const Case cases[] = {
      {"hairpin of about 6 degrees", {{0, 0}, {10, 0}, {0, 1}}},
      {"right angle on short pieces", {{0, 0}, {1.5f, 0}, {1.5f, 1.5f}}},
  };
  for (const Case& c : cases) {
    PolylineGraphic& line = Line();
    line.SetPoints(c.points);
    const auto& mesh = Mesh(line);
    ASSERT_EQ(mesh.size(), 12u) << c.name;
    // The join quad spans the untouched corners: the first segment's end corners and the second's start ones.
    EXPECT_TRUE(mesh[0].position.Equals(mesh[6].position)) << c.name;
    EXPECT_TRUE(mesh[1].position.Equals(mesh[7].position)) << c.name;
    EXPECT_TRUE(mesh[2].position.Equals(mesh[8].position)) << c.name;
    EXPECT_TRUE(mesh[3].position.Equals(mesh[9].position)) << c.name;
    const Vector2 end = c.points[1];
    EXPECT_NEAR(Vector2::Distance(At(mesh[6]), end), 1, 1e-5f) << c.name;
    EXPECT_NEAR(Vector2::Distance(At(mesh[7]), end), 1, 1e-5f) << c.name;
  }
}

TEST_F(PolylineTest, TheSameArrayMarksNothingAndIsReadAtTheNextRebuild) {
  PolylineGraphic& line = Line();
  auto points = std::make_shared<std::vector<Vector2>>(std::vector<Vector2>{{0, 0}, {10, 0}});
  line.SetPoints(points);
  Mesh(line);
  const int builds = line.meshBuildCount();
  (*points)[1] = {20, 0};
  line.SetPoints(points);
  const auto& same = Mesh(line);
  EXPECT_EQ(line.meshBuildCount(), builds);
  EXPECT_EQ(At(same[2]), Vector2(10, 1));
  line.SetLineThickness(4);  // any rebuild now reads the caller's changes
  EXPECT_EQ(At(Mesh(line)[2]), Vector2(20, 2));
  EXPECT_EQ(line.points(), points);
}

TEST_F(PolylineTest, PairsAreSeparateSegmentsAndAnOddLastPointIsLeftOut) {
  PolylineGraphic& line = Line();
  line.SetPoints(std::vector<Vector2>{{0, 0}, {10, 0}, {0, 10}, {10, 10}, {50, 50}});
  line.SetPairwiseSegments(true);
  const auto& mesh = Mesh(line);
  ASSERT_EQ(mesh.size(), 8u);
  EXPECT_EQ(At(mesh[4]), Vector2(0, 9));
  EXPECT_EQ(At(mesh[6]), Vector2(10, 11));
  line.SetDrawCaps(true);
  EXPECT_EQ(Mesh(line).size(), 24u);  // two caps a pair, still no joins
}

TEST_F(PolylineTest, PlacementTakesFractionsOfTheRectAndShiftsByThePivot) {
  PolylineGraphic& line = Line(Rect(0, 0, 200, 100));
  line.rectTransform().SetPivot({0.5f, 0.5f});
  line.SetPoints(std::vector<Vector2>{{0.5f, 0.5f}, {1, 0.5f}});
  line.SetRelativeToRect(true);
  const auto& relative = Mesh(line);
  EXPECT_EQ(At(relative[0]), Vector2(0, -1));
  EXPECT_EQ(At(relative[2]), Vector2(100, 1));
  // Not relative, the points are local units less the pivot itself: (10, 0) lands at (9.5, -0.5).
  line.SetRelativeToRect(false);
  line.SetPoints(std::vector<Vector2>{{0, 0}, {10, 0}});
  const auto& absolute = Mesh(line);
  EXPECT_EQ(At(absolute[2]), Vector2(9.5f, 0.5f));
  EXPECT_EQ(At(absolute[3]), Vector2(9.5f, -1.5f));
}

TEST_F(PolylineTest, CurveStylesSampleTheirPointsFirst) {
  PolylineGraphic& line = Line();
  line.SetJoinStyle(static_cast<JoinStyle>(7));  // a quad a segment, to count them

  // A hanging rope of 10 points between two ends; the base's resolution is its slack.
  line.SetPoints(std::vector<Vector2>{{0, 0}, {100, 0}});
  line.SetCurveStyle(CurveStyle::Catenary);
  line.SetResolution(50);
  const auto& rope = Mesh(line);
  ASSERT_EQ(rope.size(), 9u * 4);
  float lowest = 0;
  for (const Vertex2D& v : rope) lowest = std::min(lowest, v.position.y);
  EXPECT_LT(lowest, -30);
  const Vector2 end = (At(rope[rope.size() - 2]) + At(rope.back())) * 0.5f;  // the last segment's end
  EXPECT_NEAR(end.x, 100, 1e-3f);
  EXPECT_NEAR(end.y, 0, 1e-3f);

  // Ends one above the other give the two points at the origin.
  line.SetPoints(std::vector<Vector2>{{5, 0}, {5, 80}});
  const auto& flat = Mesh(line);
  ASSERT_EQ(flat.size(), 4u);
  for (const Vertex2D& v : flat) EXPECT_TRUE(At(v).Equals({0, 0}));

  // Bezier styles take four points as one curve: ten segments uniform, more where it bends adaptively.
  line.SetPoints(std::vector<Vector2>{{0, 0}, {0, 90}, {90, 90}, {90, 0}});
  line.SetCurveStyle(CurveStyle::BezierUniform);
  EXPECT_EQ(Mesh(line).size(), 10u * 4);
  line.SetCurveStyle(CurveStyle::BezierUniformDirect);
  EXPECT_EQ(Mesh(line).size(), 10u * 4);
  line.SetCurveStyle(static_cast<CurveStyle>(9));  // unknown styles sample adaptively
  EXPECT_GT(Mesh(line).size(), 10u * 4);

  // Too few points for the style: the raw points.
  line.SetPoints(std::vector<Vector2>{{0, 0}, {0, 90}, {90, 90}});
  EXPECT_EQ(Mesh(line).size(), 2u * 4);
  line.SetCurveStyle(CurveStyle::Catenary);
  EXPECT_EQ(Mesh(line).size(), 2u * 4);
}

TEST_F(PolylineTest, ASegmentCountBelowOneDrawsNothingForTheStylesThatCountSegments) {
  PolylineGraphic& line = Line();
  line.SetCurveSegments(0);
  line.SetPoints(std::vector<Vector2>{{0, 0}, {100, 0}});
  line.SetCurveStyle(CurveStyle::Catenary);
  EXPECT_TRUE(Mesh(line).empty());
  line.SetPoints(std::vector<Vector2>{{0, 0}, {0, 90}, {90, 90}, {90, 0}});
  line.SetCurveStyle(CurveStyle::BezierUniform);
  EXPECT_TRUE(Mesh(line).empty());
  line.SetCurveStyle(CurveStyle::BezierAdaptive);  // counts no segments
  EXPECT_FALSE(Mesh(line).empty());
}

TEST_F(PolylineTest, SubdivisionAndNativeSizeFitTheLineToItsSprite) {
  PolylineGraphic& line = Line();
  line.SetJoinStyle(static_cast<JoinStyle>(7));
  line.SetPoints(std::vector<Vector2>{{0, 0}, {96, 0}});
  line.SetResolutionMode(SubdivisionMode::PerSegment);
  line.SetResolution(4);
  EXPECT_EQ(Mesh(line).size(), 4u * 4);
  // With its native size, a 32 x 32 sprite sets a point every 32 units and the thickness to 32.
  MakeSprite();
  line.SetSprite(sprite.get());
  line.SetUseNativeSize(true);
  const auto& fitted = Mesh(line);
  ASSERT_EQ(fitted.size(), 3u * 4);
  EXPECT_EQ(line.lineThickness(), 32);
  EXPECT_EQ(line.resolution(), 3);
  EXPECT_EQ(At(fitted[2]), Vector2(32, 16));
}

TEST_F(PolylineTest, AMeshPastTheVertexLimitIsDroppedWithAnError) {
  PolylineGraphic& line = Line();
  line.SetPairwiseSegments(true);
  std::vector<Vector2> pairs;
  for (int i = 0; i < 16000; ++i) pairs.insert(pairs.end(), {Vector2(0, i * 0.01f), Vector2(10, i * 0.01f)});
  line.SetPoints(pairs);
  EXPECT_EQ(Mesh(line).size(), 64000u);  // at the limit it still draws
  pairs.insert(pairs.end(), {Vector2(0, 0), Vector2(10, 0)});
  line.SetPoints(pairs);
  ExpectLog expect("it is not drawn");
  EXPECT_TRUE(Mesh(line).empty());
}

TEST_F(PolylineTest, ACapOfAnotherPartIsRefusedWithAnError) {
  PolylineGraphic& line = Line();
  ExpectLog expect("no cap was made", 2);
  EXPECT_FALSE(line.MakeCap({0, 0}, {1, 0}, SegmentPart::Middle).has_value());
  EXPECT_FALSE(line.MakeCap({0, 0}, {1, 0}, SegmentPart::Full).has_value());
  EXPECT_TRUE(line.MakeCap({0, 0}, {1, 0}, SegmentPart::End).has_value());
}

TEST_F(PolylineTest, ScenesSetEveryField) {
  // Instantiate copies through the same field descriptions that loading reads.
  PolylineGraphic& line = Line();
  line.SetPoints(std::vector<Vector2>{{1, 2}, {3, 4}});
  line.SetLineThickness(7);
  line.SetCurveStyle(CurveStyle::BezierUniform);
  line.SetJoinStyle(JoinStyle::Miter);
  line.SetCurveSegments(4);
  GameObject& copy = Instantiate(line.gameObject());
  auto* twin = copy.GetComponent<PolylineGraphic>();
  ASSERT_NE(twin, nullptr);
  ASSERT_NE(twin->points(), nullptr);
  EXPECT_NE(twin->points(), line.points());  // its own array
  EXPECT_EQ(*twin->points(), *line.points());
  EXPECT_EQ(twin->lineThickness(), 7);
  EXPECT_EQ(twin->curveStyle(), CurveStyle::BezierUniform);
  EXPECT_EQ(twin->joinStyle(), JoinStyle::Miter);
  EXPECT_EQ(twin->curveSegments(), 4);
}

}  // namespace
