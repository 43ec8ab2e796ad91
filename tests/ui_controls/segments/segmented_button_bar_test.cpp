// The segmented bar on real buttons: how it lays its segments and separators out, trims their sprites, and which
// clicks select, deselect or do nothing.
#include <gtest/gtest.h>

#include <memory>

#include "engine/graphics/texture.h"
#include "engine/ui/canvas_renderer.h"
#include "support/log_guard.h"
#include "ui_controls/segments/segment_button.h"
#include "ui_controls/segments/segmented_button_bar.h"
#include "ui_controls/widget_fixture.h"

using namespace engine;
using namespace ui_controls;
using fallwise::testing::ExpectLog;
using fallwise::testing::WidgetTest;

namespace {

// Runs a segmented bar over real buttons and reads back the rects, sprites, tints and label
// colours it gives them. Tests build the bar asleep with `MakeBar`, change what must stand before
// its first layout, then call `Wake`; only after that does `Centre` give a point worth clicking.
// Selections reach the shared `journal` as "selected N", so the checks cover the order and number
// of reports as well as the final index. An index of -1 stands for no selection throughout.
const Color kNormal{0.2f, 0.3f, 0.4f, 1};
const Color kSelected{1, 0.5f, 0, 1};
const Color kLabel{0.9f, 0.9f, 0.1f, 1};

class SegmentedBarTest : public WidgetTest {
 protected:
  /// A 300 x 100 bar at (100, 500) with `count` buttons, inactive until `Wake`.
  SegmentedButtonBar& MakeBar(int count) {
    barObject = &Box("Bar", Rect(100, 500, 300, 100)).gameObject();
    // Kept off so that a test can still swap sprites or expect an error before the bar first runs.
    barObject->SetActive(false);
    SegmentedButtonBar& bar = barObject->AddComponent<SegmentedButtonBar>();
    bar.SelectedColor = kSelected;
    for (int i = 0; i < count; ++i) {
      ui::Button& button = MakeButton("S" + std::to_string(i), Rect(0, 0, 50, 50), barObject);
      ui::ColorBlock colors;
      // The four states share one colour and the fade takes no time, so a tint read straight after
      // a click depends on selection alone, not on where the pointer is.
      colors.normalColor = kNormal;
      colors.highlightedColor = kNormal;
      colors.pressedColor = kNormal;
      colors.selectedColor = kNormal;
      colors.fadeDuration = 0;
      button.SetColors(colors);
      // The flag takes in inactive objects, which is needed because the bar is still off here.
      button.GetComponentInChildren<ui::Text>(true)->SetColor(kLabel);
      buttons.push_back(&button);
    }
    // Registered before any listener a test adds, so "selected N" comes first in the journal for
    // each change.
    Log<int>(bar.SegmentSelected, "selected");
    return bar;
  }
  void Wake() {
    barObject->SetActive(true);
    Frames(1);
  }
  ui::RectTransform& RectOf(int i) const { return *buttons[i]->GetComponent<ui::RectTransform>(); }
  /// The tint the button's image shows.
  Color Tint(int i) const { return buttons[i]->targetGraphic()->canvasRenderer().GetColor(); }
  Color Label(int i) const { return buttons[i]->GetComponentInChildren<ui::Text>()->color(); }
  /// The centre of segment i on the screen.
  Vector2 Centre(int i) const {
    // Corner 0 is the bottom left. Segment 0 of a three-piece bar starts at (100, 500) and is 100
    // x 100, so its centre is (150, 550). This holds while a canvas unit is one screen pixel.
    const Rect r = RectOf(i).rect();
    auto corners = RectOf(i).GetWorldCorners();
    return {corners[0].x + r.width / 2, corners[0].y + r.height / 2};
  }

  GameObject* barObject = nullptr;
  std::vector<ui::Button*> buttons;
};

TEST_F(SegmentedBarTest, SegmentsShareTheWidthAndSeparatorsSitBetweenThem) {
  SegmentedButtonBar& bar = MakeBar(3);
  Wake();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(RectOf(i).rect().width, 100) << i;
    EXPECT_EQ(RectOf(i).rect().height, 100) << i;
    EXPECT_EQ(RectOf(i).offsetMin().x, 100.0f * i) << i;
    EXPECT_EQ(buttons[i]->GetComponent<SegmentButton>()->Index, i);
  }
  EXPECT_TRUE(buttons[0]->GetComponent<SegmentButton>()->IsFirst());
  EXPECT_TRUE(buttons[2]->GetComponent<SegmentButton>()->IsLast());

  // Each separator's width comes off every piece: 300 / 3 - 10 * 2.
  ui::Image& line = Target("Line", Rect(0, 0, 10, 40)).gameObject().AddComponent<ui::Image>();
  // The template is switched off, yet the separators made from it must show, as the check on
  // `activeInHierarchy` below demands.
  line.gameObject().SetActive(false);
  bar.SetSeparator(&line);
  EXPECT_EQ(bar.SeparatorWidth(), 10);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(RectOf(i).rect().width, 80) << i;
    // A segment and its separator together take 80 + 10, so the segments start at 0, 90 and 180.
    EXPECT_EQ(RectOf(i).offsetMin().x, 90.0f * i) << i;
  }
  const int children = barObject->transform().childCount();
  for (int i : {1, 2}) {
    Transform* separator = barObject->transform().Find("Separator " + std::to_string(i));
    ASSERT_NE(separator, nullptr);
    EXPECT_TRUE(separator->gameObject().activeInHierarchy());
    auto* rect = separator->gameObject().GetComponent<ui::RectTransform>();
    // Each separator starts where the segment before it ends: 0 + 80 and 90 + 80. It takes the
    // bar's height of 100, not the template's 40.
    EXPECT_EQ(rect->offsetMin().x, i == 1 ? 80 : 170);
    EXPECT_EQ(rect->rect().size(), Vector2(10, 100));
  }
  bar.LayoutSegments();  // the separators are found again, not made again
  EXPECT_EQ(barObject->transform().childCount(), children);
}

TEST_F(SegmentedBarTest, OnlyTheFirstAndLastSegmentsKeepTheirOuterEndCaps) {
  MakeBar(3);
  auto texture = std::make_shared<Texture2D>(64, 32);
  // The border runs left, bottom, right, top, so the caps are 12 wide at the left and right.
  std::unique_ptr<Sprite> rounded = Sprite::Create(texture, Rect(0, 0, 64, 32), {0.5f, 0.5f}, 100, {12, 4, 12, 4});
  for (ui::Button* b : buttons) b->image()->SetSprite(rounded.get());
  Wake();
  const Sprite* first = buttons[0]->image()->sprite();
  const Sprite* middle = buttons[1]->image()->sprite();
  const Sprite* last = buttons[2]->image()->sprite();
  // Losing one cap leaves 64 - 12 = 52 of the width; the middle piece loses both and keeps 40,
  // starting at x = 12. The border on a cut side drops to 0, while the top and bottom stay at 4.
  EXPECT_EQ(first->rect(), Rect(0, 0, 52, 32));
  EXPECT_EQ(first->border(), Vector4(12, 4, 0, 4));
  EXPECT_EQ(middle->rect(), Rect(12, 0, 40, 32));
  EXPECT_EQ(middle->border(), Vector4(0, 4, 0, 4));
  EXPECT_EQ(last->rect(), Rect(12, 0, 52, 32));
  EXPECT_EQ(last->border(), Vector4(0, 4, 12, 4));
  EXPECT_EQ(last->texture(), texture);
}

TEST_F(SegmentedBarTest, ClickingSelectsOnceAndTheSelectedLookOutlastsThePointer) {
  SegmentedButtonBar& bar = MakeBar(3);
  Wake();
  EXPECT_EQ(bar.SelectedIndex(), -1);
  Tap(Centre(0));
  EXPECT_EQ(bar.SelectedIndex(), 0);
  EXPECT_EQ(Tint(0), kSelected);
  // The label takes the button's normal colour while selected, so it contrasts with the tint.
  EXPECT_EQ(Label(0), kNormal);

  // The previous segment is back to its own look by the time the new index is told.
  bar.SegmentSelected.AddListener(Action<int>(
      nullptr, [&](int) { journal.push_back(Tint(0) == kNormal && Label(0) == kLabel ? "old plain" : "old lit"); }, 1));
  Tap(Centre(2));
  // There is one "old plain" because its listener was added after the first tap.
  EXPECT_EQ(journal, (std::vector<std::string>{"selected 0", "selected 2", "old plain"}));
  EXPECT_EQ(Tint(2), kSelected);
  // Hovering away and back leaves it selected-looking.
  Move(Centre(1));
  Move({900, 900});
  EXPECT_EQ(Tint(2), kSelected);

  // The selected one again: nothing, unless switching off is allowed.
  journal.clear();
  Tap(Centre(2));
  EXPECT_TRUE(journal.empty());
  bar.AllowSwitchOff = true;
  Tap(Centre(2));
  // The extra listener looks at segment 0, which has been plain since the second selection, so it
  // says "old plain" here too.
  EXPECT_EQ(journal, (std::vector<std::string>{"selected -1", "old plain"}));
  EXPECT_EQ(bar.SelectedIndex(), -1);
  EXPECT_EQ(Tint(2), kNormal);
}

TEST_F(SegmentedBarTest, IndicesAreClampedAndOnlyTheLeftButtonAndSubmitSelect) {
  SegmentedButtonBar& bar = MakeBar(3);
  Wake();
  // Too high an index lands on the last segment, 2, while a negative one clears the selection
  // instead of choosing segment 0.
  bar.SetSelectedIndex(10);
  EXPECT_EQ(bar.SelectedIndex(), 2);
  bar.SetSelectedIndex(-5);
  EXPECT_EQ(bar.SelectedIndex(), -1);
  EXPECT_EQ(journal, (std::vector<std::string>{"selected 2", "selected -1"}));
  RightClick(Centre(1));
  EXPECT_EQ(bar.SelectedIndex(), -1);
  Submit(buttons[1]->gameObject());
  EXPECT_EQ(bar.SelectedIndex(), 1);
  // A selected segment that can no longer be used gives the selection up when asked again.
  buttons[1]->SetInteractable(false);
  buttons[1]->GetComponent<SegmentButton>()->SelectSegment(true);
  EXPECT_EQ(bar.SelectedIndex(), -1);
}

TEST_F(SegmentedBarTest, OneSegmentIsNotABar) {
  MakeBar(1);
  // Set up before `Wake`, since the bar reports the lack of segments once it becomes active.
  ExpectLog error(SegmentedButtonBar::kTooFewSegmentsError);
  Wake();
}

}  // namespace
