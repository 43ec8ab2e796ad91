// Letter spacing and monospace layout walk the text's characters beside its mesh; the curve and the cylinder
// move every vertex by its place.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/ui/vertex_helper.h"
#include "support/log_guard.h"
#include "ui_graphics/line_graphics_fixture.h"
#include "ui_graphics/text_effects/curved_text_effect.h"
#include "ui_graphics/text_effects/cylinder_text_effect.h"
#include "ui_graphics/text_effects/glyph_stream.h"
#include "ui_graphics/text_effects/letter_spacing_effect.h"
#include "ui_graphics/text_effects/monospace_text_effect.h"

using namespace engine;
using namespace ui_graphics;
using fallwise::testing::ExpectLog;
using fallwise::testing::LineGraphicsTest;

namespace {

/// Drops the last quad of the mesh, as a text cut short would.
class DropLastQuad : public ui::BaseMeshEffect {
 public:
  void ModifyMesh(ui::VertexHelper& vh) override {
    std::vector<ui::UIVertex> stream;
    vh.GetUIVertexStream(stream);
    stream.resize(stream.size() - 6);
    vh.Clear();
    vh.AddUIVertexTriangleStream(stream);
  }
};

class TextEffectTest : public LineGraphicsTest {
 protected:
  ui::Text& MakeText(const std::string& s, TextAnchor alignment = TextAnchor::UpperLeft) {
    ui::RectTransform& rt = Box("Text", Rect(0, 0, 100, 100));
    rt.SetPivot({0.5f, 0.5f});
    auto& text = rt.gameObject().AddComponent<ui::Text>();
    text.SetFontSize(20);
    text.SetAlignment(alignment);
    text.SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    text.SetText(s);
    return text;
  }
  /// The left edge of character `g`: from the text's quads (four a character) or from a triangle stream (six).
  static float LeftOf(const std::vector<Vertex2D>& mesh, size_t g, size_t perGlyph) {
    return mesh[g * perGlyph].position.x;
  }
  /// How far each character moved between the mesh without the effect (`beforePerGlyph` vertices a character)
  /// and with it.
  std::vector<float> Shifts(ui::Text& text, ui::BaseMeshEffect& effect, size_t count, size_t beforePerGlyph = 4) {
    effect.SetEnabled(false);
    text.SetVerticesDirty();
    const std::vector<Vertex2D> before = Mesh(text);
    effect.SetEnabled(true);
    const std::vector<Vertex2D>& after = Mesh(text);
    std::vector<float> shifts;
    for (size_t g = 0; g < count; ++g) shifts.push_back(LeftOf(after, g, 6) - LeftOf(before, g, beforePerGlyph));
    return shifts;
  }
  static void ExpectShifts(const std::vector<float>& actual, const std::vector<float>& expected, const char* what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-3f) << what << " " << i;
  }
};

TEST_F(TextEffectTest, TheAlignmentFactorAndLineLengthsCountAsTheStreamDoes) {
  const float factors[] = {0, 0.5f, 1, 0, 0.5f, 1, 0, 0.5f, 1};
  for (int a = 0; a < 9; ++a) EXPECT_EQ(GlyphStream::AlignmentFactor(static_cast<TextAnchor>(a)), factors[a]) << a;
  EXPECT_EQ(GlyphStream::LineLengths("ab\n\ncé"), (std::vector<size_t>{2, 0, 2}));
}

TEST_F(TextEffectTest, LetterSpacingGrowsEachLineFromItsAlignedEnd) {
  struct Case {
    TextAnchor alignment;
    std::vector<float> shifts;
  };
  const Case cases[] = {{TextAnchor::UpperLeft, {0, 2, 4}},
                        {TextAnchor::MiddleCenter, {-2, 0, 2}},
                        {TextAnchor::LowerRight, {-4, -2, 0}}};
  for (const Case& c : cases) {
    ui::Text& text = MakeText("abc", c.alignment);
    auto& effect = text.gameObject().AddComponent<LetterSpacingEffect>();
    effect.SetSpacing(10);  // a tenth of the font size of 20
    ExpectShifts(Shifts(text, effect, 3), c.shifts, "three letters");
    text.gameObject().SetActive(false);
  }
  // Each line starts again, a line feed counting as a character and an empty line as one.
  ui::Text& lines = MakeText("ab\ncd\n\nef");
  auto& effect = lines.gameObject().AddComponent<LetterSpacingEffect>();
  effect.SetSpacing(10);
  ExpectShifts(Shifts(lines, effect, 9), {0, 2, 0, 0, 2, 0, 0, 0, 2}, "lines");
}

TEST_F(TextEffectTest, LetterSpacingLeavesAShortOrTextlessMeshAsItWas) {
  ui::Text& text = MakeText("abcd");
  text.gameObject().AddComponent<DropLastQuad>();
  auto& effect = text.gameObject().AddComponent<LetterSpacingEffect>();
  effect.SetSpacing(50);
  const std::vector<float> shifts = Shifts(text, effect, 3, 6);
  ExpectShifts(shifts, {0, 0, 0}, "cut short");

  auto& image = Box("Image", Rect(0, 0, 10, 10)).gameObject().AddComponent<ui::RawImage>();
  image.gameObject().AddComponent<LetterSpacingEffect>().SetSpacing(10);
  ExpectLog warning("needs a Text");
  EXPECT_EQ(Mesh(image).size(), 4u);
}

TEST_F(TextEffectTest, MonospaceCentresEachGlyphInACellPlacedByTheAlignment) {
  struct Case {
    TextAnchor alignment;
    float first, second;
  };
  const Case cases[] = {
      {TextAnchor::UpperLeft, -45, -35}, {TextAnchor::UpperCenter, -5, 5}, {TextAnchor::UpperRight, 35, 45}};
  for (const Case& c : cases) {
    ui::Text& text = MakeText("mi", c.alignment);
    auto& effect = text.gameObject().AddComponent<MonospaceTextEffect>();
    effect.SetSpacing(50);  // cells of 10
    const auto& mesh = Mesh(text);
    ASSERT_EQ(mesh.size(), 12u);
    EXPECT_NEAR((mesh[0].position.x + mesh[1].position.x) / 2, c.first, 1e-3f);
    EXPECT_NEAR((mesh[6].position.x + mesh[7].position.x) / 2, c.second, 1e-3f);
    // Each glyph keeps its width.
    EXPECT_GT(mesh[1].position.x - mesh[0].position.x, mesh[7].position.x - mesh[6].position.x);
    text.gameObject().SetActive(false);
  }
  // A narrow glyph takes half a cell and sits a quarter cell left of its centre.
  ui::Text& spaced = MakeText("a b");
  auto& effect = spaced.gameObject().AddComponent<MonospaceTextEffect>();
  effect.SetSpacing(50);
  effect.halfCellForNarrow = true;
  const auto& mesh = Mesh(spaced);
  EXPECT_NEAR(mesh[6].position.x, -37.5f, 1e-3f);
  EXPECT_NEAR((mesh[12].position.x + mesh[13].position.x) / 2, -30, 1e-3f);
}

TEST_F(TextEffectTest, MonospaceWithoutATextWarnsAndCannotBuild) {
  auto& image = Box("Image", Rect(0, 0, 10, 10)).gameObject().AddComponent<ui::RawImage>();
  ExpectLog warning("monospace layout needs a Text");
  ExpectLog error("null");
  image.gameObject().AddComponent<MonospaceTextEffect>();
  Frames(1);
}

TEST_F(TextEffectTest, TheCurveSpansTheRectAndLiftsByItsValue) {
  ui::RectTransform& rt = Box("Band", Rect(0, 0, 200, 50));
  rt.SetPivot({0.5f, 0.5f});
  auto& image = rt.gameObject().AddComponent<ui::RawImage>();
  auto& effect = rt.gameObject().AddComponent<CurvedTextEffect>();
  ASSERT_EQ(effect.curve().length(), 2);
  EXPECT_EQ(effect.curve().keys()[1].time, 200);
  effect.SetCurveMultiplier(3);
  const auto& mesh = Mesh(image);
  EXPECT_NEAR(mesh[0].position.y, -25, 1e-4f);       // the lower left: the curve's start, 0
  EXPECT_NEAR(mesh[3].position.y, -25 + 30, 1e-4f);  // the lower right: 10, three times over
  rt.SetSizeWithCurrentAnchors(ui::RectTransform::Axis::Horizontal, 300);
  EXPECT_EQ(effect.curve().keys()[1].time, 300);
  EXPECT_NEAR(Mesh(image)[3].position.y, 5, 1e-4f);

  // Setting the curve rebuilds; an effect without a graphic cannot be set.
  effect.SetCurve(AnimationCurve::Constant(0, 1, 4));
  EXPECT_NEAR(Mesh(image)[0].position.y, -25 + 12, 1e-4f);
  auto& bare = Box("Bare", Rect(0, 0, 10, 10)).gameObject().AddComponent<CurvedTextEffect>();
  EXPECT_THROW(bare.SetCurveMultiplier(2), NullReferenceError);
}

TEST_F(TextEffectTest, TheCylinderTakesXAsAnArcAndAZeroRadiusLeavesTheMeshFlat) {
  auto& image = Box("Strip", Rect(0, 0, 157.08f, 10)).gameObject().AddComponent<ui::RawImage>();
  auto& effect = image.gameObject().AddComponent<CylinderTextEffect>();
  const auto& flat = Mesh(image);
  EXPECT_EQ(flat[3].position, Vector3(157.08f, 0, 0));
  effect.radius = 100;
  image.SetVerticesDirty();
  const auto& round = Mesh(image);
  EXPECT_NEAR(round[0].position.z, -100, 1e-3f);
  EXPECT_NEAR(round[3].position.x, 100, 1e-3f);  // a quarter turn round
  EXPECT_NEAR(round[3].position.z, 0, 1e-3f);
  EXPECT_EQ(round[3].position.y, 0);
  effect.radius = Mathf::Infinity;
  image.SetVerticesDirty();
  EXPECT_EQ(Mesh(image)[3].position, Vector3(157.08f, 0, 0));
}

}  // namespace
