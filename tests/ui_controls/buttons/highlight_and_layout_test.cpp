// The highlight helpers under a real pointer, the expanding toggle in a real layout, and the scroll view that
// follows one finger only.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/vertical_layout_group.h"
#include "ui_controls/buttons/color_highlight_graphic.h"
#include "ui_controls/buttons/expanding_toggle.h"
#include "ui_controls/buttons/single_pointer_scroll_rect.h"
#include "ui_controls/buttons/state_tint.h"
#include "ui_controls/widget_fixture.h"

using namespace engine;
using namespace ui_controls;
using fallwise::testing::WidgetTest;

namespace {

class HighlightTest : public WidgetTest {
 protected:
  // The mouse, which hovers.
  void MouseTo(Vector2 p) {
    InputBackend::MouseMove(p);
    // The frame lets the enter or exit caused by the move reach the components before the test
    // looks at a colour.
    Frames(1);
  }
  void MouseButton(bool down) {
    if (down)
      InputBackend::MouseButtonDown(0);
    else
      InputBackend::MouseButtonUp(0);
    Frames(1);
  }
  void Click() {
    MouseButton(true);
    MouseButton(false);
  }
};

TEST_F(HighlightTest, AGraphicFollowsThePointerAndIgnoresItWhileNotInteractable) {
  ui::RawImage& pad = Target("Pad", Rect(100, 100, 200, 200));
  auto& h = pad.gameObject().AddComponent<ColorHighlightGraphic>();
  // Writes each change to the journal, which the last line of the test compares: one entry for
  // each of the three SetInteractable calls, in order.
  Log<bool>(h.InteractableChanged, "interactable");
  Frames(1);
  MouseTo({200, 200});
  EXPECT_EQ(pad.color(), h.HighlightedColor);
  h.SetInteractable(false);
  EXPECT_EQ(pad.color(), h.DisabledColor);
  MouseTo({600, 600});  // the exit is ignored
  EXPECT_EQ(pad.color(), h.DisabledColor);
  // Usable again, it shows the state it last saw: the pointer over it.
  h.SetInteractable(true);
  EXPECT_EQ(pad.color(), h.HighlightedColor);
  // The exit was missed while the graphic was disabled, so the pointer has to enter again before
  // leaving can bring the normal colour back.
  MouseTo({200, 200});
  MouseTo({600, 600});
  EXPECT_EQ(pad.color(), h.NormalColor);

  // A finger enters, presses, lets go and leaves.
  Down({200, 200});
  EXPECT_EQ(pad.color(), h.PressedColor);
  Up({200, 200});
  EXPECT_EQ(pad.color(), h.NormalColor);
  h.SetInteractable(false);
  Down({200, 200});
  // While disabled, a press does not show the pressed colour either.
  EXPECT_EQ(pad.color(), h.DisabledColor);
  Up({200, 200});
  EXPECT_EQ(journal, (std::vector<std::string>{"interactable false", "interactable true", "interactable false"}));
}

// The first tap latches the pressed colour, the mouse moving in and out leaves it alone, and the
// second tap releases it to the normal colour.
TEST_F(HighlightTest, ClickToHoldKeepsThePressedColourUntilTheNextClick) {
  ui::RawImage& pad = Target("Pad", Rect(100, 100, 200, 200));
  auto& h = pad.gameObject().AddComponent<ColorHighlightGraphic>();
  h.ClickToHold = true;
  Frames(1);
  Tap({200, 200});
  EXPECT_EQ(pad.color(), h.PressedColor);
  MouseTo({200, 200});  // deaf to enter and exit while held
  MouseTo({600, 600});
  EXPECT_EQ(pad.color(), h.PressedColor);
  Tap({200, 200});
  EXPECT_EQ(pad.color(), h.NormalColor);
}

// Puts the tint on an image, a text and a sprite renderer and runs all three through the same
// flags. FlagA wins over FlagB: both set gives green, as A alone does; B alone gives yellow, and
// neither gives white.
TEST_F(HighlightTest, StateTintPaintsTheFirstThingItFindsByItsFlags) {
  auto& image = Box("Image", Rect(0, 0, 10, 10)).gameObject().AddComponent<ui::Image>();
  auto& imageTint = image.gameObject().AddComponent<StateTint>();
  GameObject& both = Box("Both", Rect(0, 0, 10, 10)).gameObject();
  auto& text = both.AddComponent<ui::Text>();
  auto& bothTint = both.AddComponent<StateTint>();
  GameObject& sprite = GameObject::Create("Sprite");
  auto& spriteRenderer = sprite.AddComponent<SpriteRenderer>();
  auto& spriteTint = sprite.AddComponent<StateTint>();
  struct Case {
    bool a, b;
    Color color;
  };
  for (Case c : {Case{true, true, Color::green()}, Case{false, true, Color::yellow()},
                 Case{true, false, Color::green()}, Case{false, false, Color::white()}}) {
    for (StateTint* t : {&imageTint, &bothTint, &spriteTint}) {
      t->FlagA = c.a;
      t->FlagB = c.b;
    }
    // The flags are plain fields, so the colours are checked after a frame has run.
    Frames(1);
    EXPECT_EQ(image.color(), c.color) << c.a << c.b;
    EXPECT_EQ(text.color(), c.color) << c.a << c.b;
    EXPECT_EQ(spriteRenderer.color, c.color) << c.a << c.b;
  }

  // Any other renderer gets a material of its own, so that the one it shared keeps its colour.
  Material shared;
  GameObject& first = GameObject::Create("Mesh");
  auto& firstRenderer = first.AddComponent<MeshRenderer>();
  firstRenderer.material = &shared;
  auto& meshTint = first.AddComponent<StateTint>();
  meshTint.FlagB = true;
  Frames(1);
  EXPECT_EQ(firstRenderer.material->color(), Color::yellow());
  // Compares addresses: the tint must have swapped the material, not painted the shared one, which
  // is still white below.
  EXPECT_NE(firstRenderer.material.Get(), &shared);
  EXPECT_EQ(shared.color(), Color::white());
}

class ExpandingToggleTest : public WidgetTest {
 protected:
  /// A list holding a section whose header is 18 high and whose body is 100 more, collapsed to start with.
  ExpandingToggle& MakeSection(bool withSettings) {
    GameObject& list = Box("List", Rect(0, 0, 400, 800)).gameObject();
    auto& column = list.AddComponent<ui::VerticalLayoutGroup>();
    column.SetChildControlHeight(true);
    column.SetChildForceExpandHeight(false);
    if (withSettings) {
      // The settings sit on the list, the section's parent, and are there before the toggle is
      // added and starts.
      settings = &list.AddComponent<ExpandingToggleSettings>();
      settings->Mode = ExpandingToggleSettings::ExpandMode::Tween;
    }
    GameObject& section = Box("Section", Rect()).gameObject();
    section.transform().SetParent(&list.transform(), false);
    element = &section.AddComponent<ui::LayoutElement>();
    // The section has two sources of height: this element, which says 18, and its own layout
    // group, whose parts add up to 18 + 100 = 118. While the element holds a value it decides, and
    // the section is collapsed; at -1 it has no say and the group's 118 counts.
    element->SetPreferredHeight(18);
    auto& inner = section.AddComponent<ui::VerticalLayoutGroup>();
    inner.SetChildControlHeight(true);
    inner.SetChildForceExpandHeight(false);
    for (float height : {18.0f, 100.0f}) {
      GameObject& part = Box("Part", Rect()).gameObject();
      part.transform().SetParent(&section.transform(), false);
      part.AddComponent<ui::LayoutElement>().SetPreferredHeight(height);
    }
    sectionRect = section.GetComponent<ui::RectTransform>();
    auto& toggle = section.AddComponent<ExpandingToggle>();
    // Runs a frame so that the components start and the list is laid out before the test changes
    // anything.
    Frames(1);
    return toggle;
  }

  ExpandingToggleSettings* settings = nullptr;
  ui::LayoutElement* element = nullptr;
  ui::RectTransform* sectionRect = nullptr;
};

// Without settings the element's height changes within SetIsOn itself, to -1 when opened and 18
// when closed. The rectangle follows at the next layout, which is why a frame runs before its
// height is checked.
TEST_F(ExpandingToggleTest, WithoutSettingsItJumpsBetweenItsTwoHeights) {
  ExpandingToggle& toggle = MakeSection(false);
  EXPECT_EQ(toggle.transition(), ui::Selectable::Transition::None);
  EXPECT_EQ(toggle.MeasureExpandedHeight(), 118);
  EXPECT_EQ(element->preferredHeight(), 18);  // measuring leaves it as it was
  toggle.SetIsOn(true);
  EXPECT_EQ(element->preferredHeight(), -1);
  Frames(1);
  EXPECT_EQ(sectionRect->rect().height, 118);
  toggle.SetIsOn(false);
  EXPECT_EQ(element->preferredHeight(), 18);
}

TEST_F(ExpandingToggleTest, ATweenRunsOnUnscaledTimeAndAnInactiveSectionJumps) {
  ExpandingToggle& toggle = MakeSection(true);
  // Scaled time stands still from here on, so whatever progress the height makes comes from
  // unscaled time.
  Time::SetTimeScale(0);
  toggle.SetIsOn(true);
  Frames(8);
  // Partway between 18 and 118 after 8 frames; the wide bounds leave the exact easing open.
  EXPECT_GT(element->preferredHeight(), 30);
  EXPECT_LT(element->preferredHeight(), 110);
  Frames(12);
  // After 20 frames in all the tween has ended, and the element holds the measured 118 itself, not
  // the -1 of the jump.
  EXPECT_EQ(element->preferredHeight(), 118);
  Frames(1);
  EXPECT_EQ(sectionRect->rect().height, 118);

  // Collapsing starts from the height it shows.
  toggle.SetIsOn(false);
  Frames(2);
  // Two frames in, the height is still near 118, so the section neither jumped shut nor started
  // from some other height.
  EXPECT_GT(element->preferredHeight(), 100);
  Frames(18);
  EXPECT_EQ(element->preferredHeight(), 18);
  // The time scale is shared by the whole program. A failed EXPECT does not leave the test, so
  // this line is reached even then.
  Time::SetTimeScale(1);

  toggle.SetIsOn(true);
  Frames(20);
  toggle.gameObject().SetActive(false);
  toggle.SetIsOn(false);
  // No frame has run since SetIsOn, so the height was set at once and not by a tween.
  EXPECT_EQ(element->preferredHeight(), 18);
}

class SinglePointerTest : public WidgetTest {};

TEST_F(SinglePointerTest, OnlyTheFingerThatBeganTheDragMovesTheContent) {
  GameObject& view = Target("View", Rect(100, 100, 300, 300)).gameObject();
  ui::RectTransform& content = Box("Content", Rect(), &view);
  // Hung from the view's top left corner and 1300 high in a view of 300, the content has 1000 to
  // scroll, so the moves below stay clear of the ends.
  content.SetLayout({0, 1}, {0, 1}, {0, 0}, {300, 1300}, {0, 1});
  auto& scroll = view.AddComponent<SinglePointerScrollRect>();
  scroll.SetContent(&content);
  scroll.horizontal = false;
  // Inertia would carry the content on after a release and spoil the exact comparisons.
  scroll.inertia = false;
  Frames(1);
  // Read after the first frame, so that any adjustment made at the start is already in it; the
  // checks below are offsets from it.
  const float start = content.anchoredPosition().y;

  Down({200, 150}, 1);
  // This move begins the drag, and distance counts from here, not from the press at 150: the next
  // move, to 200, gives 200 - 170 = 30.
  Move({200, 170}, 1);
  Move({200, 200}, 1);  // finger 1 has moved the content 30 up since its drag began
  EXPECT_EQ(content.anchoredPosition().y, start + 30);
  Down({300, 300}, 2);
  Move({300, 200}, 2);
  Move({300, 100}, 2);
  Up({300, 100}, 2);  // finger 2's drag, and its end, change nothing
  EXPECT_EQ(content.anchoredPosition().y, start + 30);
  Move({200, 230}, 1);
  // Finger 1 still measures from its own start at 170: 230 - 170 = 60, with nothing added by
  // finger 2.
  EXPECT_EQ(content.anchoredPosition().y, start + 60);
  Up({200, 230}, 1);
  EXPECT_EQ(scroll.ActivePointerId(), SinglePointerScrollRect::kNoPointer);

  // After the drag, any finger may begin the next.
  Down({300, 300}, 2);
  Move({300, 320}, 2);
  Move({300, 340}, 2);
  Up({300, 340}, 2);
  // Finger 2's drag began at 320, so it adds 340 - 320 = 20 to the 60 already there.
  EXPECT_EQ(content.anchoredPosition().y, start + 80);
}

}  // namespace
