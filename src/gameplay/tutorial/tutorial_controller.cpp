/*
 * Runs one in-level lesson, chosen by the level manager's tutorial index. OnEnable takes that
 * index as the kind and registers its handlers; Start then finds the panel, builds what the kind
 * needs and shows the current step's text. From there progress comes from outside: bus events call
 * OnStep, which counts the step up by one, while the marker lesson's trail calls ShowArrowAt,
 * which sets the step directly. The hand object is made only in the marker and collectible
 * lessons, so code that touches it must stay within those two.
 */
#include "gameplay/tutorial/tutorial_controller.h"

#include <fmt/format.h>

#include <span>

#include "engine/core/log.h"
#include "engine/core/quaternion.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "foundation/data/data_file_loader.h"
#include "foundation/events/game_event_bus.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/tutorial/marker_spawner.h"

namespace gameplay {

using engine::Vector3;
using foundation::GameEvent;
using foundation::GameEventBus;
using Binding = foundation::BusBinding<TutorialController>;

namespace {
const Binding kSwipeHandlers[] = {
    {GameEvent::GravityRightRequested, &TutorialController::HidePanel},
    {GameEvent::GravityLeftRequested, &TutorialController::HidePanel},
    {GameEvent::GravityUpRequested, &TutorialController::HidePanel},
    {GameEvent::GravityDownRequested, &TutorialController::HidePanel},
    {GameEvent::PlayerLanded, &TutorialController::OnStep},
    {GameEvent::GoalReached, &TutorialController::RemoveTutorial},
};
const Binding kWalkingHandlers[] = {
    {GameEvent::GravityRightRequested, &TutorialController::HidePanel},
    {GameEvent::PlayerLanded, &TutorialController::OnStep},
    {GameEvent::GoalReached, &TutorialController::RemoveTutorial},
};
// Reaching the goal only hides the panel here. The controller has to outlive the goal to take
// LevelCompleteCleared, whose step can bring up the hand over the complete panel.
const Binding kCollectibleHandlers[] = {
    {GameEvent::TutorialRewardPicked, &TutorialController::OnStep},
    {GameEvent::LevelCompleteCleared, &TutorialController::OnStep},
    {GameEvent::GoalReached, &TutorialController::HidePanel},
};
const Binding kLastWordsHandlers[] = {
    {GameEvent::GoalReached, &TutorialController::RemoveTutorial},
};

/// The kind's handlers; the marker lesson has none.
std::span<const Binding> HandlersOf(int kind) {
  switch (kind) {
    case TutorialController::kSwipes:
      return kSwipeHandlers;
    case TutorialController::kWalking:
      return kWalkingHandlers;
    case TutorialController::kCollectible:
      return kCollectibleHandlers;
    case TutorialController::kLastWords:
      return kLastWordsHandlers;
    default:
      return {};
  }
}

/// In the walking lesson, the landings after these steps change only the text: the gesture filter
/// keeps its step.
constexpr int kQuietWalkSteps[] = {1, 4};
/// The collectible lesson's step that points at the complete panel.
constexpr int kHandStep = 2;
/// The swipe lesson's step from which the text stands above the player.
constexpr int kHighPanelStep = 2;
constexpr Vector3 kCompletePanelHand{320, 490, 0};
constexpr float kPointDown = 180;

// The row number is the marker's index. handAt and handAngle are read only when handShown is true,
// so row 3 can leave them empty.
struct MarkerStep {
  float panelY;
  bool panelShown;  ///< The text panel comes back (after a step that hid it).
  bool handShown;
  Vector3 handAt;
  float handAngle;
};
/// The marker lesson's steps 0 to 3; any later one hides the panel and the hand.
constexpr MarkerStep kMarkerSteps[] = {
    {TutorialController::kMarkerPanelHigh, false, true, {0, 670, 0}, 0},
    {TutorialController::kMarkerPanelLow, false, true, {-330, -740, 0}, kPointDown},
    {TutorialController::kMarkerPanelLow, false, true, {335, -740, 0}, kPointDown},
    {TutorialController::kMarkerPanelHigh, true, false, {}, 0},
};
}  // namespace

void TutorialController::Describe(engine::TypeInfo<TutorialController>& type) {
  type.Field("handParent", &TutorialController::handParent)
      .Field("hiddenObjectA", &TutorialController::hiddenObjectA)
      .Field("hiddenObjectB", &TutorialController::hiddenObjectB)
      .Field("handPrefab", &TutorialController::handPrefab)
      .Field("markerSpawnerPrefab", &TutorialController::markerSpawnerPrefab)
      .Method("OnStep", &TutorialController::OnStep)
      .Method("HidePanel", &TutorialController::HidePanel)
      .Method("ShowPanel", &TutorialController::ShowPanel)
      .Method("RemoveTutorial", &TutorialController::RemoveTutorial)
      .Method("HideHand", &TutorialController::HideHand)
      .Method("ShowHand", &TutorialController::ShowHand)
      .Method("ShowArrowAt", &TutorialController::ShowArrowAt);
}

void TutorialController::OnEnable() {
  // Kept in a member so that OnDisable removes the same set that was added here, even if the
  // manager's index has changed in between.
  kind = LevelManager::Instance()->tutorialIndex;
  for (const Binding& b : HandlersOf(kind)) GameEventBus::StartListening(b.id, {this, b.method});
}

void TutorialController::OnDisable() {
  for (const Binding& b : HandlersOf(kind)) GameEventBus::StopListening(b.id, {this, b.method});
}

// Reads the data file once per path and keeps the result in statics, so an early call spares later
// ones the read. The returned reference is to that static: a call after the path has changed
// clears and refills it.
const std::vector<TutorialEntry>& TutorialController::Entries() {
  static std::string readFrom;
  static std::vector<TutorialEntry> read;
  const std::string path = foundation::DataFileLoader::PathOf(kDataFile, false);
  if (path == readFrom) return read;
  read.clear();
  // Forgotten before loading, so a failed load returns an empty list and the next call tries the
  // file again.
  readFrom.clear();
  if (std::optional<TutorialFile> file = foundation::DataFileLoader::Load<TutorialFile>(kDataFile)) {
    read = std::move(file->entries);
    readFrom = path;
  }
  return read;
}

void TutorialController::Start() {
  entries = Entries();
  // Kinds count from 1 and entries from 0: kind 1 reads entries[0], and with five entries kind 6
  // only logs. The entry then stays unset and the lesson runs without texts, since both text
  // methods test it.
  if (kind >= 1 && kind <= static_cast<int>(entries.size()))
    entry = entries[static_cast<size_t>(kind - 1)];
  else
    engine::Debug::Log(fmt::format("TutorialController: the tutorial data has no entry for kind {}", kind));

  engine::Ref<engine::Transform> panel = transform().Find(kPanelPath);
  panelRoot = &panel->gameObject();
  engine::Ref<engine::Transform> text = panel->Find(kTextPanelName);
  textPanel = dynamic_cast<engine::ui::RectTransform*>(text.Get());
  engine::Ref<engine::Transform> label = text->Find(kTextName);
  stepText = label->GetComponent<engine::ui::Text>();

  GameEventBus::TriggerEvent(GameEvent::TutorialStarted);

  switch (kind) {
    case kMarkers: {
      hiddenObjectA->SetActive(false);
      hiddenObjectB->SetActive(false);
      // Left active, unlike the collectible lesson's hand, and made before the trail, whose
      // markers call ShowArrowAt and so need it.
      hand = &engine::Instantiate(*handPrefab, handParent.Get());
      engine::GameObject& trail = engine::Instantiate(*markerSpawnerPrefab, &transform());
      engine::Ref<MarkerSpawner>(trail.GetComponent<MarkerSpawner>())->Spawn(kMarkerTrail);
      break;
    }
    case kCollectible:
      hiddenObjectA->SetActive(false);
      hiddenObjectB->SetActive(false);
      hand = &engine::Instantiate(*handPrefab, handParent.Get());
      hand->SetActive(false);
      break;
    case kLastWords:
      hiddenObjectA->SetActive(false);
      hiddenObjectB->SetActive(false);
      break;
    case kSwipes:
    case kWalking:
      // The swipe lesson raises the panel later, in OnStep; the walking lesson keeps this height
      // throughout.
      SetPanelHeight(kPanelLow);
      break;
    default:
      break;
  }
  PrepareStepTexts();
  SetStepText(step);
}

void TutorialController::PrepareStepTexts() const {
  if (!entry) return;
  for (const std::string& text : entry->steps) stepText->Prepare(text);
}

// An index outside the entry's steps keeps the text that is showing: with three steps, 3 changes
// nothing.
void TutorialController::SetStepText(int i) {
  if (!entry || i < 0 || i >= static_cast<int>(entry->steps.size())) return;
  stepText->SetText(entry->steps[static_cast<size_t>(i)]);
}

void TutorialController::SetPanelHeight(float y) {
  const Vector3 at = textPanel->localPosition();
  textPanel->SetLocalPosition({at.x, y, at.z});
}

void TutorialController::PlaceHand(Vector3 position, float angle) {
  hand->SetActive(true);
  hand->transform().SetLocalPositionAndRotation(position, engine::Quaternion::Euler({0, 0, angle}));
}

// s is the step being left and step the one being entered. In the swipe lesson, the call that
// finds step at 1 sets it to 2, raises the panel and shows text 2.
void TutorialController::OnStep() {
  const int s = step;
  step = s + 1;
  switch (kind) {
    case kSwipes:
      panelRoot->SetActive(true);
      if (step == kHighPanelStep) SetPanelHeight(kPanelHigh);
      SetStepText(s + 1);
      break;
    case kWalking:
      // Tested against the step being left: steps 0, 2 and 3 send TutorialAdvance when they end, 1
      // and 4 do not.
      if (s != kQuietWalkSteps[0] && s != kQuietWalkSteps[1]) GameEventBus::TriggerEvent(GameEvent::TutorialAdvance);
      ShowPanel();
      SetStepText(s + 1);
      break;
    case kCollectible:
      if (step == kHandStep) {
        panelRoot->SetActive(false);
        PlaceHand(kCompletePanelHand, kPointDown);
        engine::Ref<engine::Transform> canvas = transform().Find(kCanvasPath);
        engine::Ref<engine::ui::Canvas>(canvas->GetComponent<engine::ui::Canvas>())->sortingOrder = kAboveHudOrder;
        WireHudButtons();
      } else {
        SetStepText(s + 1);
      }
      break;
    case kLastWords:
      SetStepText(s + 1);
      break;
    default:
      break;
  }
}

// Called from the collectible lesson's hand step alone, when the hand already exists, as both
// wired methods use it. The step passes that value once, so each button gets its listener once.
void TutorialController::WireHudButtons() {
  // The HUD belongs to the screens; a scene without one simply gets no buttons.
  engine::GameObject* hud = engine::GameObject::FindGameObjectWithTag(kHudTag);
  if (!hud) return;
  const std::pair<std::string_view, void (TutorialController::*)()> wiring[] = {
      {kHideHandButtonPath, &TutorialController::HideHand}, {kShowHandButtonPath, &TutorialController::ShowHand}};
  for (const auto& [path, method] : wiring) {
    engine::Transform* child = hud->transform().Find(path);
    engine::ui::Button* button = child ? child->GetComponent<engine::ui::Button>() : nullptr;
    // Covers a missing child as well as a child without a Button; the loop goes on, so the other
    // button is still wired.
    if (!button) {
      engine::Debug::LogError(fmt::format("TutorialController: the HUD has no button at {}", path), hud->name());
      continue;
    }
    button->onClick.AddListener({this, method});
  }
}

void TutorialController::HidePanel() { panelRoot->SetActive(false); }

void TutorialController::ShowPanel() {
  if (!panelRoot->activeSelf()) panelRoot->SetActive(true);
}

void TutorialController::RemoveTutorial() { engine::Destroy(gameObject()); }

void TutorialController::HideHand() { hand->SetActive(false); }

void TutorialController::ShowHand() { hand->SetActive(true); }

// Takes the step from the marker instead of counting up, so walking back to an earlier marker
// shows that step again. Index 1, for example, shows text 1, sets the low panel height and places
// the hand at (-330, -740), turned by 180 degrees; index 4 has no row and hides both.
void TutorialController::ShowArrowAt(int i) {
  if (kind != kMarkers) return;
  step = i;
  SetStepText(i);
  if (i >= 0 && i < static_cast<int>(std::size(kMarkerSteps))) {
    const MarkerStep& at = kMarkerSteps[i];
    SetPanelHeight(at.panelY);
    // False leaves the panel as it is and does not hide it.
    if (at.panelShown) textPanel->gameObject().SetActive(true);
    if (at.handShown)
      PlaceHand(at.handAt, at.handAngle);
    else
      hand->SetActive(false);
  } else {
    textPanel->gameObject().SetActive(false);
    hand->SetActive(false);
  }
}

}  // namespace gameplay
