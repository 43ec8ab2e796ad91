// Box selection with the mouse over UI items, the alpha hit test, and the small rectangle and component helpers.
#include <gtest/gtest.h>

#include "engine/graphics/texture.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_event_fixture.h"
#include "support/log_guard.h"
#include "ui_controls/helpers/component_tools.h"
#include "ui_controls/helpers/rect_transform_space_helper.h"
#include "ui_controls/selection/alpha_hit_test_filter.h"
#include "ui_controls/selection/box_selection_tool.h"

using namespace engine;
using namespace ui_controls;
using fallwise::testing::ExpectLog;
using fallwise::testing::UIEventTest;

namespace {

// Stores the two flags the tool writes and hands over its transform, so a test reads back just
// what the tool did.
class Tile final : public Behaviour, public BoxSelectableItem {
 public:
  bool isSelected() const override { return selected; }
  void SetIsSelected(bool s) override { selected = s; }
  bool isPending() const override { return pending; }
  void SetIsPending(bool p) override { pending = p; }
  // The qualified name is needed: a plain transform() would call this same override and recurse
  // without end.
  Transform& transform() const override { return Behaviour::transform(); }
  bool selected = false, pending = false;
};

class BoxSelectionTest : public UIEventTest {
 protected:
  void SetUp() override {
    UIEventTest::SetUp();
    tool = &canvasObject->AddComponent<BoxSelectionTool>();
    // Tiles of 100 x 100 with their centres at (150, 150), (350, 150) and (550, 150).
    for (int i = 0; i < 3; ++i) {
      ui::RawImage& t = Target("Tile " + std::to_string(i), Rect());
      // With both anchors in the parent's corner and the pivot in the middle, the position is the
      // tile's centre: tile i covers x from 100 + 200 * i to 200 + 200 * i, and y from 100 to 200.
      // A press at y = 50 therefore lands on no tile.
      static_cast<ui::RectTransform&>(t.transform())
          .SetLayout({0, 0}, {0, 0}, {150.0f + 200 * i, 150}, {100, 100}, {0.5f, 0.5f});
      tiles.push_back(&t.gameObject().AddComponent<Tile>());
    }
    tool->selectionChanged.AddListener(Action<std::vector<BoxSelectableItem*>>(
        nullptr, [this](std::vector<BoxSelectableItem*> s) { reported = s.size(); }, 1));
    Frames(1);
  }
  // Shift goes down before the press and up after the release, so it is held for the whole
  // gesture. The closing frame runs with the key up again, ready for a drag without shift.
  void Drag(Vector2 from, Vector2 to, bool shift = false) {
    if (shift) InputBackend::KeyDown(KeyCode::LeftShift);
    Down(from);
    Move(to);
    Up(to);
    if (shift) InputBackend::KeyUp(KeyCode::LeftShift);
    Frames(1);
  }
  std::vector<bool> Selected() const {
    std::vector<bool> out;
    for (Tile* t : tiles) out.push_back(t->selected);
    return out;
  }
  // In this fixture Box means the rectangle the tool draws, and hides the helper of the same name
  // that the filter tests below call to make objects.
  ui::RectTransform& Box() const { return *tool->boxRect; }

  BoxSelectionTool* tool = nullptr;
  std::vector<Tile*> tiles;
  // Starts at a count that three tiles cannot give, so a selectionChanged that was not raised
  // shows up as 99 rather than passing for an empty selection.
  size_t reported = 99;
};

// Pressed at (100, 100) and dragged to (40, 160), the box takes the smaller coordinate of each
// axis, (40, 100), as its position and the distances, 60 by 60, as its size. It is shown while the
// press lasts and hidden on release.
TEST_F(BoxSelectionTest, TheBoxSpansFromThePressToThePointerWhicheverWayItGoes) {
  Down({100, 100});
  Move({40, 160});
  EXPECT_TRUE(Box().gameObject().activeSelf());
  EXPECT_EQ(Box().anchoredPosition(), Vector2(40, 100));
  EXPECT_EQ(Box().sizeDelta(), Vector2(60, 60));
  Up({40, 160});
  EXPECT_FALSE(Box().gameObject().activeSelf());
  EXPECT_EQ(reported, 1u);  // the press was on the corner of the first tile
}

TEST_F(BoxSelectionTest, ADragSelectsWhatItCoversAndShiftAdds) {
  // The box spans x from 120 to 400. The first tile starts at 100, so a tile need not be covered
  // whole to be selected; the third starts at 500 and stays out.
  Drag({120, 50}, {400, 250});
  EXPECT_EQ(Selected(), (std::vector<bool>{true, true, false}));
  EXPECT_EQ(reported, 2u);
  EXPECT_EQ(tool->GetSelectedItems().size(), 2u);
  Drag({500, 50}, {600, 250});  // without shift: replaced
  EXPECT_EQ(Selected(), (std::vector<bool>{false, false, true}));
  // This box reaches just the first tile; the third stays selected because shift keeps what was
  // there.
  Drag({120, 50}, {200, 250}, true);
  EXPECT_EQ(Selected(), (std::vector<bool>{true, false, true}));
}

TEST_F(BoxSelectionTest, AClickSelectsOneAndAShiftClickOnASelectedOneDeselectsIt) {
  // Selects all three tiles, so that the plain tap has two others to deselect.
  Drag({120, 50}, {600, 250});
  Tap({350, 150});
  Frames(1);
  EXPECT_EQ(Selected(), (std::vector<bool>{false, true, false}));
  InputBackend::KeyDown(KeyCode::LeftShift);
  // With shift held, a tap toggles: the first tile was not selected and joins, the second was
  // selected and leaves.
  Tap({150, 150});
  Tap({350, 150});
  InputBackend::KeyUp(KeyCode::LeftShift);
  Frames(1);
  EXPECT_EQ(Selected(), (std::vector<bool>{true, false, false}));
}

TEST_F(BoxSelectionTest, APressOutsideTheAreaDrawsNothingAndChangesNothing) {
  Drag({120, 50}, {400, 250});
  // The area is now the third tile's square, x from 500 to 600 and y from 100 to 200. The next
  // drag starts at (120, 50), outside it, so the earlier selection stays although the box would
  // cover all three tiles.
  tool->selectionArea = &static_cast<ui::RectTransform&>(tiles[2]->transform());
  Drag({120, 50}, {600, 250});
  EXPECT_EQ(Selected(), (std::vector<bool>{true, true, false}));
  Drag({520, 120}, {560, 170});  // inside the area: only what is also inside it
  EXPECT_EQ(Selected(), (std::vector<bool>{false, false, true}));
}

TEST_F(BoxSelectionTest, AScalingCanvasScalerIsRemovedWithAWarning) {
  GameObject& other = GameObject::Create("Scaled");
  other.AddComponent<ui::RectTransform>();
  other.AddComponent<ui::Canvas>();
  auto& scaler = other.AddComponent<ui::CanvasScaler>();
  scaler.uiScaleMode = ui::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  // Declared before the tool is added, so that the warning is expected whether it comes from
  // AddComponent or from the frame after it.
  ExpectLog expect("canvas scaler");
  other.AddComponent<BoxSelectionTool>();
  Frames(1);
  EXPECT_EQ(other.GetComponent<ui::CanvasScaler>(), nullptr);
}

class AlphaFilterTest : public UIEventTest {};

TEST_F(AlphaFilterTest, ASimpleImageReadsTheTexelUnderThePointer) {
  // A 64 x 64 sprite opaque only in its right half, shown at 100 x 100 with the pivot in the middle.
  engine::Image pixels(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 32; x < 64; ++x) pixels.SetPixel(x, y, Color32(255, 255, 255, 255));
  // The filter reads the texture's pixels on the CPU, so they have to be kept; the test of an
  // unreadable sprite below leaves this setting out.
  auto texture = std::make_shared<Texture2D>(pixels, TextureSettings{.keepPixels = true});
  auto sprite = Sprite::Create(texture, Rect(0, 0, 64, 64));
  // The point scales with the size shown: 50 / 100 * 64 = 32 on each axis.
  EXPECT_EQ(AlphaHitTestFilter::TexturePoint(*sprite, {50, 50}, {100, 100}, false), Vector2(32, 32));

  ui::RectTransform& rect = Box("Picture", Rect());
  rect.SetLayout({0, 0}, {0, 0}, {150, 150}, {100, 100}, {0.5f, 0.5f});
  auto& image = rect.gameObject().AddComponent<ui::Image>();
  image.SetSprite(sprite.get());
  auto& filter = rect.gameObject().AddComponent<AlphaHitTestFilter>();
  Frames(1);
  EXPECT_TRUE(filter.IsRaycastLocationValid({150, 150}, nullptr));  // texel (32, 32)
  // The picture covers 100 to 200 on both axes, so x = 140 is 40 / 100 * 64 = 25.6, in the
  // transparent half. The next point, x = 195, gives 60.8, in the opaque half.
  EXPECT_FALSE(filter.IsRaycastLocationValid({140, 150}, nullptr));
  EXPECT_TRUE(filter.IsRaycastLocationValid({195, 105}, nullptr));
}

TEST_F(AlphaFilterTest, SlicedBordersMapOneToOneAndTheMiddleStretches) {
  auto texture = std::make_shared<Texture2D>(100, 100);
  auto sprite = Sprite::Create(texture, Rect(10, 20, 60, 60), {0.5f, 0.5f}, 100, {10, 10, 10, 10});
  // An image of 200 x 100: left border, middle and right border.
  EXPECT_EQ(AlphaHitTestFilter::TexturePoint(*sprite, {5, 5}, {200, 100}, true), Vector2(15, 25));
  // Near the far corner the distance to the edge is what is kept: 5 in from 200 and 100 becomes 5
  // in from the sprite's far edges, 10 + 60 - 5 = 65 and 20 + 60 - 5 = 75.
  EXPECT_EQ(AlphaHitTestFilter::TexturePoint(*sprite, {195, 95}, {200, 100}, true), Vector2(65, 75));
  // In the middle, the 180 units between the borders map onto 40 texels: 10 + (100 - 10) / 180 *
  // 40 = 30, plus the sprite's x of 10 makes 40. Vertically, 10 + (50 - 10) / 80 * 40 = 30, plus
  // 20 makes 50.
  EXPECT_EQ(AlphaHitTestFilter::TexturePoint(*sprite, {100, 50}, {200, 100}, true), Vector2(40, 50));
}

TEST_F(AlphaFilterTest, AnUnreadableSpriteRemovesTheFilter) {
  auto sprite = Sprite::Create(std::make_shared<Texture2D>(8, 8), Rect(0, 0, 8, 8));
  ui::RectTransform& rect = Box("Picture", Rect(100, 100, 100, 100));
  rect.gameObject().AddComponent<ui::Image>().SetSprite(sprite.get());
  auto& filter = rect.gameObject().AddComponent<AlphaHitTestFilter>();
  Frames(1);
  // Made after the first frame, so the message has to come from the query itself and not from the
  // filter's start.
  ExpectLog expect("cannot read the pixels");
  EXPECT_FALSE(filter.IsRaycastLocationValid({150, 150}, nullptr));
  Frames(1);
  // Looked up afresh, because the reference may not outlive the frame that removes the component.
  EXPECT_EQ(rect.gameObject().GetComponent<AlphaHitTestFilter>(), nullptr);
}

// The two rectangles differ in parent and pivot, so the helper has to convert between spaces;
// equal world positions show that the pivots meet. The target's pivot is set first, since its
// anchored position places that pivot.
TEST_F(AlphaFilterTest, PivotPositionInPutsOnePivotOnTheOther) {
  ui::RectTransform& from = Box("From", Rect(100, 300, 200, 100));
  from.SetPivot({0.25f, 0.75f});
  ui::RectTransform& holder = Box("Holder", Rect(500, 500, 300, 300));
  ui::RectTransform& to = Box("To", Rect(10, 10, 50, 50), &holder.gameObject());
  to.SetPivot({1, 0});
  to.SetAnchoredPosition(RectTransformSpaceHelper::PivotPositionIn(from, to));
  EXPECT_EQ(to.position(), from.position());
}

/// Two kinds for the walk over the components above an object.
class Mark final : public Behaviour {
 public:
  int id = 0;
};

// The walk begins at the parent, so the starting object's own mark, 4, is left out. Then come the
// middle object's marks in the order they were added, 2 and 3, and the top's 1.
TEST_F(AlphaFilterTest, ForEachInParentsVisitsEachAncestorsComponentsInOrder) {
  GameObject& top = GameObject::Create("Top");
  GameObject& middle = GameObject::Create("Middle");
  GameObject& bottom = GameObject::Create("Bottom");
  middle.transform().SetParent(&top.transform());
  bottom.transform().SetParent(&middle.transform());
  top.AddComponent<Mark>().id = 1;
  middle.AddComponent<Mark>().id = 2;
  middle.AddComponent<Mark>().id = 3;
  Mark& own = bottom.AddComponent<Mark>();
  own.id = 4;
  std::vector<int> seen;
  ComponentTools::ForEachInParents<Mark>(own, [&](Mark& m) { seen.push_back(m.id); });
  EXPECT_EQ(seen, (std::vector<int>{2, 3, 1}));
}

}  // namespace
