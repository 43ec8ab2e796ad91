// The icon rich text: icons sized to the font and put where their quads are, pooled and retired images, and links
// that answer clicks on every line they cover.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_event_fixture.h"
#include "ui_graphics/rich_text/icon_rich_text.h"

using namespace engine;
using namespace ui_graphics;
using fallwise::testing::UIEventTest;

namespace {

class IconRichTextTest : public UIEventTest {
 protected:
  void SetUp() override {
    UIEventTest::SetUp();
    texture = std::make_shared<Texture2D>(engine::Image(8, 8, Color32(255, 255, 255, 255)));
    star = Sprite::Create(texture, Rect(0, 0, 8, 8), {0.5f, 0.5f}, 100, {});
    star->SetName("star");
    gem = Sprite::Create(texture, Rect(0, 0, 8, 8), {0.5f, 0.5f}, 100, {});
    gem->SetName("gem");
  }

  /// A text at the canvas's lower left, font size 20, that knows the two icons.
  IconRichText& Rich(Rect rect = Rect(0, 0, 400, 300)) {
    auto& text = Box("Rich", rect).gameObject().AddComponent<IconRichText>();
    text.SetFontSize(20);
    text.iconTable = {{":star:", star.get(), {0, 0}, {1, 1}}, {":gem:", gem.get(), {3, -2}, {1.5f, 1}}};
    return text;
  }

  /// Where the text put the quad of its `n`th icon: its lower left, on the baseline.
  static Vector2 QuadCorner(IconRichText& text, size_t n) {
    return text.cachedTextGenerator().inlineQuads().at(n).rect.position();
  }

  /// Clicks a point of the text's local space (the canvas is the screen, and the text sits at its lower left).
  void Click(Vector2 local) { Tap(local); }

  std::vector<std::string> clicked;
  void Listen(IconRichText& text) {
    text.linkClicked.AddListener({nullptr, [this](std::string name) { clicked.push_back(std::move(name)); }, 1});
  }

  std::shared_ptr<Texture2D> texture;
  std::unique_ptr<Sprite> star, gem;
};

}  // namespace

TEST_F(IconRichTextTest, IconsAreSizedToTheFontAndPlacedOnTheirQuadsAtEveryRefresh) {
  IconRichText& text = Rich();
  text.iconPositionOffset = {1, 1};
  text.SetText("A :star: and a :gem: here");
  Frames(2);
  ASSERT_EQ(text.iconImages().size(), 2u);
  ui::Image& first = *text.iconImages()[0];
  ui::Image& second = *text.iconImages()[1];
  EXPECT_EQ(first.sprite(), star.get());
  EXPECT_EQ(second.sprite(), gem.get());
  EXPECT_TRUE(first.rectTransform().rect().size() == Vector2(20, 20));
  EXPECT_TRUE(second.rectTransform().rect().size() == Vector2(30, 20));
  // The centre sits half the icon's size right of and above the quad's corner, plus both offsets.
  const Vector2 firstAt = QuadCorner(text, 0) + Vector2(10, 10) + Vector2(1, 1);
  const Vector2 secondAt = QuadCorner(text, 1) + Vector2(15, 10) + Vector2(1, 1) + Vector2(3, -2);
  EXPECT_TRUE(first.rectTransform().anchoredPosition() == firstAt)
      << first.rectTransform().anchoredPosition().ToString();
  EXPECT_TRUE(second.rectTransform().anchoredPosition() == secondAt);
  // The text's own quads for the icons draw nothing.
  const auto& drawn = text.canvasRenderer().vertices();
  const int icon = 2;  // "A " comes first
  EXPECT_TRUE(drawn[4 * icon].position == drawn[4 * icon + 2].position);

  // Refreshing again, with or without a new mesh, leaves sizes and places as they are.
  for (int i = 0; i < 3; ++i) text.SetVerticesDirty();
  EXPECT_TRUE(second.rectTransform().anchoredPosition() == secondAt);
  Frames(2);
  EXPECT_TRUE(second.rectTransform().anchoredPosition() == secondAt);
  EXPECT_TRUE(second.rectTransform().rect().size() == Vector2(30, 20));
}

TEST_F(IconRichTextTest, NamesAreReplacedInOnePassThatNeverScansAnInsertedTag) {
  IconRichText& text = Rich();
  // Both names also occur inside the tag written for an icon.
  text.iconTable = {{"quad", star.get(), {}, {1, 1}}, {"size", gem.get(), {}, {1, 1}}};
  text.SetText("quad size");
  EXPECT_EQ(text.BuildDisplayText(), "<quad name=quad size=20/> <quad name=size size=20/>");
  Frames(1);
  ASSERT_EQ(text.iconImages().size(), 2u);
  EXPECT_EQ(text.iconImages()[1]->sprite(), gem.get());
}

TEST_F(IconRichTextTest, ImagesNoLongerNeededHideAtOnceAndGoInALaterFrame) {
  IconRichText& text = Rich();
  text.SetText(":star: :gem: :star:");
  Frames(2);
  ASSERT_EQ(text.iconImages().size(), 3u);
  Ref<GameObject> second = &text.iconImages()[1]->gameObject();
  Ref<GameObject> third = &text.iconImages()[2]->gameObject();

  text.SetText(":star:");
  EXPECT_EQ(text.iconImages().size(), 1u);
  EXPECT_FALSE(second->activeSelf());
  EXPECT_FALSE(third->activeSelf());
  EXPECT_EQ(text.retiredIconObjects().size(), 2u);
  Frames(1);
  EXPECT_FALSE(second);
  EXPECT_FALSE(third);
  EXPECT_TRUE(text.retiredIconObjects().empty());

  // A single image waits for company.
  text.SetText(":star: :gem:");
  Frames(2);
  Ref<GameObject> gemImage = &text.iconImages()[1]->gameObject();
  text.SetText(":star:");
  Frames(3);
  EXPECT_TRUE(gemImage);
  EXPECT_FALSE(gemImage->activeSelf());
}

TEST_F(IconRichTextTest, AnIconOnALineThatIsCutOffIsHiddenAndTheOthersArePlaced) {
  // Room for one line of text only.
  IconRichText& text = Rich(Rect(0, 0, 200, 30));
  text.SetText(":star: first line that wraps :gem: on\n:star: the hidden line");
  Frames(2);
  ASSERT_EQ(text.iconImages().size(), 3u);
  ASSERT_EQ(text.cachedTextGenerator().inlineQuads().size(), 1u);  // only the first line's quad is shown
  EXPECT_TRUE(text.iconImages()[0]->enabled());
  EXPECT_TRUE(text.iconImages()[0]->rectTransform().anchoredPosition() == QuadCorner(text, 0) + Vector2(10, 10));
  EXPECT_FALSE(text.iconImages()[1]->enabled());
  EXPECT_FALSE(text.iconImages()[2]->enabled());
}

TEST_F(IconRichTextTest, AWrappedLinkAnswersOnBothLinesAndOnlyThere) {
  IconRichText& text = Rich(Rect(0, 0, 260, 300));
  Listen(text);
  text.SetText("Go and read <link=rules>the rules of falling and turning</link> now, or <link=more>more</link>.");
  Frames(2);
  ASSERT_EQ(text.linkRegions().size(), 2u);
  const auto& boxes = text.linkRegions()[0].hitBoxes;
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_GT(boxes[0].yMin(), boxes[1].yMax() - 1);  // the second box is on the next line down
  Click(boxes[0].center());
  Click(boxes[1].center());
  Click(text.linkRegions()[1].hitBoxes.at(0).center());
  Click(Vector2(boxes[0].xMin() - 5, boxes[0].center().y));  // "read", before the link
  EXPECT_EQ(clicked, (std::vector<std::string>{"rules", "rules", "more"}));
}

TEST_F(IconRichTextTest, LinksWorkRightAfterTheTextChanges) {
  IconRichText& text = Rich();
  Listen(text);
  text.SetText("<link=old>old</link> and <link=gone>gone</link>");
  Frames(2);
  // Changed after the frame's update (by a coroutine, say) and drawn in the same frame.
  text.SetText("just one <link=new>new link here</link>");
  ui::Canvas::ForceUpdateCanvases();
  ASSERT_EQ(text.linkRegions().size(), 1u);
  EXPECT_EQ(text.linkRegions()[0].linkName, "new");
  Click(text.linkRegions()[0].hitBoxes.at(0).center());
  EXPECT_EQ(clicked, (std::vector<std::string>{"new"}));
}

TEST_F(IconRichTextTest, IconsTakeTheColoursOfASelectableOnTheTextOnly) {
  // On a parent button, the text lets rays through to it.
  ui::RectTransform& buttonRect = Box("Button", Rect(0, 0, 300, 100));
  buttonRect.gameObject().AddComponent<ui::RawImage>();
  auto& onButton =
      Box("Caption", Rect(0, 0, 300, 100), &buttonRect.gameObject()).gameObject().AddComponent<IconRichText>();
  buttonRect.gameObject().AddComponent<ui::Button>();
  Frames(1);
  auto* group = onButton.gameObject().GetComponent<ui::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_FALSE(group->blocksRaycasts());

  // A selectable on the text's own object tints its icons while it is on.
  IconRichText& text = Rich(Rect(400, 0, 300, 100));
  auto& selectable = text.gameObject().AddComponent<ui::Button>();
  ui::ColorBlock colours = selectable.colors();
  colours.normalColor = Color::green();
  colours.highlightedColor = Color::red();
  selectable.SetColors(colours);
  text.SetColor(Color::blue());
  text.SetText(":star:");
  Frames(2);
  ui::PointerEventData data(nullptr);
  text.TintIconsHighlighted(data);
  EXPECT_EQ(text.iconImages()[0]->color(), Color::red());
  text.TintIconsNormal(data);
  EXPECT_EQ(text.iconImages()[0]->color(), Color::green());
  // Switched off: normal is the text's colour, and highlighted changes nothing.
  selectable.SetEnabled(false);
  text.TintIconsNormal(data);
  EXPECT_EQ(text.iconImages()[0]->color(), Color::blue());
  text.TintIconsHighlighted(data);
  EXPECT_EQ(text.iconImages()[0]->color(), Color::blue());
}
