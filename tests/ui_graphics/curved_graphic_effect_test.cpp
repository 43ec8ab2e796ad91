// The curved graphic effect: cutting quads into cells, bending them over two curves, and keeping the curves'
// shape as the rect changes.
#include "ui_graphics/curved/curved_graphic_effect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/vertex_helper.h"
#include "support/log_guard.h"
#include "ui_graphics/curved/curved_graphic_effect_variant.h"
#include "ui_graphics/curved/curved_text_graphic_effect.h"
#include "ui_graphics/line_graphics_fixture.h"

using namespace engine;
using namespace ui_graphics;
using engine::ui::UIVertex;
using fallwise::testing::LineGraphicsTest;

namespace {

class CurvedGraphicTest : public LineGraphicsTest {
 protected:
  /// A plain image (one quad) with a curved effect of type T.
  template <class T = CurvedGraphicEffectVariant>
  T& CurvedImage(Rect rect = Rect(0, 0, 100, 40)) {
    auto& image = Box("Image", rect).gameObject().AddComponent<ui::Image>();
    return image.gameObject().AddComponent<T>();
  }
  static const ui::Graphic& GraphicOf(const CurvedGraphicEffect& effect) { return *effect.GetComponent<ui::Graphic>(); }

  static UIVertex Vertex(Vector3 position) {
    UIVertex v;
    v.position = position;
    v.tangent = Vector4(1, 2, 3, 4);
    v.uv2 = Vector4(5, 6, 0, 0);
    v.uv3 = Vector4(7, 8, 0, 0);
    return v;
  }
  /// One quad as a triangle stream: lower left, upper left, upper right, lower right.
  static std::vector<UIVertex> QuadStream(float w, float h) {
    const UIVertex q0 = Vertex({0, 0, 0}), q1 = Vertex({0, h, 0}), q2 = Vertex({w, h, 0}), q3 = Vertex({w, 0, 0});
    return {q0, q1, q2, q2, q3, q0};
  }
};

TEST_F(CurvedGraphicTest, AFreshEffectMakesFlatHandlesAndCutsTheQuadIntoCellsInPlace) {
  CurvedGraphicEffect& effect = CurvedImage<CurvedGraphicEffect>();
  const auto& mesh = Mesh(GraphicOf(effect));
  ASSERT_EQ(mesh.size(), 60u);  // cells of 20 units: 2 rows by 5 columns
  std::set<float> xs, ys;
  for (const Vertex2D& v : mesh) {
    xs.insert(std::round(v.position.x * 1000) / 1000);
    ys.insert(std::round(v.position.y * 1000) / 1000);
    EXPECT_EQ(v.position.z, 0);
  }
  EXPECT_EQ(xs, (std::set<float>{0, 20, 40, 60, 80, 100}));
  EXPECT_EQ(ys, (std::set<float>{0, 20, 40}));

  // The handles are children with the lower and upper edges as straight curves.
  ASSERT_EQ(effect.handles().size(), 2u);
  EXPECT_EQ(effect.handles()[0]->gameObject().name(), CurvedGraphicEffect::kLowerHandleName);
  EXPECT_EQ(effect.handles()[1]->transform().parent(), &effect.transform());
  EXPECT_TRUE(effect.handles()[0]->points[1].Equals(Vector3(100.0f / 3, 0, 0)));
  EXPECT_TRUE(effect.handles()[1]->points[3].Equals(Vector3(100, 40, 0)));
  EXPECT_TRUE(effect.normalizedHandlePoints()[1].GetItem(2) == Vector3(2.0f / 3, 1, 0));

  // Without the curve the cells are still cut, and nothing moves.
  effect.applyCurve = false;
  effect.handles()[1]->points[1].y += 100;
  const_cast<ui::Graphic&>(GraphicOf(effect)).SetVerticesDirty();
  const auto& flat = Mesh(GraphicOf(effect));
  ASSERT_EQ(flat.size(), 60u);
  for (const Vertex2D& v : flat) EXPECT_LE(v.position.y, 40.0001f);
}

TEST_F(CurvedGraphicTest, RaisingTheUpperCurveBendsOnlyTheUpperPart) {
  CurvedGraphicEffectVariant& effect = CurvedImage();
  Mesh(GraphicOf(effect));
  CurveHandle& upper = *effect.handles()[1];
  upper.points[1].y += 30;
  upper.points[2].y += 30;
  upper.NotifyChanged();  // stores the shape and rebuilds the image
  EXPECT_NEAR(effect.normalizedHandlePoints()[1].GetItem(1).y, 1.75f, 1e-5f);
  const auto& mesh = Mesh(GraphicOf(effect));
  float highest = 0;
  for (const Vertex2D& v : mesh) {
    if (v.position.y < 1e-4f) continue;  // the lower edge follows the lower curve alone
    highest = std::max(highest, v.position.y);
  }
  for (const Vertex2D& v : mesh) EXPECT_GE(v.position.y, -1e-4f);
  // The cells' top corners nearest the middle, at u = 0.4 and 0.6, rise by 30 x 3 u (1 - u).
  EXPECT_NEAR(highest, 40 + 30 * 3 * 0.4f * 0.6f, 1e-3f);
}

TEST_F(CurvedGraphicTest, CurvesKeepTheirShapeWhenTheRectGrowsOnlyWhenAskedTo) {
  CurvedGraphicEffectVariant& effect = CurvedImage();
  Frames(1);
  effect.handles()[1]->points[1].y = 60;
  effect.HandlesChanged();
  effect.rectTransform()->SetSizeWithCurrentAnchors(ui::RectTransform::Axis::Vertical, 80);
  EXPECT_NEAR(effect.handles()[1]->points[1].y, 120, 1e-4f);
  EXPECT_NEAR(effect.handles()[1]->points[3].y, 80, 1e-4f);

  effect.keepHandlesOnResize = false;
  effect.rectTransform()->SetSizeWithCurrentAnchors(ui::RectTransform::Axis::Vertical, 20);
  EXPECT_NEAR(effect.handles()[1]->points[1].y, 120, 1e-4f);
}

TEST_F(CurvedGraphicTest, ARectWithoutSizeStoresAndDrawsNoNaN) {
  CurvedGraphicEffectVariant& effect = CurvedImage(Rect(0, 0, 0, 0));
  Frames(1);
  effect.HandlesChanged();
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 4; ++j) {
      const Vector3 n = effect.normalizedHandlePoints()[static_cast<size_t>(i)].GetItem(j);
      EXPECT_TRUE(Mathf::IsFinite(n.x) && Mathf::IsFinite(n.y)) << i << " " << j;
    }
  // Grown, the curves come back as the straight edges they started as.
  effect.rectTransform()->SetSizeWithCurrentAnchors(ui::RectTransform::Axis::Horizontal, 90);
  effect.rectTransform()->SetSizeWithCurrentAnchors(ui::RectTransform::Axis::Vertical, 30);
  EXPECT_TRUE(effect.handles()[1]->points[3].Equals(Vector3(90, 30, 0)));
  for (const Vertex2D& v : Mesh(GraphicOf(effect)))
    EXPECT_TRUE(Mathf::IsFinite(v.position.x) && Mathf::IsFinite(v.position.y));
}

TEST_F(CurvedGraphicTest, CellsInterpolateEveryChannelButResetTheExtraOnes) {
  CurvedGraphicEffect& effect = CurvedImage<CurvedGraphicEffect>();
  Frames(1);
  // A quad smaller than one cell stays one quad, losing its tangent's w, uv2 and uv3.
  std::vector<UIVertex> small = QuadStream(10, 10);
  effect.SubdivideMesh(small);
  ASSERT_EQ(small.size(), 6u);
  EXPECT_TRUE(small[2].position.Equals(Vector3(10, 10, 0)));
  EXPECT_EQ(small[0].tangent, Vector4(1, 2, 3, 0));
  EXPECT_EQ(small[0].uv2, Vector4());
  EXPECT_EQ(small[0].uv3, Vector4());

  // Cells keep the winding of their quad, and interpolate colours through floating point.
  std::vector<UIVertex> wide = QuadStream(40, 10);
  wide[4].color = Color32(0, 0, 0, 255);  // the lower right corner
  effect.SubdivideMesh(wide);
  ASSERT_EQ(wide.size(), 12u);
  EXPECT_TRUE(wide[1].position.Equals(Vector3(0, 10, 0)));
  EXPECT_TRUE(wide[2].position.Equals(Vector3(20, 10, 0)));
  EXPECT_EQ(wide[4].color, Color32(127, 127, 127, 255));  // half-way along the bottom edge

  // A fineness of 0 or one that is not finite leaves quads whole.
  for (float r : {0.0f, Mathf::Infinity, std::nanf("")}) {
    effect.resolution = r;
    std::vector<UIVertex> quad = QuadStream(400, 400);
    effect.SubdivideMesh(quad);
    EXPECT_EQ(quad.size(), 6u) << r;
  }
  // A stream that ends in part of a quad is refused, and leaves nothing behind for the next.
  effect.resolution = 5;
  std::vector<UIVertex> broken = QuadStream(10, 10);
  broken.push_back(broken[0]);
  EXPECT_THROW(effect.SubdivideMesh(broken), IndexOutOfRangeError);
  std::vector<UIVertex> next = QuadStream(10, 10);
  effect.SubdivideMesh(next);
  EXPECT_EQ(next.size(), 6u);
}

TEST_F(CurvedGraphicTest, MatchingAFlatParentGivesTheChildItsOwnEdges) {
  CurvedGraphicEffectVariant& parent = CurvedImage(Rect(0, 0, 200, 100));
  ui::RectTransform& rt = Box("Child", Rect(50, 25, 100, 50), &parent.gameObject());
  rt.gameObject().AddComponent<ui::Image>();
  auto& child = rt.gameObject().AddComponent<CurvedGraphicEffectVariant>();
  Frames(1);
  for (auto& handle : child.handles())
    for (Vector3& p : handle->points) p = Vector3(999, 999, 0);
  child.SetReferenceEffect(&parent);
  child.MatchReference();
  for (size_t j = 0; j < 4; ++j) {
    const float x = 100.0f * static_cast<float>(j) / 3;
    EXPECT_NEAR(Vector3::Distance(child.handles()[0]->points[j], Vector3(x, 0, 0)), 0, 1e-3f) << j;
    EXPECT_NEAR(Vector3::Distance(child.handles()[1]->points[j], Vector3(x, 50, 0)), 0, 1e-3f) << j;
  }
  child.SetReferenceEffect(nullptr);
  EXPECT_THROW(child.MatchReference(), NullReferenceError);

  const auto [x1, x2] = CurvedGraphicEffect::Solve2x2(3, 1, 1, 2, Vector3(9, 0, 3), Vector3(8, 5, 1));
  EXPECT_TRUE(x1.Equals(Vector3(2, -1, 1)));
  EXPECT_TRUE(x2.Equals(Vector3(3, 3, 0)));
}

TEST_F(CurvedGraphicTest, TheTextFormFindsItsTextAndRebuildsItOnAChange) {
  auto& text = Box("Label", Rect(0, 0, 300, 60)).gameObject().AddComponent<ui::Text>();
  text.SetText("Bend");
  text.SetFontSize(40);
  auto& effect = text.gameObject().AddComponent<CurvedTextGraphicEffect>();
  Mesh(text);
  EXPECT_EQ(effect.targetGraphic(), &text);
  const int builds = text.meshBuildCount();
  effect.handles()[0]->points[1].y -= 20;
  effect.handles()[0]->NotifyChanged();
  Frames(1);
  EXPECT_GT(text.meshBuildCount(), builds);
}

}  // namespace
