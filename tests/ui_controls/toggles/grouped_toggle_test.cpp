// Grouped toggles in a set, clicked and submitted: who goes off, in which order the events arrive, and what the set
// refuses.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_renderer.h"
#include "ui_controls/toggles/grouped_toggle.h"
#include "ui_controls/toggles/grouped_toggle_set.h"
#include "ui_controls/widget_fixture.h"

using namespace engine;
using namespace ui_controls;
using fallwise::testing::WidgetTest;

namespace {

/// Lets a test apply an animation's result by hand.
class AnimatedToggle final : public GroupedToggle {
 public:
  using GroupedToggle::OnDidApplyAnimationProperties;
};

// Builds a set of toggles and drives it by taps, submits and direct calls, then compares the order
// of events and the final state. Listeners on the set and on its toggles write into one shared
// journal, so a test can read the order across objects as a single list. Tests clear the journal
// after their preparation, so that an expected list covers one action alone.
class GroupedToggleTest : public WidgetTest {
 protected:
  /// A set with `count` toggles 100 wide, 200 apart along y = 100, each with a check graphic over it.
  template <class T = GroupedToggle>
  GroupedToggleSet& MakeSet(int count) {
    // The set lies at the origin, so the boxes' positions inside it are screen positions too,
    // which Centre() relies on.
    GameObject& setObject = Box("Set", Rect(0, 0, 1000, 300)).gameObject();
    auto& set = setObject.AddComponent<GroupedToggleSet>();
    Log<bool>(set.GroupChanged, "set changed");
    for (int i = 0; i < count; ++i) {
      const std::string name = "T" + std::to_string(i);
      GameObject& box = Target(name, Rect(200.0f * i, 100, 100, 100), &setObject).gameObject();
      // The box stays inactive while the toggle is wired up, so the toggle first becomes active
      // with its check graphic, its group and its listeners in place.
      box.SetActive(false);
      auto& check = Target(name + " Check", Rect(0, 0, 100, 100), &box);
      // The check covers the whole box; taken out of raycasts, it leaves the box itself as what a
      // tap hits.
      check.SetRaycastTarget(false);
      T& toggle = box.AddComponent<T>();
      toggle.CheckGraphic = &check;
      toggle.SetGroup(&set, true);
      Log<bool>(toggle.ValueChanged, name);
      // An entry such as "T0 toggled T0" names the listening toggle first and the toggle passed by
      // the event last.
      Log<GroupedToggle*>(toggle.ToggleChanged, name + " toggled");
      box.SetActive(true);
      toggles.push_back(&toggle);
    }
    return set;
  }
  // The middle of box i: for i = 2 the box spans x 400 to 500 and y 100 to 200, which gives (450,
  // 150).
  static Vector2 Centre(int i) { return {200.0f * i + 50, 150}; }
  float CheckAlpha(int i) const { return toggles[i]->CheckGraphic->canvasRenderer().GetAlpha(); }

  std::vector<GroupedToggle*> toggles;
};

TEST_F(GroupedToggleTest, SwitchingOneOnSwitchesTheOtherOffFirstAndRemembersIt) {
  GroupedToggleSet& set = MakeSet(3);
  Frames(1);
  Tap(Centre(0));
  // Drops the entries of the first tap, so the list below belongs to the second one.
  journal.clear();
  Tap(Centre(2));
  EXPECT_EQ(journal,
            (std::vector<std::string>{"T0 false", "T0 toggled T0", "set changed true", "T2 true", "T2 toggled T2"}));
  EXPECT_EQ(set.MembersOn(), (std::vector<GroupedToggle*>{toggles[2]}));
  EXPECT_EQ(set.SelectedToggle.Get(), toggles[2]);

  // The set keeps its last member on, and says so with the state it kept.
  journal.clear();
  // T2 is the one member on and AllowSwitchOff is still false, so the tap is refused, yet the
  // events are raised with true.
  Tap(Centre(2));
  EXPECT_TRUE(toggles[2]->IsOn());
  EXPECT_EQ(journal, (std::vector<std::string>{"set changed true", "T2 true", "T2 toggled T2"}));

  // Allowed to, it lets go; the selected toggle stays the one switched on last.
  set.AllowSwitchOff = true;
  journal.clear();
  Tap(Centre(2));
  EXPECT_FALSE(set.AnyMemberOn());
  // No "set changed" entry this time: letting the last member go raises the toggle's own two
  // events.
  EXPECT_EQ(journal, (std::vector<std::string>{"T2 false", "T2 toggled T2"}));
  EXPECT_EQ(set.SelectedToggle.Get(), toggles[2]);

  // Setting the value it has raises nothing.
  journal.clear();
  toggles[1]->SetIsOn(false);
  EXPECT_TRUE(journal.empty());
}

TEST_F(GroupedToggleTest, TheRightButtonDoesNothingAndASubmitFlipsLikeAClick) {
  MakeSet(2);
  Frames(1);
  RightClick(Centre(0));
  EXPECT_FALSE(toggles[0]->IsOn());
  Submit(toggles[1]->gameObject());
  EXPECT_TRUE(toggles[1]->IsOn());
  toggles[0]->SetInteractable(false);
  // T1 is on here, so if T0 reacted to the tap or the submit, T1 would go off as well; both states
  // are checked.
  Tap(Centre(0));
  Submit(toggles[0]->gameObject());
  EXPECT_FALSE(toggles[0]->IsOn());
  EXPECT_TRUE(toggles[1]->IsOn());
}

TEST_F(GroupedToggleTest, ADisabledMemberIsLeftOutOfTheSet) {
  GroupedToggleSet& set = MakeSet(3);
  toggles[0]->SetIsOn(true);
  toggles[1]->SetEnabled(false);
  EXPECT_EQ(set.Members(), (std::vector<GroupedToggle*>{toggles[0], toggles[2]}));
  toggles[1]->SetIsOn(true);  // while out of the set, it turns nobody off
  EXPECT_TRUE(toggles[0]->IsOn());
  toggles[2]->SetIsOn(true);  // and nobody turns it off
  EXPECT_TRUE(toggles[1]->IsOn());
  EXPECT_FALSE(toggles[0]->IsOn());
  // Back in, it counts again.
  toggles[1]->SetEnabled(true);
  // T1 and T2 were both on while T1 was out, so T0 can end up as the sole member on only if the
  // set reaches T1 again.
  toggles[0]->SetIsOn(true);
  EXPECT_EQ(set.MembersOn(), (std::vector<GroupedToggle*>{toggles[0]}));

  EXPECT_THROW(set.OnMemberSwitchedOn(nullptr), std::invalid_argument);
  // This toggle is given no group, so the set refuses it just as it refuses null, and its own
  // members keep their states.
  GroupedToggle& stranger = Target("Stranger", Rect(0, 500, 50, 50)).gameObject().AddComponent<GroupedToggle>();
  stranger.SetIsOn(true);  // a free toggle is a plain check box
  EXPECT_THROW(set.OnMemberSwitchedOn(&stranger), std::invalid_argument);
  EXPECT_EQ(set.MembersOn(), (std::vector<GroupedToggle*>{toggles[0]}));
}

TEST_F(GroupedToggleTest, SwitchAllOffLeavesEveryoneOffAndTheRuleAsItWas) {
  GroupedToggleSet& set = MakeSet(3);
  // Logged in this test alone, which is why "member" entries are missing from the other expected
  // lists.
  Log<bool>(set.MemberValueChanged, "member");
  toggles[1]->SetIsOn(true);
  journal.clear();
  set.SwitchAllOff();
  EXPECT_FALSE(set.AnyMemberOn());
  EXPECT_FALSE(set.AllowSwitchOff);
  // The set's event falls between the toggle's two, and GroupChanged stays silent. The last member
  // goes off although AllowSwitchOff is false before and after the call.
  EXPECT_EQ(journal, (std::vector<std::string>{"T1 false", "member false", "T1 toggled T1"}));
  EXPECT_EQ(set.SelectedToggle.Get(), toggles[1]);
}

TEST_F(GroupedToggleTest, AnOnToggleThatJoinsASetTurnsItsMembersOff) {
  GroupedToggleSet& set = MakeSet(2);
  toggles[0]->SetIsOn(true);
  GameObject& otherObject = Box("Other", Rect(0, 600, 400, 200)).gameObject();
  auto& other = otherObject.AddComponent<GroupedToggleSet>();
  auto& mover = Target("Mover", Rect(0, 0, 100, 100), &otherObject).gameObject().AddComponent<GroupedToggle>();
  mover.SetGroup(&other);
  // Switched on while still in the other set, so T0 is untouched until the mover changes groups.
  mover.SetIsOn(true);
  mover.SetGroup(&set);
  EXPECT_FALSE(toggles[0]->IsOn());
  EXPECT_EQ(set.SelectedToggle.Get(), &mover);
  EXPECT_TRUE(other.Members().empty());
}

TEST_F(GroupedToggleTest, TheCheckFadesOnUnscaledTimeOrShowsAtOnce) {
  MakeSet(2);
  Frames(1);
  EXPECT_EQ(CheckAlpha(0), 0);
  Time::SetTimeScale(0);
  toggles[0]->SetIsOn(true);
  Frames(2);  // part of the 0.1 s fade, while paused
  // The bounds are wide on purpose: the fade has to be under way, neither unstarted nor finished.
  EXPECT_GT(CheckAlpha(0), 0.2f);
  EXPECT_LT(CheckAlpha(0), 0.8f);
  Frames(5);
  EXPECT_EQ(CheckAlpha(0), 1);
  // The time scale is global, so it goes back to 1 before the rest runs.
  Time::SetTimeScale(1);
  toggles[1]->TransitionMode = GroupedToggle::Transition::None;
  toggles[1]->SetIsOn(true);
  // No frame has run since the switch, so without a transition the alpha must be set inside
  // SetIsOn.
  EXPECT_EQ(CheckAlpha(1), 1);
}

TEST_F(GroupedToggleTest, AnAnimationThatHidesTheCheckIsUndoneThroughTheSetsRules) {
  MakeSet<AnimatedToggle>(2);
  // The cast holds because MakeSet<AnimatedToggle> created each toggle as that type, though the
  // list keeps base pointers.
  auto& animated = static_cast<AnimatedToggle&>(*toggles[0]);
  animated.SetIsOn(true);
  // Hides the check on its renderer, as an animation would, and leaves the toggle's value alone.
  animated.CheckGraphic->canvasRenderer().SetColor(Color(1, 1, 1, 0));
  journal.clear();
  animated.OnDidApplyAnimationProperties();
  EXPECT_TRUE(animated.IsOn());
  Frames(10);
  EXPECT_EQ(CheckAlpha(0), 1);
  // The same entries as tapping the last member on: the hidden check asks for off, the set
  // refuses, and the check comes back over the next frames.
  EXPECT_EQ(journal, (std::vector<std::string>{"set changed true", "T0 true", "T0 toggled T0"}));
}

TEST_F(GroupedToggleTest, TheDiagnosticListenersWriteALine) {
  GroupedToggleSet& set = MakeSet(1);
  std::vector<std::string> lines;
  const int sink = Debug::AddSink([&](const LogMessage& m) { lines.push_back(m.text); });
  set.LogValueA(true);
  set.LogValueB(false);
  // The sink holds a reference to the local list, so it has to be removed before the list goes out
  // of scope.
  Debug::RemoveSink(sink);
  EXPECT_EQ(lines, (std::vector<std::string>{std::string(GroupedToggleSet::kLogValueA) + "true.",
                                             std::string(GroupedToggleSet::kLogValueB) + "false."}));
}

}  // namespace
