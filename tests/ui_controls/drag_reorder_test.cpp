// Drag-reorder lists driven by a finger through the event system: reordering, moving between lists, copies,
// vetoes at each step, and the placeholder.
#include <gtest/gtest.h>

#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/vertical_layout_group.h"
#include "engine/ui/ui_event_fixture.h"
#include "support/log_guard.h"
#include "ui_controls/dragging/drag_reorder_element.h"
#include "ui_controls/dragging/drag_reorder_list.h"

using namespace engine;
using namespace ui_controls;
using fallwise::testing::ExpectLog;
using fallwise::testing::UIEventTest;

namespace {

// Builds lists on the canvas, drags their items with a finger and records what the lists raise.
// List creates a list and subscribes to its four events, DragTo moves the finger, and a test then
// compares Order, steps and records with what it expects. Setting veto to a step's name cancels
// the drag at that step. The y coordinate grows upwards, so a lower y is further down a list.
class DragReorderTest : public UIEventTest {
 protected:
  /// A list 300 wide whose items of 100 high stack down from its top at `top`.
  DragReorderList& List(const std::string& name, float x, float top, std::vector<std::string> items,
                        float itemHeight = 100) {
    ui::RawImage& body = Target(name, Rect(x, top - 400, 300, 400));
    ui::RectTransform& content = Box(name + " Content", Rect(), &body.gameObject());
    content.SetLayout({0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1});
    auto& group = content.gameObject().AddComponent<ui::VerticalLayoutGroup>();
    group.SetChildControlWidth(true);
    group.SetChildControlHeight(true);
    // The items must keep their preferred height, because the tests aim at fixed coordinates.
    // Expanded, three items of 100 in a body of 400 would share the spare 100 and no longer lie at
    // 1400, 1300 and 1200.
    group.SetChildForceExpandHeight(false);
    for (const std::string& item : items) {
      // The 10 by 10 rectangle is a dummy: the group controls width and height, so an item ends up
      // as wide as the content and itemHeight high.
      auto& layout =
          Target(item, Rect(0, 0, 10, 10), &content.gameObject()).gameObject().AddComponent<ui::LayoutElement>();
      layout.SetPreferredHeight(itemHeight);
    }
    auto& list = body.gameObject().AddComponent<DragReorderList>();
    list.contentGroup = &group;
    Listen(list);
    return list;
  }
  void Listen(DragReorderList& list) {
    auto add = [&](DragReorderList::ReorderEvent& e, const char* what) {
      e.AddListener(Action<DragReorderEventData>(
          nullptr,
          [this, what](DragReorderEventData d) {
            // The step is recorded before the veto is applied, so a cancelled step still shows up
            // in steps. An empty veto matches none of the four names.
            steps.push_back(what);
            records.push_back(d);
            if (veto == what) d.Cancel();
          },
          reinterpret_cast<uintptr_t>(&e)));
    };
    add(list.itemRemoved, "removed");
    add(list.itemGrabbed, "grabbed");
    add(list.itemDropped, "dropped");
    add(list.itemAdded, "added");
  }
  /// A finger from `from` to `to` in steps of 20 pixels, then let go.
  void DragTo(Vector2 from, Vector2 to) {
    Down(from);
    // A drag of 160 pixels takes 8 moves. The minimum of 2 keeps a very short drag from arriving
    // in a single move.
    const int steps = Mathf::Max(2, Mathf::CeilToInt(Vector2::Distance(from, to) / 20));
    for (int i = 1; i <= steps; ++i) Move(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    Up(to);
    Frames(2);
  }
  // Lists every child of the content by name in sibling order, so a placeholder left behind would
  // appear here and fail the comparison.
  static std::vector<std::string> Order(DragReorderList& list) {
    std::vector<std::string> names;
    ui::RectTransform* content = list.Content();
    names.reserve(static_cast<size_t>(content->childCount()));
    for (int i = 0; i < content->childCount(); ++i) names.push_back(content->GetChild(i).name());
    return names;
  }

  // Both vectors grow over all drags of a test and are not cleared between them, which is why
  // tests with several drags look at records.back().
  std::vector<std::string> steps;
  std::vector<DragReorderEventData> records;
  std::string veto;
};

using Names = std::vector<std::string>;

TEST_F(DragReorderTest, DraggingAnItemBeforeAnotherReordersTheListAndRaisesEachStep) {
  DragReorderList& list = List("List", 100, 1500, {"A", "B", "C"});
  Frames(2);
  DragTo({250, 1450}, {250, 1290});  // over the middle of the two left: the placeholder goes before C
  EXPECT_EQ(Order(list), (Names{"B", "A", "C"}));
  EXPECT_EQ(steps, (Names{"removed", "grabbed", "dropped", "added"}));
  EXPECT_EQ(records.back().targetIndex, 1);
  EXPECT_EQ(records.back().sourceIndex, 0);
  EXPECT_EQ(records.back().targetList.Get(), &list);
  EXPECT_EQ(GameObject::Find(DragReorderElement::kPlaceholderName), nullptr);
}

TEST_F(DragReorderTest, AVetoWhenTheItemLeavesKeepsItWhereItIs) {
  DragReorderList& list = List("List", 100, 1500, {"A", "B", "C"});
  Frames(2);
  veto = "removed";
  // A starts between 1400 and 1500. Cancelled at the first step, the drag raises nothing further,
  // not even an "added" for the item's return.
  DragTo({250, 1450}, {250, 1250});
  EXPECT_EQ(Order(list), (Names{"A", "B", "C"}));
  EXPECT_EQ(steps, (Names{"removed"}));
}

TEST_F(DragReorderTest, AVetoOnGrabbingSendsTheItemHomeOnceWithoutAnError) {
  DragReorderList& list = List("List", 100, 1500, {"A", "B", "C"});
  Frames(2);
  veto = "grabbed";
  DragTo({250, 1350}, {250, 1150});
  EXPECT_EQ(Order(list), (Names{"A", "B", "C"}));
  // The item had already left the list, so its return is reported as "added", with equal source
  // and target index, and "dropped" is skipped.
  EXPECT_EQ(steps, (Names{"removed", "grabbed", "added"}));
  EXPECT_EQ(records.back().targetIndex, records.back().sourceIndex);
  EXPECT_EQ(records.back().targetIndex, 1);
}

TEST_F(DragReorderTest, AVetoedDropLeavesTheOrderAsItWas) {
  DragReorderList& list = List("List", 100, 1500, {"A", "B", "C"});
  Frames(2);
  veto = "dropped";
  DragTo({250, 1250}, {250, 1470});  // C to the top
  EXPECT_EQ(Order(list), (Names{"A", "B", "C"}));
  // Unlike a veto on grabbing, this one comes after "dropped" was raised; the way home still ends
  // with "added".
  EXPECT_EQ(steps, (Names{"removed", "grabbed", "dropped", "added"}));
}

TEST_F(DragReorderTest, ACancelAfterTheItemIsPlacedIsReportedAndTheMoveStays) {
  DragReorderList& list = List("List", 100, 1500, {"A", "B", "C"});
  Frames(2);
  veto = "added";
  // The guard has to exist before the drag, since the message is logged while the finger is let
  // go.
  ExpectLog expect("cancelled after the item had been placed");
  DragTo({250, 1450}, {250, 1290});
  EXPECT_EQ(Order(list), (Names{"B", "A", "C"}));
}

TEST_F(DragReorderTest, ItemsMoveBetweenListsAndBackAndBelongToTheListTheyAreIn) {
  DragReorderList& left = List("Left", 100, 1500, {"A", "B"});
  // With items 120 high, X spans 1380 to 1500 and Y 1260 to 1380, so the drop at 1430 falls on X
  // and puts A before it.
  DragReorderList& right = List("Right", 600, 1500, {"X", "Y"}, 120);
  Frames(2);
  DragTo({250, 1450}, {750, 1430});
  EXPECT_EQ(Order(left), (Names{"B"}));
  EXPECT_EQ(Order(right), (Names{"A", "X", "Y"}));
  EXPECT_EQ(records.back().targetList.Get(), &right);
  EXPECT_EQ(records.back().sourceList.Get(), &left);  // the events are the source list's
  GameObject* a = GameObject::Find("A");
  EXPECT_EQ(a->GetComponent<DragReorderElement>()->ownerList.Get(), &right);
  EXPECT_FLOAT_EQ(a->GetComponent<ui::LayoutElement>()->preferredHeight(), 120);  // it took the new list's look

  // A is now the top item on the right, from 1380 to 1500, so the finger at 1425 picks it up. On
  // the left B has moved up to 1400, and 1300 lies below it.
  DragTo({750, 1425}, {250, 1300});
  EXPECT_EQ(Order(left), (Names{"B", "A"}));
  EXPECT_EQ(a->GetComponent<DragReorderElement>()->ownerList.Get(), &left);
}

TEST_F(DragReorderTest, AnItemThatMayNotLeaveItsListGoesHomeFromAnother) {
  DragReorderList& left = List("Left", 100, 1500, {"A", "B"});
  DragReorderList& right = List("Right", 600, 1500, {"X"});
  Frames(2);
  GameObject::Find("A")->GetComponent<DragReorderElement>()->canMoveToOtherLists = false;
  DragTo({250, 1450}, {750, 1450});
  EXPECT_EQ(Order(left), (Names{"A", "B"}));
  EXPECT_EQ(Order(right), (Names{"X"}));
  // B has no restriction of its own here, so this refusal comes from the receiving list and not
  // from the item.
  right.acceptDrops = false;
  DragTo({250, 1350}, {750, 1450});  // B onto a list that takes nothing
  EXPECT_EQ(Order(left), (Names{"A", "B"}));
  // A is still barred from other lists, but reordering within its own list goes on working.
  DragTo({250, 1450}, {250, 1340});
  EXPECT_EQ(Order(left), (Names{"B", "A"}));
}

TEST_F(DragReorderTest, ACopyingListHandsOutCopiesAndDropsACancelledOne) {
  DragReorderList& source = List("Source", 100, 1500, {"A", "B"});
  DragReorderList& target = List("Target", 600, 1500, {"X"});
  source.copyOnDrag = true;
  Frames(2);
  DragTo({250, 1450}, {750, 1300});
  EXPECT_EQ(Order(source), (Names{"A", "B"}));
  // X spans 1400 to 1500, so a drop at 1300 lands after it.
  EXPECT_EQ(Order(target), (Names{"X", "A(Clone)"}));
  EXPECT_TRUE(records.back().isCopy);
  EXPECT_EQ(records.back().originalItem->name(), "A");

  veto = "dropped";
  DragTo({250, 1350}, {750, 1300});
  Frames(1);
  EXPECT_EQ(Order(target), (Names{"X", "A(Clone)"}));
  // A cancelled copy is destroyed instead of going home, as its original never left the source
  // list.
  EXPECT_EQ(GameObject::Find("B(Clone)"), nullptr);
}

TEST_F(DragReorderTest, ADropOutsideStaysWhereItIsLetGoUnlessVetoed) {
  DragReorderList& list = List("List", 100, 1500, {"A", "B"});
  Frames(2);
  GameObject* a = GameObject::Find("A");
  a->GetComponent<DragReorderElement>()->canDropOutside = true;
  veto = "dropped";
  // The list covers x 100 to 400 and y 1100 to 1500, so (800, 500) is outside it.
  DragTo({250, 1450}, {800, 500});
  EXPECT_EQ(Order(list), (Names{"A", "B"}));
  veto.clear();
  // The same start point works again because the vetoed drop put A back at the top.
  DragTo({250, 1450}, {800, 500});
  EXPECT_EQ(Order(list), (Names{"B"}));
  // An item let go outside belongs to no list: it hangs directly under the canvas and its record
  // has a null targetList.
  EXPECT_EQ(a->transform().parent(), &canvasObject->transform());
  EXPECT_EQ(records.back().targetList.Get(), nullptr);
}

TEST_F(DragReorderTest, AListWithoutAGraphicToFindReportsItself) {
  // Box is used here instead of the List helper, whose Target call would give the body a RawImage
  // and so a graphic.
  GameObject& o = Box("Bare", Rect(0, 0, 100, 100)).gameObject();
  auto& group = Box("Content", Rect(0, 0, 100, 100), &o).gameObject().AddComponent<ui::VerticalLayoutGroup>();
  auto& list = o.AddComponent<DragReorderList>();
  list.contentGroup = &group;
  ExpectLog expect("has no graphic");
  Frames(1);
  EXPECT_FALSE(list.contentTracker);
}

}  // namespace
