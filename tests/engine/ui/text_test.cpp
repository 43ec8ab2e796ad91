#include "engine/ui/text.h"

#include "engine/ui/canvas_renderer.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/ui_fixture.h"
#include "support/log_guard.h"

using namespace engine;
using namespace engine::ui;
using fallwise::testing::UITest;

namespace {

class TextTest : public UITest {
 protected:
  Text& MakeText(const std::string& s, Rect rect = Rect(0, 0, 400, 100)) {
    RectTransform& rt = Box("Text", rect);
    Text& t = rt.gameObject().AddComponent<Text>();
    t.SetFontSize(30);
    t.SetText(s);
    return t;
  }
};

TEST_F(TextTest, PreferredSizeIsRightAsSoonAsTheStringIsSetEvenWhileInactive) {
  Text& t = MakeText("Hi");
  t.gameObject().SetActive(false);
  const float shortWidth = t.preferredWidth();
  t.SetText("Hello there, world");
  EXPECT_GT(t.preferredWidth(), shortWidth * 4);
  const float oneLine = t.preferredHeight();
  t.SetText("Hello\nthere\nworld");
  EXPECT_NEAR(t.preferredHeight(), oneLine * 3, oneLine * 0.2f);
  // A fitter sizes the text to it in the first layout.
  t.gameObject().AddComponent<ContentSizeFitter>().SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  t.gameObject().SetActive(true);
  Frames(1);
  EXPECT_FLOAT_EQ(t.rectTransform().rect().width, t.preferredWidth());
}

TEST_F(TextTest, OneQuadForEveryCodePointInOrder) {
  Text& t = MakeText("a b\n<b>c</b>é");
  Frames(1);
  const auto& v = t.canvasRenderer().vertices();
  // a, space, b, line feed, the 3 + 4 markup characters, c, é: thirteen code points.
  ASSERT_EQ(v.size(), 13u * 4);
  // Quads run upper left, upper right, lower right, lower left; 'a' comes before 'b' on the line.
  EXPECT_GT(v[0].position.y, v[3].position.y);
  EXPECT_LT(v[0].position.x, v[1].position.x);
  EXPECT_LT(v[0].position.x, v[8].position.x);
  EXPECT_TRUE(v[4].position.Equals(v[6].position));  // the space is an empty quad
  // 'c' is on the second line.
  EXPECT_LT(v[7 * 4 + 0].position.y, v[0].position.y);
  EXPECT_EQ(t.cachedTextGenerator().characterCount(), 13);
}

TEST_F(TextTest, BestFitShrinksLongTextIntoItsRect) {
  Text& t = MakeText("A rather long line of text that cannot fit", Rect(0, 0, 200, 40));
  t.SetResizeTextForBestFit(true);
  t.SetResizeTextMinSize(8);
  t.SetResizeTextMaxSize(30);
  Frames(1);
  const float used = t.cachedTextGenerator().fontSizeUsedForBestFit();
  EXPECT_LT(used, 30);
  EXPECT_GE(used, 8);
}

}  // namespace
