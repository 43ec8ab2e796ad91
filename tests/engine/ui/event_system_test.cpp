/*
 * Sends presses, drags and keys through the event system and checks which objects answer, and in
 * what order. Recorder and Drags append "name event" strings to the shared Journal, Clicks counts
 * for itself, and Hits asks for the raycast results without any press. Because the journal is
 * shared, the tests that read it run a frame first and clear it just before the input they care
 * about.
 */
#include <string>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/events/event_trigger.h"
#include "engine/ui/events/execute_events.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_event_fixture.h"
#include "support/log_guard.h"

using namespace engine;
using namespace engine::ui;
using fallwise::testing::Journal;
using fallwise::testing::UIEventTest;

namespace {

/// Writes down every pointer event it gets.
class Recorder : public Behaviour,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IInitializePotentialDragHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler {
 public:
  bool takesDrags = true;
  // The object's name comes first, so entries from several recorders can be told apart in one
  // list, as in "A down".
  void Log(const char* what) { Journal().push_back(gameObject().name() + " " + what); }
  void OnPointerEnter(PointerEventData&) override { Log("enter"); }
  void OnPointerExit(PointerEventData&) override { Log("exit"); }
  void OnPointerDown(PointerEventData&) override { Log("down"); }
  void OnPointerUp(PointerEventData&) override { Log("up"); }
  // A repeated click is logged under its own name instead of as a plain click, so counts of "A
  // click" leave it out.
  void OnPointerClick(PointerEventData& e) override { Log(e.clickCount > 1 ? "double click" : "click"); }
  void OnInitializePotentialDrag(PointerEventData&) override { Log("potential drag"); }
  void OnBeginDrag(PointerEventData&) override { Log("begin drag"); }
  void OnDrag(PointerEventData&) override { Log("drag"); }
  void OnEndDrag(PointerEventData&) override { Log("end drag"); }
  void OnDrop(PointerEventData&) override { Log("drop"); }
};

/// Takes clicks only.
class Clicks : public Behaviour, public IPointerClickHandler {
 public:
  int clicks = 0;
  // The class handles no drag events, so a drag that starts on such an object can be taken by a
  // parent.
  void OnPointerClick(PointerEventData&) override { ++clicks; }
};

/// Takes drags only.
class Drags : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  void OnBeginDrag(PointerEventData&) override { Journal().push_back(gameObject().name() + " begin drag"); }
  // Not journalled, so the expected lists do not depend on how many moves a drag had.
  void OnDrag(PointerEventData&) override {}
  void OnEndDrag(PointerEventData&) override { Journal().push_back(gameObject().name() + " end drag"); }
};

// Returns the names in the order RaycastAll gives them, the topmost hit first.
std::vector<std::string> Hits(EventSystem& system, Vector2 at) {
  PointerEventData data(&system);
  data.position = at;
  std::vector<RaycastResult> results;
  system.RaycastAll(data, results);
  std::vector<std::string> names;
  names.reserve(results.size());
  for (const RaycastResult& r : results) names.push_back(r.gameObject->name());
  return names;
}

class EventSystemTest : public UIEventTest {};

TEST_F(EventSystemTest, SortingOrderThenSiblingOrderDecidesTheHits) {
  Target("Back", Rect(0, 0, 300, 300));
  Target("Front", Rect(100, 100, 300, 300));
  GameObject& other = GameObject::Create("Other canvas");
  other.AddComponent<RectTransform>();
  auto& otherCanvas = other.AddComponent<Canvas>();
  other.AddComponent<GraphicRaycaster>();
  Target("Other", Rect(150, 150, 100, 100), &other);
  // An image that draws nothing at all still catches rays.
  auto texture = std::make_shared<Texture2D>(engine::Image(4, 4, Color32(255, 255, 255, 255)));
  // SetSprite gets a raw pointer, so this local is what holds the sprite until the test ends.
  auto sprite = Sprite::Create(texture, Rect(0, 0, 4, 4));
  auto& empty = Box("Empty", Rect(200, 200, 20, 20)).gameObject().AddComponent<ui::Image>();
  empty.SetSprite(sprite.get());
  empty.SetType(ui::Image::Type::Filled);
  empty.SetFillAmount(0);
  Frames(1);
  // The point (210, 210) lies inside all four rectangles, so the list shows pure ordering. Within
  // one canvas a later sibling comes before an earlier one.
  EXPECT_EQ(Hits(*system, {210, 210}), (std::vector<std::string>{"Other", "Empty", "Front", "Back"}));
  // Confirms that Empty was hit by its rectangle, since it has no geometry at all.
  EXPECT_EQ(empty.canvasRenderer().vertexCount(), 0);
  // Sorting order outranks everything inside a canvas: at -1 the whole other canvas drops behind
  // Back.
  otherCanvas.sortingOrder = -1;
  Frames(1);
  EXPECT_EQ(Hits(*system, {210, 210}), (std::vector<std::string>{"Empty", "Front", "Back", "Other"}));
  EXPECT_EQ(Hits(*system, {50, 50}), (std::vector<std::string>{"Back"}));

  // Moving a sibling to the end puts it on top; a group that lets rays through hides its graphics from them.
  canvas->transform().Find("Back")->SetAsLastSibling();
  Frames(1);
  EXPECT_EQ(Hits(*system, {150, 150}).front(), "Back");
  canvas->transform().Find("Back")->gameObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
  canvas->transform().Find("Front")->gameObject().GetComponent<RawImage>()->SetRaycastTarget(false);
  // No frame runs after the two changes, so both must take effect on the very next raycast. Other,
  // whose corner is at (150, 150), is the one left.
  EXPECT_EQ(Hits(*system, {150, 150}), (std::vector<std::string>{"Other"}));
}

TEST_F(EventSystemTest, AClickNeedsPressAndReleaseOnTheSameObjectAndUpGoesToThePressedOne) {
  RawImage& a = Target("A", Rect(0, 0, 100, 100));
  RawImage& b = Target("B", Rect(200, 0, 100, 100));
  a.gameObject().AddComponent<Recorder>();
  b.gameObject().AddComponent<Recorder>();
  Frames(1);
  Journal().clear();
  Tap({50, 50});
  // The exit comes last because a lifted finger is no longer over anything.
  EXPECT_EQ(Journal(),
            (std::vector<std::string>{"A enter", "A down", "A potential drag", "A up", "A click", "A exit"}));

  Journal().clear();
  Down({50, 50});
  Move({52, 50});  // under the drag threshold
  // This one move both leaves A and passes the drag threshold. The exit and enter are sent first,
  // then the begin drag and the first drag.
  Move({250, 50});
  // No click follows, although A gets the up. B's drop falls between A's up and A's end drag, so a
  // drop handler runs while the drag is still open.
  Up({250, 50});
  // The pointer dragged across: A took the drag and gets the up and the end; B only sees the pointer pass and the drop.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"A enter", "A down", "A potential drag", "A exit", "B enter",
                                                 "A begin drag", "A drag", "A up", "B drop", "A end drag", "B exit"}));
}

TEST_F(EventSystemTest, AnEventTriggerRaisesThePressAndTheReleaseApartWhereverTheFingerLifts) {
  RawImage& a = Target("A", Rect(0, 0, 100, 100));
  auto& trigger = a.gameObject().AddComponent<EventTrigger>();
  // Static because the listeners are captureless lambdas turned into function pointers, which
  // cannot refer to a local. It therefore outlives the test body and is cleared before use.
  static std::vector<std::string> heard;
  heard.clear();
  trigger.onPointerDown.AddListener(+[] { heard.push_back("down"); });
  trigger.onPointerUp.AddListener(+[] { heard.push_back("up"); });
  Frames(1);
  Down({50, 50});
  EXPECT_EQ(heard, (std::vector<std::string>{"down"}));
  Move({400, 400});
  // The finger lifts far outside A's 100 x 100 box, and the up still goes to A because A took the
  // press.
  Up({400, 400});
  EXPECT_EQ(heard, (std::vector<std::string>{"down", "up"}));
}

TEST_F(EventSystemTest, ADragTakenByAParentCancelsTheClickAndEndDragFollowsAReparentedObject) {
  RawImage& list = Target("List", Rect(0, 0, 500, 500));
  list.gameObject().AddComponent<Drags>();
  RawImage& item = Target("Item", Rect(100, 100, 100, 100), &list.gameObject());
  auto& clicks = item.gameObject().AddComponent<Clicks>();
  Frames(1);
  Journal().clear();
  // Item lies under the press but has no drag handler, so the 50 pixel move becomes a drag on List
  // and the click is dropped.
  Down({150, 150});
  Move({150, 200});
  Up({150, 200});
  EXPECT_EQ(clicks.clicks, 0);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"List begin drag", "List end drag"}));
  // The same spot tapped without travel does click, which shows that the drag was what cancelled
  // the first one.
  Tap({150, 150});
  EXPECT_EQ(clicks.clicks, 1);

  // The dragged object moves elsewhere mid-drag; its end drag still comes.
  Journal().clear();
  GameObject& elsewhere = Box("Elsewhere", Rect(700, 700, 10, 10)).gameObject();
  // This point is on List but outside Item, which starts at 100, so List takes the press directly.
  Down({50, 50});
  Move({50, 120});
  // Done between two moves, after the drag has begun. The begin is not sent again, and the end
  // goes to the same object under its new parent.
  list.transform().SetParent(&elsewhere.transform(), false);
  Move({50, 160});
  Up({50, 160});
  EXPECT_EQ(Journal(), (std::vector<std::string>{"List begin drag", "List end drag"}));
}

TEST_F(EventSystemTest, OnePressReachesTheUIOnceWhetherMouseOrFinger) {
  RawImage& a = Target("A", Rect(0, 0, 100, 100));
  a.gameObject().AddComponent<Recorder>();
  Frames(1);
  Journal().clear();
  // The left button is a finger as well as a mouse button.
  InputBackend::MouseMove({40, 40});
  Frames(1);
  // Press and release fall in separate frames, so each is processed on its own.
  InputBackend::MouseButtonDown(0);
  Frames(1);
  InputBackend::MouseButtonUp(0);
  Frames(1);
  Frames(1);
  // Compares whole strings, so "A click" does not match "A double click".
  const auto count = [](const std::string& what) { return std::count(Journal().begin(), Journal().end(), what); };
  EXPECT_EQ(count("A down"), 1);
  EXPECT_EQ(count("A up"), 1);
  EXPECT_EQ(count("A click"), 1);
  // Unlike a lifted finger, the mouse stays at (40, 40) after the release and is still over A.
  EXPECT_TRUE(system->IsPointerOverGameObject(PointerInputModule::kMouseLeftId));

  // A real finger also moves the mouse: still one press.
  Frames(30);
  Journal().clear();
  // The 30 frames before this tap keep it from pairing with the mouse click. Paired, it would be
  // logged as a double click and the count of "A click" would be 0.
  Tap({60, 60});
  EXPECT_EQ(count("A down"), 1);
  EXPECT_EQ(count("A click"), 1);
  // Two quick taps count as a double click.
  Tap({60, 60});
  EXPECT_EQ(count("A double click"), 1);
}

TEST_F(EventSystemTest, KeysMoveTheSelectionAndSubmitPressesIt) {
  std::vector<Button*> buttons;
  int pressed = -1;
  for (int i = 0; i < 3; ++i) {
    // The buttons start at x = 100, 300 and 500 in one row, so left and right each have a plain
    // neighbour.
    RawImage& image = Target("Button" + std::to_string(i), Rect(100.0f + 200 * i, 500, 150, 80));
    buttons.push_back(&image.gameObject().AddComponent<Button>());
  }
  buttons[1]->onClick.AddListener(Action<>(
      nullptr, [&pressed] { pressed = 1; }, 1));
  system->firstSelectedGameObject = &buttons[0]->gameObject();
  Frames(1);
  Key(KeyCode::RightArrow);  // the first key wakes the module, which selects the first object, then moves
  EXPECT_EQ(system->currentSelectedGameObject(), &buttons[1]->gameObject());
  // Submit goes to the selected object and raises the same onClick that a pointer click would.
  Key(KeyCode::Return);
  EXPECT_EQ(pressed, 1);
  Key(KeyCode::RightArrow);
  // At the end of the row the selection stays on the last button; it neither wraps round nor
  // becomes empty.
  Key(KeyCode::RightArrow);  // nothing further right
  EXPECT_EQ(system->currentSelectedGameObject(), &buttons[2]->gameObject());
  buttons[1]->SetInteractable(false);
  // Starts from button 2, so landing on button 0 means that button 1 was passed over.
  Key(KeyCode::LeftArrow);  // skips the disabled one
  EXPECT_EQ(system->currentSelectedGameObject(), &buttons[0]->gameObject());
  // A press elsewhere clears the selection.
  Tap({900, 1800});
  // The tap at (900, 1800) is clear of the row, which ends at x = 650 and y = 580.
  EXPECT_EQ(system->currentSelectedGameObject(), nullptr);
}

}  // namespace
