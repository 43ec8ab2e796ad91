// The small behaviours that level and device prefabs carry: the edge anchor, the sprite fit, the
// world marker, the orbit, the face target, the language label and the shared tooltip.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "device_scene_fixture.h"
#include "engine/assets/resources.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/events/pointer_event_data.h"
#include "foundation/localisation/localized_strings.h"
#include "gameplay/devices/oriented_edge_anchor.h"
#include "gameplay/devices/turret.h"
#include "gameplay/level/camera_points.h"
#include "gameplay/level/decorations.h"
#include "gameplay/level/panel_helpers.h"
#include "gameplay/level/tagged_object_follower.h"
#include "gameplay/level/tooltip.h"
#include "support/log_guard.h"

namespace gameplay::testing {
namespace {

using engine::GameObject;
using engine::Vector3;

// The orbit, anchor, sprite, face target and tooltip tests run on bare objects and need no level.
// The world marker, follower and language label tests call OpenLevel first, because what they
// check depends on the level's world, its player or its HUD.
class SmallBehaviourTest : public DeviceSceneTest {
 protected:
  /// An edge anchor whose four anchor children stand one unit apart around (2, 3, 5).
  OrientedEdgeAnchor& Anchor() {
    GameObject& owner = GameObject::Create("Owner");
    auto& anchor = owner.AddComponent<OrientedEdgeAnchor>();
    // The array index is the direction code given to SetDirection. The four places differ, so a
    // result shows which child was used, and their depth of 5 lets the tests see that depth is
    // dropped.
    const Vector3 at[] = {{2, 3, 5}, {12, 3, 5}, {2, 13, 5}, {-8, 3, 5}};
    for (int d = 0; d < 4; ++d) {
      GameObject& child = GameObject::Create(std::string(OrientedEdgeAnchor::kAnchorChildren[d]));
      // The parent is set before the position, so the coordinates above are final world positions
      // whatever the owner's transform is.
      child.transform().SetParent(&owner.transform(), false);
      child.transform().SetPosition(at[d]);
    }
    return anchor;
  }
};

struct EdgeCase {
  int type;
  float length;
  Vector3 expected;
};

TEST_F(SmallBehaviourTest, AnEdgePointLiesWholeCellsAlongTheFaceAtDepthZero) {
  OrientedEdgeAnchor& anchor = Anchor();
  // The point moves ceil(length) - 1 cells from the anchor, and never less than zero: 1.0 gives 0,
  // 1.01 gives 1, 3 gives 2 and -4 gives 0. Codes 0 to 3 move it along -x, -y, +x and +y, so code
  // 1 with length 3 goes from (12, 3) to (12, 1).
  const EdgeCase cases[] = {
      {0, 0.2f, {2, 3, 0}}, {0, 1.0f, {2, 3, 0}}, {0, 1.01f, {1, 3, 0}}, {0, 3, {0, 3, 0}},
      {0, -4, {2, 3, 0}},   {1, 3, {12, 1, 0}},   {2, 2.3f, {4, 13, 0}}, {2, 0.4f, {2, 13, 0}},
      {3, 3, {-8, 5, 0}},   {7, 3, {-8, 5, 0}},  // a code outside 0..3 is left, anchor and axis both
  };
  // One anchor serves all the cases, so their order matters: code 7 is ignored and keeps the
  // direction 3 set by the case before it. Putting another case between them would change the
  // expected point.
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "type " << c.type << ", length " << c.length);
    anchor.SetDirection(c.type);
    EXPECT_EQ(anchor.ComputeEdgePoint(c.length, 99), c.expected);
    EXPECT_EQ(anchor.point, c.expected);
  }
  // The last case left the point at (-8, 5, 0), so a reset that did nothing would be noticed.
  anchor.ResetPoint();
  EXPECT_EQ(anchor.point, Vector3(0, 0, 0));
}

TEST_F(SmallBehaviourTest, ASpriteIsScaledToCoverASquareWithNoDepth) {
  content.Write(
      "resources/test/bar.svg",
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="50"><rect width="200" height="50"/></svg>)");
  GameObject& o = GameObject::Create("Fit");
  o.AddComponent<engine::SpriteRenderer>().sprite = engine::Resources::Load<engine::Sprite>("test/bar");
  o.AddComponent<SpriteFitToSize>();
  Frames(1);
  // The picture is 200 by 50, so each axis needs its own factor to become square: 200 * 0.5 and 50
  // * 2 both give 100.
  EXPECT_EQ(o.transform().localScale(), Vector3(0.5f, 2, 0));
}

TEST_F(SmallBehaviourTest, TheWorldMarkerShowsOneChildInTheFirstWorldAndTheOtherLater) {
  for (int world : {0, 2}) {
    SCOPED_TRACE(world);
    ASSERT_NE(OpenLevel(GravityDirection::kDown, world), nullptr);
    GameObject& marker = GameObject::Create("Marker");
    for (std::string_view name : {ModeIndicator::kFirstWorldChild, ModeIndicator::kLaterWorldChild})
      GameObject::Create(std::string(name)).transform().SetParent(&marker.transform(), false);
    // The children exist before the component is added, and the test never assigns
    // firstWorldObject or laterWorldObject: the component has to find them itself.
    auto& indicator = marker.AddComponent<ModeIndicator>();
    Frames(1);
    EXPECT_EQ(indicator.firstWorldObject->activeSelf(), world == 0);
    EXPECT_EQ(indicator.laterWorldObject->activeSelf(), world != 0);
  }
}

TEST_F(SmallBehaviourTest, AnOrbitTurnsThirtyDegreesASecondAroundWhereThePivotIsNow) {
  GameObject& parent = GameObject::Create("Parent");
  GameObject& pivot = GameObject::Create(std::string(OrbitingDecoration::kPivotChild));
  pivot.transform().SetParent(&parent.transform(), false);
  GameObject& moon = GameObject::Create("Moon");
  moon.transform().SetParent(&parent.transform(), false);
  moon.transform().SetPosition({1, 0, 0});
  auto& orbit = moon.AddComponent<OrbitingDecoration>();
  Frames(1);  // start, then the first turn
  ASSERT_TRUE(orbit.direction == 1 || orbit.direction == -1);
  // Pivot and moon both move by 5 after the orbit has started, which puts the moon at angle 0
  // again, one unit from the pivot. An orbit that remembered the pivot's first position would fail
  // the checks below.
  pivot.transform().SetPosition({5, 0, 0});
  moon.transform().SetPosition({6, 0, 0});
  Frames(60);
  // One second later: 30 degrees around the moved pivot, the way the draw chose.
  const float turned = std::atan2(moon.transform().position().y, moon.transform().position().x - 5) * 57.29578f;
  // One frame turns 30 / 60 = 0.5 degrees, so the tolerance allows for about one frame more or
  // less. The sign comes from the drawn direction, since either is valid.
  EXPECT_NEAR(turned, 30.0f * static_cast<float>(orbit.direction), 0.6f);
  EXPECT_NEAR(Vector3::Distance(moon.transform().position(), {5, 0, 0}), 1, 1e-4f);
}

TEST_F(SmallBehaviourTest, AFaceTargetEasesItsXAxisTowardTheTargetAndHoldsWithoutOne) {
  GameObject& gun = GameObject::Create("Gun");
  auto& face = gun.AddComponent<FaceTarget>();
  GameObject& target = GameObject::Create("Target");
  target.transform().SetPosition({0, 4, 0});
  Frames(1);
  EXPECT_EQ(gun.transform().eulerAngles().z, 0);  // no target: no turn
  face.SetTarget(&target);
  Frames(1);
  // A twelfth of the way at 60 frames a second.
  EXPECT_NEAR(gun.transform().eulerAngles().z, 90.0f * 5 / 60, 0.05f);
  Frames(120);
  // With a twelfth of the remaining angle closed each frame, 121 frames leave 90 * (11/12)^121,
  // about 0.002 degrees, well inside the tolerance.
  EXPECT_NEAR(gun.transform().eulerAngles().z, 90, 0.1f);
}

TEST_F(SmallBehaviourTest, AFollowerWaitsOnTheSpawnPointAndThenSitsOnThePlayer) {
  ASSERT_NE(OpenLevel(), nullptr);
  Wall({-4, -1}, {8, 1});
  GameObject& follower = GameObject::Create("Follower");
  follower.AddComponent<TaggedObjectFollower>();
  Frames(1);  // started before the player exists: it stays put
  EXPECT_EQ(follower.transform().position(), Vector3(0, 0, 0));
  // Set only after the follower has started, so the position must be read later than that. The -10
  // depth is not taken over: the follower is expected at z = 1.
  CameraPoints::introStartPosition = {-2, 4, -10};
  engine::Ref<GameObject> player = &StartPlay({-1.5f, 0.41f}).gameObject();
  EXPECT_EQ(follower.transform().position(), Vector3(-2, 4, 1));
  // From the next frame on it sits on the player, depth included.
  Frames(1);
  EXPECT_EQ(follower.transform().position(), player->transform().position());
  player->transform().SetPosition({3, 2, 0.5f});
  Frames(1);
  EXPECT_EQ(follower.transform().position(), player->transform().position());
  EXPECT_EQ(follower.transform().position().z, 0.5f);
  // Without a player it stays where it was.
  const Vector3 last = follower.transform().position();
  // Destroyed at once, so the player is already gone when the next frame looks for it.
  engine::DestroyImmediate(player.Get());
  Frames(1);
  EXPECT_EQ(follower.transform().position(), last);
}

TEST_F(SmallBehaviourTest, ALanguageLabelShowsTheHudCaptionAndItsButtonCanBeMadeUsable) {
  ASSERT_NE(OpenLevel(), nullptr);
  GameObject& label = GameObject::Create("Label");
  GameObject& caption = GameObject::Create(std::string(LanguageLabel::kCaptionPath));
  caption.transform().SetParent(&label.transform(), false);
  auto& text = caption.AddComponent<engine::ui::Text>();
  GameObject& button = GameObject::Create("Button");
  auto& selectable = button.AddComponent<engine::ui::Button>();
  // Made unusable first, so the check after the frame shows that starting the label does not
  // enable the button and only EnableButton does.
  selectable.SetInteractable(false);
  auto& languageLabel = label.AddComponent<LanguageLabel>();
  languageLabel.button = &button;
  Frames(1);
  // Without this, an empty caption would equal an untouched label and the next check would prove
  // nothing.
  ASSERT_FALSE(foundation::LocalizedStrings::GetHudCaption().empty());
  EXPECT_EQ(text.text(), foundation::LocalizedStrings::GetHudCaption());
  EXPECT_FALSE(selectable.interactable());
  languageLabel.EnableButton();
  EXPECT_TRUE(selectable.interactable());
}

TEST_F(SmallBehaviourTest, TwoTriggersShareOneTooltip) {
  GameObject& view = GameObject::Create("Tooltip");
  GameObject& label = GameObject::Create("Label");
  label.transform().SetParent(&view.transform(), false);
  auto& text = label.AddComponent<engine::ui::Text>();
  // The label child must be there before the view is added. No frame runs in this test, so hiding
  // and registering as the shared instance both have to happen during AddComponent.
  auto& tooltip = view.AddComponent<TooltipView>();
  tooltip.offset = {0, 1, 0};
  EXPECT_FALSE(tooltip.IsShown());  // it hides itself when it wakes
  EXPECT_EQ(TooltipView::Instance(), &tooltip);

  GameObject& first = GameObject::Create("First");
  first.transform().SetPosition({10, 20, 0});
  auto& a = first.AddComponent<TooltipTrigger>();
  a.text = "first";
  a.offset = {1, 0, 0};
  GameObject& second = GameObject::Create("Second");
  auto& b = second.AddComponent<TooltipTrigger>();
  b.text = "second";
  b.useEventPosition = true;

  engine::ui::PointerEventData pointer(nullptr);
  pointer.position = {300, 400};
  a.OnPointerEnter(pointer);
  EXPECT_TRUE(tooltip.IsShown());
  EXPECT_EQ(text.text(), "first");
  // The trigger's position, its own offset and the view's offset add up: (10, 20) + (1, 0) + (0,
  // 1) = (11, 21).
  EXPECT_EQ(view.transform().position(), Vector3(11, 21, 0));
  // The first trigger has not been left, so entering the second replaces both text and place
  // without a hide in between.
  b.OnPointerEnter(pointer);  // at the pointer's screen point, not at the trigger
  EXPECT_EQ(text.text(), "second");
  EXPECT_EQ(view.transform().position(), Vector3(300, 401, 0));
  engine::ui::BaseEventData select(nullptr);
  a.OnSelect(select);  // selection leaves the trigger's offset out
  EXPECT_EQ(view.transform().position(), Vector3(10, 21, 0));
  // The first trigger showed the tooltip last, yet the second one's exit hides it: the view does
  // not track which trigger it belongs to.
  b.OnPointerExit(pointer);
  EXPECT_FALSE(tooltip.IsShown());
  EXPECT_EQ(text.text(), "first");  // kept while hidden
}

}  // namespace
}  // namespace gameplay::testing
