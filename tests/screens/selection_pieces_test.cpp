// The selection's small pieces on scenes of their own: the scroll mapper, the page dots, the theme colours, the
// level button's label and picture, and the level's info panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/assets/theme_asset_group.h"
#include "foundation/events/game_event_bus.h"
#include "screens/gameplay/level_info_panel.h"
#include "screens/pages/level_card_view.h"
#include "screens/selection/page_indicator_dots.h"
#include "screens/selection/rect_viewport_mapper.h"
#include "screens/selection/theme_color_applier.h"
#include "selection_fixture.h"
#include "ui_controls/pages/horizontal_page_snap.h"

namespace screens::testing {
namespace {

using engine::Color;

// The tests tell pictures apart by comparing sprite pointers, so these two keys have to load two
// different sprites.
constexpr const char* kStar = "screens/selection/star";
constexpr const char* kMark = "screens/selection/reward";

// Moves one target through the content and compares the vertical position the mapper gives with
// values worked out by hand, where 0 is the content's bottom and 1 its top.
TEST_F(SelectionTest, TheViewportMapperBringsATargetIntoView) {
  // A content 2000 high in a view 500 high; targets 100 high at several heights about the content's centre.
  LoadSceneText(R"({"objects": [{"name": "Canvas", "rect": {}, "components": {"Canvas": {}}, "children": [
    {"name": "Scroll", "rect": {"sizeDelta": [400, 500]},
     "components": {"ScrollRect": {"content": "Content", "viewport": ".", "horizontal": false, "vertical": true},
                    "RectViewportMapper": {"viewport": "."}},
     "children": [{"name": "Content", "rect": {"sizeDelta": [400, 2000]},
                   "children": [{"name": "Target", "rect": {"sizeDelta": [100, 100]}}]}]}]}]})");
  const RectViewportMapper& mapper = *Object("Canvas/Scroll").GetComponent<RectViewportMapper>();
  auto& target = *Object("Canvas/Scroll/Content/Target").GetComponent<engine::ui::RectTransform>();
  struct Case {
    float y;       ///< the target's centre, from the content's centre
    // For y = 0, p = 950 / 1750 = 0.542857, and (1 - p) r = 0.457143 * 0.125 = 0.057143, which
    // leaves 0.485714. For y = -950, p is 0 and the result -0.125 is clamped to 0.
    float mapped;  ///< p - (1 - p) r, clamped, with p = (y + 1000 - 50) / 1750 and r = 250 / 2000
  };
  // At 950 and -950 the target, 100 high, just touches the content's top or bottom edge. At 3000
  // and -3000 it lies wholly outside the content, and the result must still stay within 0 and 1.
  for (const Case& c : {Case{0, 0.485714f}, Case{500, 0.807143f}, Case{-400, 0.228571f}, Case{950, 1}, Case{-950, 0},
                        Case{3000, 1}, Case{-3000, 0}}) {
    target.SetAnchoredPosition({0, c.y});
    EXPECT_NEAR(mapper.GetNormalizedPosition(target).y, c.mapped, 1e-5f) << c.y;
  }
  // The content scrolled away changes nothing: the place is taken within the content.
  Object("Canvas/Scroll").GetComponent<engine::ui::ScrollRect>()->SetNormalizedPosition({0, 0.2f});
  // The loop left the target at -3000, so it goes back to the centre, where the first case gives
  // the value to compare with.
  target.SetAnchoredPosition({0, 0});
  EXPECT_NEAR(mapper.GetNormalizedPosition(target).y, 0.485714f, 1e-5f);
}

// Builds a pager with a chosen number of pages and reads the dots back as a list of small numbers,
// so that a test can compare the whole row at once.
class DotsTest : public SelectionTest {
 protected:
  /// A pager of `pages` pages and its dots.
  void Open(int pages) {
    // The comma goes before each page but the first, so the list stays valid JSON for one page and
    // is simply empty for none.
    std::string children;
    for (int i = 0; i < pages; ++i)
      children +=
          std::string(i ? "," : "") + R"({"name": "P)" + std::to_string(i) + R"(", "rect": {"sizeDelta": [600, 200]}})";
    // The dot's template sits under an inactive object outside "Dots", so it is not itself counted
    // among the children of "Dots". Its image has no sprite, which is why a new dot reads as -1
    // until it is given one.
    LoadSceneText(std::string(R"({"objects": [{"name": "Canvas", "rect": {}, "components": {"Canvas": {}}, "children": [
      {"name": "Pager", "rect": {"sizeDelta": [600, 200]},
       "components": {"ScrollRect": {"content": "Pages", "viewport": ".", "horizontal": true, "vertical": false},
                      "HorizontalPageSnap": {}},
       "children": [{"name": "Pages", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 0.5]},
                     "children": [)") +
                  children + R"(]}]},
      {"name": "Templates", "active": false, "children": [{"name": "Dot", "rect": {"sizeDelta": [20, 20]},
                                                          "components": {"Image": {}}}]},
      {"name": "Dots", "rect": {},
       "components": {"PageIndicatorDots": {"pagerTransform": "/Canvas/Pager", "dotPrefab": "/Canvas/Templates/Dot",
                                            "dotSprites": [")" +
                  kStar + R"(", ")" + kMark + R"("]}}}]}]})");
    // Both references are taken again on each call, because a test may open a second scene and
    // must not go on using the pieces of the first.
    dots = Object("Canvas/Dots").GetComponent<PageIndicatorDots>();
    pager = Object("Canvas/Pager").GetComponent<ui_controls::HorizontalPageSnap>();
  }
  /// Which sprite each dot shows: 0 the normal one, 1 the current page's, -1 none yet.
  std::vector<int> Shown() const {
    std::vector<int> out;
    for (const auto& dot : dots->Dots()) {
      const engine::Sprite* s = dot->GetComponent<engine::ui::Image>()->sprite();
      // The check for no sprite comes first. After it, whatever is not the second dot sprite
      // counts as the normal one.
      out.push_back(!s ? -1 : s == dots->dotSprites[1].Get() ? 1 : 0);
    }
    return out;
  }
  engine::Ref<PageIndicatorDots> dots;
  engine::Ref<ui_controls::HorizontalPageSnap> pager;
};

TEST_F(DotsTest, OneDotAPageAndTheHighlightMovesWithThePage) {
  Open(3);
  dots->Rebuild();
  // A rebuild gives a sprite to the current page's dot alone; the others keep the template's empty
  // image.
  EXPECT_EQ(Shown(), (std::vector<int>{1, -1, -1}));
  EXPECT_EQ(Object("Canvas/Dots").transform().childCount(), 3);
  dots->Highlight(-1, -1);  // on the first page only the dot after it is reset
  EXPECT_EQ(Shown(), (std::vector<int>{1, 0, -1}));
  // Jumps from page 0 to page 2, past the neighbour, to show what a call with -1, -1 leaves
  // untouched.
  pager->SetCurrentPage(2);
  dots->Highlight(-1, -1);  // on the last page only the dot before it
  // Dot 0 keeps its old highlight, since it is two places from the current page and only dot 1 is
  // reset.
  EXPECT_EQ(Shown(), (std::vector<int>{1, 0, 1}));
  // With explicit numbers the first dot loses the highlight and the second gains it, whatever page
  // the pager is on: dot 2 goes back to normal and dot 0 is current.
  dots->Highlight(2, 0);
  EXPECT_EQ(Shown(), (std::vector<int>{1, 0, 0}));
  dots->Highlight(0, 7);  // no dot 7: the other dot still changes
  EXPECT_EQ(Shown(), (std::vector<int>{0, 0, 0}));
  // A rebuild starts again from the current page, with the old dots gone.
  dots->Rebuild();
  // The children are counted after a frame has passed, so that old dots removed at the end of the
  // frame are no longer among them.
  Frames(1);
  EXPECT_EQ(Object("Canvas/Dots").transform().childCount(), 3);
  // The pager is still on page 2, so the new third dot is highlighted, and the first two are fresh
  // dots without a sprite.
  EXPECT_EQ(Shown(), (std::vector<int>{-1, -1, 1}));
}

// Covers the ends of the range: one page, where the dot has no neighbours, and none, where there
// is no dot to change.
TEST_F(DotsTest, ASinglePageKeepsItsDotAndNoPagesMakeNoDots) {
  Open(1);
  dots->Rebuild();
  EXPECT_EQ(Shown(), (std::vector<int>{1}));
  dots->Highlight(-1, -1);
  // The same dot is named as old and new, so it must end up highlighted and not reset. The next
  // call names an old dot that does not exist, and dot 0 must still be highlighted.
  dots->Highlight(0, 0);
  dots->Highlight(1, 0);
  EXPECT_EQ(Shown(), (std::vector<int>{1}));

  Open(0);
  dots->Rebuild();
  dots->Highlight(-1, -1);
  EXPECT_TRUE(dots->Dots().empty());
}

// Holds a themed image with children of several kinds, and flips the view through the game's flag
// and the event bus. The game has to be booted before a test reads or sets the flag.
class ColoursTest : public SelectionTest {
 protected:
  void Open() {
    LoadSceneText(R"({"objects": [{"name": "Bus", "components": {"GameEventBus": {}}},
      {"name": "Canvas", "rect": {}, "components": {"Canvas": {}}, "children": [
      {"name": "Themed", "rect": {}, "components": {"Image": {"color": [0.2, 0.4, 0.6, 0.5]}, "ThemeColorApplier": {}},
       "children": [{"name": "Child", "rect": {}, "components": {"Image": {"color": [1, 0, 0, 1]}},
                     "children": [{"name": "Grandchild", "rect": {}, "components": {"Image": {"color": [0, 1, 0, 1]}}}]},
                    {"name": "Label", "rect": {}, "components": {"Text": {"color": [0.1, 0.2, 0.3, 0.5]}}},
                    {"name": "Empty", "rect": {}}]}]}]})");
    // Gives the applier a frame to start before the colours are read.
    Frames(1);
  }
  static Color ImageColour(std::string_view path) { return Object(path).GetComponent<engine::ui::Image>()->color(); }
  static void Toggle() {
    // The flag changes before the event is sent, so a listener that reads it during the event
    // already finds the new view.
    Game().worldVariant = !Game().worldVariant;
    foundation::GameEventBus::TriggerEvent(foundation::GameEvent::VariantToggled);
  }
  // The label is left out because its alpha starts at 0.5 but is 1 after a flip, so no single
  // colour would fit both before and after.
  static void ExpectPlain() {
    EXPECT_EQ(ImageColour("Canvas/Themed"), Color(0.2f, 0.4f, 0.6f, 0.5f));
    EXPECT_EQ(ImageColour("Canvas/Themed/Child"), Color(1, 0, 0, 1));
  }
  // Each of red, green and blue becomes one minus itself, so 0.2, 0.4, 0.6 turns into 0.8, 0.6,
  // 0.4. An image keeps its alpha of 0.5, while the text's goes from 0.5 to 1.
  static void ExpectInverted() {
    EXPECT_EQ(ImageColour("Canvas/Themed"), Color(0.8f, 0.6f, 0.4f, 0.5f));
    EXPECT_EQ(ImageColour("Canvas/Themed/Child"), Color(0, 1, 1, 1));
    EXPECT_EQ(Object("Canvas/Themed/Label").GetComponent<engine::ui::Text>()->color(), Color(0.9f, 0.8f, 0.7f, 1));
  }
};

TEST_F(ColoursTest, TheViewInvertsTheObjectAndItsChildrenAndTwoFlipsBringThemBack) {
  BootGame();
  Open();
  ExpectPlain();
  Toggle();
  ExpectInverted();
  EXPECT_EQ(ImageColour("Canvas/Themed/Child/Grandchild"), Color(0, 1, 0, 1)) << "grandchildren are left alone";
  Toggle();
  ExpectPlain();
  EXPECT_EQ(Object("Canvas/Themed/Label").GetComponent<engine::ui::Text>()->color(), Color(0.1f, 0.2f, 0.3f, 1))
      << "a text keeps only a full alpha";
}

TEST_F(ColoursTest, AHiddenPieceCatchesUpWhenShownAndFollowsTheViewAgain) {
  BootGame();
  Open();
  Toggle();
  ExpectInverted();
  Object("Canvas/Themed").SetActive(false);
  Toggle();  // unheard while hidden
  Object("Canvas/Themed").SetActive(true);
  // The colours were inverted when the piece was hidden, so finding them plain shows that it
  // compared itself with the flag on being shown.
  ExpectPlain();
  // Two more flips show that the piece hears the event again, in both directions.
  Toggle();
  ExpectInverted();
  Toggle();
  ExpectPlain();
}

TEST_F(ColoursTest, APieceMadeInTheExtraViewIsInvertedFromItsFirstFrame) {
  BootGame();
  // Set before the scene is loaded and without sending the event, so the inversion can come only
  // from the flag.
  Game().worldVariant = true;
  Open();
  ExpectInverted();
  // The flag belongs to the game and not to this scene, so it is put back by hand.
  Game().worldVariant = false;
}

TEST_F(SelectionTest, ALevelButtonNamesItsWorldAndLevelAndShowsTheCompletedPicture) {
  BootGame();
  Finish(2, 3, 3);
  LoadSceneText(R"({"objects": [{"name": "Canvas", "rect": {}, "components": {"Canvas": {}}, "children": [
    {"name": "Card", "rect": {"sizeDelta": [200, 200]}, "components": {"LevelCardView": {}},
     "children": [{"name": "Picture", "rect": {}, "components": {"Image": {}}},
                  {"name": "Title", "rect": {}, "components": {"Text": {}}}]}]}]})");
  LevelCardView& card = *Object("Canvas/Card").GetComponent<LevelCardView>();
  foundation::ThemeAssetGroup sprites;
  sprites.singleAsset = engine::Resources::Load<engine::Sprite>(kStar);
  sprites.assetList = {engine::Resources::Load<engine::Sprite>(kStar), engine::Resources::Load<engine::Sprite>(kMark)};
  // If a load failed, null could be compared with null below and the picture checks would pass
  // without proving anything.
  ASSERT_TRUE(sprites.singleAsset && sprites.assetList[1]);
  struct Case {
    int world, level, spriteIndex;
    bool unlocked;
    std::string label;
    engine::Sprite* picture;
  };
  // Labels count levels from one, so level 3 of world 2 reads "2-4", and world 0 goes by a word in
  // place of its number. The second row has the same sprite index as the first but is not
  // finished, so the index alone does not bring the listed picture. A world entry shows its star
  // whether locked or not, ahead of the "?" of a locked level.
  const Case cases[] = {
      {2, 3, 1, true, "2-4", sprites.assetList[1].Get()},  // done: its own picture from the list
      {2, 4, 1, true, "2-5", sprites.singleAsset.Get()},   // not done: the default picture
      {0, 2, 1, true, "Tutorial-3", sprites.singleAsset.Get()},
      {1, 0, 0, false, "?", sprites.singleAsset.Get()},
      {1, foundation::LevelKey::kWorldEntry, 0, false, "\u2605", sprites.singleAsset.Get()},
      {1, foundation::LevelKey::kWorldEntry, 0, true, "\u2605", sprites.singleAsset.Get()},
  };
  // One card serves all rows, so each setup must also replace what the row before left. The second
  // row, for instance, has to take away the finished level's picture.
  for (const Case& c : cases) {
    foundation::LevelDefinition level;
    level.levelId = c.level;
    level.spriteIndex = c.spriteIndex;
    card.Setup(c.world, level, sprites, c.unlocked);
    EXPECT_EQ(card.levelLabel->text(), c.label) << c.world << "-" << c.level;
    EXPECT_EQ(card.levelImage->sprite(), c.picture) << c.world << "-" << c.level;
  }
}

class InfoPanelTest : public SelectionTest {
 protected:
  /// The panel over a "Pause" panel it hides, its description `lines` lines long in a view 300 high.
  void Open(int lines) {
    std::string text;
    // The line break is written as a backslash and an n, because the text lands inside a JSON
    // string, where a raw line break is not allowed.
    for (int i = 0; i < lines; ++i) text += std::string(i ? "\\n" : "") + "line " + std::to_string(i);
    LoadSceneText(R"({"objects": [{"name": "EventSystem", "components": {"EventSystem": {}}},
      {"name": "Canvas", "rect": {}, "components": {"Canvas": {}}, "children": [
      {"name": "Pause", "active": false, "rect": {}},
      {"name": "Info", "rect": {"sizeDelta": [800, 1000]},
       "components": {"LevelInfoPanel": {"revealOnClose": "/Canvas/Pause", "descriptionText": "Card/View/Text",
                                         "backButton": "Card/Close"}},
       "children": [{"name": "Card", "rect": {"sizeDelta": [800, 1000]}, "children": [
         {"name": "Picture", "rect": {"sizeDelta": [300, 300]}, "components": {"Image": {}}},
         {"name": "View", "rect": {"sizeDelta": [600, 300], "pivot": [0.5, 1]},
          "components": {"ScrollRect": {"content": "Text", "viewport": ".", "horizontal": false, "vertical": true}},
          "children": [{"name": "Text", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1]},
                        "components": {"Text": {"text": ")" +
                  text + R"(", "fontSize": 40},
                                       "ContentSizeFitter": {"verticalFit": 2}}}]},
         {"name": "ScrollHint", "active": false, "rect": {"sizeDelta": [60, 40]}, "components": {"Image": {}}},
         {"name": "Close", "rect": {"sizeDelta": [120, 120]},
          "components": {"Image": {}, "Button": {"onClick": [{"target": "/Canvas/Info", "method": "Close"}]}}}]}]}]}]})");
    // Lets the fitter size the text and the panel settle its hint before a test looks at them.
    Frames(2);
  }
  // Reads the hint's own switch and not whether it can be seen, so hiding the panel around it does
  // not by itself make this false.
  static bool HintShown() { return Object("Canvas/Info/Card/ScrollHint").activeSelf(); }
};

TEST_F(InfoPanelTest, TheHintShowsWhileTheTextGoesOnBelowTheView) {
  Open(20);
  // The test means something only if the text is taller than the view's 300. The text's anchors
  // meet vertically, so its size delta is its full height.
  ASSERT_GT(Object("Canvas/Info/Card/View/Text").GetComponent<engine::ui::RectTransform>()->sizeDelta().y, 300);
  EXPECT_TRUE(HintShown());
  // Vertical positions run from 1 at the top to 0 at the bottom, so this scrolls to the last line.
  Object("Canvas/Info/Card/View").GetComponent<engine::ui::ScrollRect>()->SetVerticalNormalizedPosition(0);
  Frames(1);
  EXPECT_FALSE(HintShown()) << "scrolled to its end";
  Object("Canvas/Info/Card/View").GetComponent<engine::ui::ScrollRect>()->SetVerticalNormalizedPosition(1);
  Frames(1);
  EXPECT_TRUE(HintShown());

  // Two lines at font size 40 fit easily in the 300 of the view, so nothing is left below it.
  Open(2);
  EXPECT_FALSE(HintShown()) << "a text that fits needs no hint";
}

TEST_F(InfoPanelTest, TheBackKeyOnAndroidClosesThePanelAndShowsWhatItCovered) {
  Open(20);
  // Pressed first on the platform the fixture starts with, where the key must do nothing, so that
  // the same press after the switch shows the platform makes the difference.
  PressBackKey();
  EXPECT_TRUE(Object("Canvas/Info").activeSelf()) << "not on this platform";
  engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  PressBackKey();
  EXPECT_FALSE(Object("Canvas/Info").activeSelf());
  // The pause panel starts inactive in the scene, so only the closing can have shown it.
  EXPECT_TRUE(Object("Canvas/Pause").activeSelf());
  // The text is long and was never scrolled, so the hint was on while the panel was open, and
  // closing must switch it off.
  EXPECT_FALSE(HintShown());
}

}  // namespace
}  // namespace screens::testing
