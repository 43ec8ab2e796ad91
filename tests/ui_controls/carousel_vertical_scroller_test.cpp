// The drum-like list: entries sized by their distance from the centre line, only the nearest taking taps, the
// glide onto the nearest, and the up and down nudges, on real taps.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/text.h"
#include "support/log_guard.h"
#include "ui_controls/pager_fixture.h"
#include "ui_controls/scrolling/carousel_vertical_scroller.h"

using namespace engine;
using namespace ui_controls;
using fallwise::testing::ExpectLog;
using fallwise::testing::Recorder;
using fallwise::testing::UIEventTest;

namespace {

class CarouselTest : public UIEventTest {
 protected:
  /// A 400 x 600 view at (100, 400) whose centre line is at y = 700, and a panel of `count` entries 100 high,
  /// stacked upwards from the panel's foot, which stands on the line. Inactive until Wake.
  /// Its scroll rect lets the panel go anywhere: the drum's glide keeps it in place.
  CarouselVerticalScroller& Make(int count, bool withMarker = true) {
    marker = nullptr;
    ui::RawImage& view = Target("Drum", Rect(100, 400, 400, 600));
    viewObject = &view.gameObject();
    viewObject->SetActive(false);
    panel = &Box("Panel", Rect(), viewObject);
    panel->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 100.0f * count}, {0.5f, 0});
    for (int i = 0; i < count; ++i) {
      ui::RawImage& entry = Target("Floor " + std::to_string(i), Rect(), &panel->gameObject());
      entry.rectTransform().SetLayout({0.5f, 0}, {0.5f, 0}, {0, 100.0f * i}, {300, 100}, {0.5f, 0.5f});
      entry.gameObject().AddComponent<ui::Button>();
      entry.gameObject().AddComponent<ui::CanvasGroup>();
      ui::RectTransform& label = Box("Label", Rect(0, 0, 300, 100), &entry.gameObject());
      label.gameObject().AddComponent<ui::Text>().SetText("floor " + std::to_string(i));
    }
    if (withMarker) {
      marker = &Box("Centre", Rect(), viewObject);
      marker->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10}, {0.5f, 0.5f});
    }
    auto& scroll = viewObject->AddComponent<ui::ScrollRect>();
    scroll.SetContent(panel);
    scroll.horizontal = false;
    scroll.movementType = ui::ScrollRect::MovementType::Unrestricted;
    scroll.inertia = false;
    scroller = &viewObject->AddComponent<CarouselVerticalScroller>();
    scroller->centreMarker = marker;
    clicks.Listen(scroller->EntryClicked);
    return *scroller;
  }
  void Wake() {
    viewObject->SetActive(true);
    Frames(1);
  }
  GameObject& Entry(int i) const { return panel->GetChild(i).gameObject(); }
  float Scale(int i) const { return Entry(i).transform().localScale().x; }
  bool Takes(int i) const { return Entry(i).GetComponent<ui::CanvasGroup>()->interactable(); }
  float PanelY() const { return panel->anchoredPosition().y; }

  GameObject* viewObject = nullptr;
  ui::RectTransform* panel = nullptr;
  ui::RectTransform* marker = nullptr;
  CarouselVerticalScroller* scroller = nullptr;
  Recorder<int> clicks;
};

}  // namespace

TEST_F(CarouselTest, StartPutsThePanelTwoThirdsDownAndTheEntriesComeFromThePanel) {
  Make(3);
  Wake();
  EXPECT_EQ(scroller->entryCount, 3);
  EXPECT_FLOAT_EQ(scroller->startOffset, 200);
  EXPECT_FLOAT_EQ(PanelY(), -200);  // entry 2 stands on the line, so the glide keeps it there
  EXPECT_EQ(scroller->nearestIndex, 2);
  EXPECT_EQ(scroller->GetSelectedText(), "floor 2");
}

TEST_F(CarouselTest, EntriesShrinkWithTheirDistanceAndOnlyTheNearestTakesInput) {
  Make(3);
  Wake();
  panel->SetAnchoredPosition({0, -150});  // entries 1 and 2 stand 50 from the line, entry 0 150
  Frames(1);
  EXPECT_FLOAT_EQ(scroller->centreOffsets[0], 150);
  EXPECT_FLOAT_EQ(scroller->centreOffsets[1], 50);
  EXPECT_FLOAT_EQ(scroller->centreOffsets[2], -50);
  EXPECT_FLOAT_EQ(Scale(0), 0.7f);
  EXPECT_FLOAT_EQ(Scale(1), 0.8f);
  EXPECT_FLOAT_EQ(Scale(2), 0.8f);
  // A tie: both take input, and the later one counts as the nearest.
  EXPECT_FALSE(Takes(0));
  EXPECT_TRUE(Takes(1));
  EXPECT_TRUE(Takes(2));
  EXPECT_EQ(scroller->nearestIndex, 2);

  panel->SetAnchoredPosition({0, -100});
  Frames(1);
  EXPECT_FLOAT_EQ(Scale(1), 1);
  EXPECT_FLOAT_EQ(Scale(0), 0.7f);  // 100 away would be 0.667
  EXPECT_FLOAT_EQ(Scale(2), 0.7f);
  EXPECT_TRUE(Takes(1));
  EXPECT_FALSE(Takes(0));
  EXPECT_FALSE(Takes(2));
  EXPECT_EQ(scroller->GetSelectedText(), "floor 1");
}

TEST_F(CarouselTest, TheListGlidesOntoTheNearestEntryAndOnlyItReportsATap) {
  Make(5);
  Wake();
  panel->SetAnchoredPosition({0, -130});
  for (int i = 0; i < 600; ++i) Frames(1);
  EXPECT_NEAR(PanelY(), -100, 0.01f);
  EXPECT_EQ(scroller->nearestIndex, 1);
  Tap({300, 700});  // on the line: entry 1
  Tap({300, 790});  // entry 2, which takes no taps
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_EQ(std::get<0>(clicks.calls[0]), 1);
}

TEST_F(CarouselTest, TheUpAndDownButtonsNudgeByMostOfAnEntry) {
  Make(5);
  auto& up = Target("Up", Rect(600, 800, 100, 100)).gameObject();
  auto& down = Target("Down", Rect(600, 500, 100, 100)).gameObject();
  up.AddComponent<ui::Button>();
  down.AddComponent<ui::Button>();
  scroller->upButton = &up;
  scroller->downButton = &down;
  scroller->initialIndex = 2;
  Wake();
  EXPECT_FLOAT_EQ(PanelY(), -200);
  Tap({650, 850});
  EXPECT_NEAR(PanelY(), -200 - 100 / 1.2f, 0.5f);  // at once, less the glide's first steps
  for (int i = 0; i < 600; ++i) Frames(1);
  EXPECT_NEAR(PanelY(), -300, 0.01f);
  EXPECT_EQ(scroller->GetSelectedText(), "floor 3");
  Tap({650, 550});
  for (int i = 0; i < 600; ++i) Frames(1);
  EXPECT_NEAR(PanelY(), -200, 0.01f);
}

TEST_F(CarouselTest, AnInitialEntryPastTheLastSnapsToTheLast) {
  Make(5);
  scroller->initialIndex = 9;
  Wake();
  EXPECT_EQ(scroller->initialIndex, 4);
  EXPECT_FLOAT_EQ(PanelY(), -400);
  EXPECT_EQ(scroller->nearestIndex, 4);
}

TEST_F(CarouselTest, WithNoEntriesOrNoCentreItDoesNothing) {
  Make(0);
  Wake();
  Frames(5);
  EXPECT_EQ(scroller->entryCount, 0);
  EXPECT_FLOAT_EQ(PanelY(), 0);

  UIEventTest::TearDown();
  UIEventTest::SetUp();
  Make(3, false);
  {
    ExpectLog error(CarouselVerticalScroller::kNoCentreError);
    Wake();
  }
  const float y = PanelY();
  Frames(5);
  EXPECT_FLOAT_EQ(PanelY(), y);
  EXPECT_FLOAT_EQ(Scale(0), 1);
}
