// The curved effect on sliced images: the borders are measured from the image's own mesh and laid out at the
// fraction asked for, without NaN when they meet.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/ui/image.h"
#include "support/log_guard.h"
#include "ui_graphics/curved/curved_graphic_effect_variant.h"
#include "ui_graphics/line_graphics_fixture.h"

using namespace engine;
using namespace ui_graphics;
using fallwise::testing::ExpectLog;
using fallwise::testing::LineGraphicsTest;

namespace {

class CurvedBordersTest : public LineGraphicsTest {
 protected:
  /// A sliced 100 x 100 image whose borders are `border` units on every side, bent flat with whole quads.
  CurvedGraphicEffectVariant& Sliced(float border, Rect rect = Rect(0, 0, 100, 100)) {
    engine::Image pixels(100, 100, Color32(255, 255, 255, 255));
    texture = std::make_shared<Texture2D>(pixels);
    sprite = Sprite::Create(texture, Rect(0, 0, 100, 100), {0.5f, 0.5f}, 100, {border, border, border, border});
    image = &Box("Panel", rect).gameObject().AddComponent<ui::Image>();
    image->SetSprite(sprite.get());
    image->SetType(ui::Image::Type::Sliced);
    auto& effect = image->gameObject().AddComponent<CurvedGraphicEffectVariant>();
    effect.resolution = 0;  // every quad stays whole, so the vertices are the slices' corners
    return effect;
  }
  /// The distinct x of the mesh's vertices, rounded to thousandths.
  std::set<float> Columns() {
    std::set<float> xs;
    for (const Vertex2D& v : Mesh(*image)) xs.insert(std::round(v.position.x * 1000) / 1000);
    return xs;
  }
  ui::Image* image = nullptr;
};

TEST_F(CurvedBordersTest, BordersAreMeasuredOnceAndLaidOutAtTheFractionAsked) {
  CurvedGraphicEffectVariant& effect = Sliced(30);
  EXPECT_EQ(Columns(), (std::set<float>{0, 30, 70, 100}));  // measured: laid out as they are
  EXPECT_TRUE(effect.SourceBorderFraction().Equals({0.3f, 0.3f}));
  EXPECT_TRUE(effect.borderFraction.Equals({0.3f, 0.3f}));
  EXPECT_EQ(effect.Image(), image);

  effect.borderFraction = {0.2f, 0.2f};
  image->SetVerticesDirty();
  EXPECT_EQ(Columns(), (std::set<float>{0, 20, 80, 100}));
  // Cut into cells of 15 units after the layout: the borders are halved at 10 and 90, the middle at 50.
  effect.resolution = 100.0f / 15;
  image->SetVerticesDirty();
  const std::set<float> cells = Columns();
  EXPECT_TRUE(cells.count(10) && cells.count(90) && cells.count(50));

  // A growing rect keeps the measured fractions.
  image->rectTransform().SetSizeWithCurrentAnchors(ui::RectTransform::Axis::Horizontal, 200);
  Mesh(*image);
  EXPECT_TRUE(effect.SourceBorderFraction().Equals({0.3f, 0.3f}));

  // Fractions past a half are held to it.
  effect.borderFraction = {0.9f, -1};
  image->SetVerticesDirty();
  Mesh(*image);
  EXPECT_TRUE(effect.borderFraction.Equals({0.5f, 0}));
}

TEST_F(CurvedBordersTest, BordersThatMeetOrARectWithoutSizeGiveNoNaN) {
  CurvedGraphicEffectVariant& meeting = Sliced(50);
  Mesh(*image);
  EXPECT_TRUE(meeting.SourceBorderFraction().Equals({0.5f, 0.5f}));
  meeting.borderFraction = {0.3f, 0.3f};
  meeting.resolution = 10;
  image->SetVerticesDirty();
  for (const Vertex2D& v : Mesh(*image)) ASSERT_TRUE(Mathf::IsFinite(v.position.x) && Mathf::IsFinite(v.position.y));
  EXPECT_EQ(Columns().count(50), 1u);  // where the borders met, the middle lies

  CurvedGraphicEffectVariant& empty = Sliced(30, Rect(200, 200, 0, 0));
  for (const Vertex2D& v : Mesh(*image)) ASSERT_TRUE(Mathf::IsFinite(v.position.x) && Mathf::IsFinite(v.position.y));
  EXPECT_TRUE(empty.borderFraction.Equals({-1, -1}));  // nothing to measure yet
}

TEST_F(CurvedBordersTest, AFilledImageIsBentWithAWarningEachRebuild) {
  CurvedGraphicEffectVariant& effect = Sliced(30);
  image->SetType(ui::Image::Type::Filled);
  {
    ExpectLog warning("filled image");
    Mesh(*image);
  }
  EXPECT_TRUE(effect.borderFraction.Equals({-1, -1}));
}

}  // namespace
