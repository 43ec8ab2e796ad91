/*
 * Keeps one bubble's rect, labels and button in step with the fields its ring sets, until the
 * click is wired. Start applies the stored position and scale; Update then reads the position back
 * and pushes visibility and text out frame by frame. WireClickHandlers ends that phase by setting
 * `wired`, and attaches free functions that look up the title, the sound player and the menu group
 * by name at the moment of the click.
 */
#include "screens/title/level_bubble_button.h"

#include "engine/core/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/rect_transform.h"
#include "foundation/audio/random_clip_player.h"
#include "foundation/progress/game_manager.h"
#include "screens/title/title_names.h"
#include "screens/title/title_screen.h"

namespace screens {

namespace {

namespace names = title_names;

/// The title screen as a click finds it: by its object's name.
engine::Ref<TitleScreen> FindTitle() {
  engine::Ref<engine::GameObject> object = engine::GameObject::Find(names::kTitleScreenObject);
  return object->GetComponent<TitleScreen>();
}

void OpenPages() { FindTitle()->OpenPages(); }
void OpenLevelSelect() { FindTitle()->OpenLevelSelect(); }
void ShowMainPanel() { FindTitle()->ShowMainPanel(); }

void PlayClick() {
  engine::Ref<engine::GameObject> object = engine::GameObject::Find(names::kClickPlayerObject);
  engine::Ref<foundation::RandomClipPlayer> player = object->GetComponent<foundation::RandomClipPlayer>();
  player->PlayRandom();
}

/// Keeps a second tap off the menu while the first one's action runs. A menu that the action has just
/// closed (the second panel's bubble) is out of reach already.
void LockMenu() {
  engine::GameObject* object = engine::GameObject::Find(names::kMenuGroupObject);
  if (!object) return;
  engine::Ref<engine::ui::CanvasGroup> group = object->GetComponent<engine::ui::CanvasGroup>();
  group->SetInteractable(false);
}

/// The world and level whose unlocking opens the paged menu.
constexpr int kPagedMenuWorld = 0;
constexpr int kPagedMenuLevel = 5;

}  // namespace

void LevelBubbleButton::Describe(engine::TypeInfo<LevelBubbleButton>& type) {
  type.Field("showButton", &LevelBubbleButton::showButton)
      .Field("upperHalf", &LevelBubbleButton::upperHalf)
      .Field("buttonObject", &LevelBubbleButton::buttonObject)
      .Field("iconImage", &LevelBubbleButton::iconImage)
      .Field("upperLabelObject", &LevelBubbleButton::upperLabelObject)
      .Field("lowerLabelObject", &LevelBubbleButton::lowerLabelObject)
      .Field("firstLabelText", &LevelBubbleButton::firstLabelText)
      .Field("secondLabelText", &LevelBubbleButton::secondLabelText)
      .Field("mode", &LevelBubbleButton::mode)
      .Field("label", &LevelBubbleButton::label)
      .Field("position", &LevelBubbleButton::position)
      .Field("scale", &LevelBubbleButton::scale);
}

void LevelBubbleButton::Start() {
  wired = false;
  buttonObject->SetActive(showButton);
  engine::Ref<engine::ui::RectTransform> rect = GetComponent<engine::ui::RectTransform>();
  rect->SetAnchoredPosition(position);
  rect->SetOffsetMin(position);
  rect->SetOffsetMax(position);
  transform().SetLocalScale(scale);
}

void LevelBubbleButton::Update() {
  if (wired) return;
  engine::Ref<engine::ui::RectTransform> rect = GetComponent<engine::ui::RectTransform>();
  // The ring moves the rect, not this field, so the field has to be read back: the ring tests
  // Position().y to choose the label's side.
  position = rect->anchoredPosition();
  buttonObject->SetActive(showButton);
  upperLabelObject->SetActive(upperHalf);
  lowerLabelObject->SetActive(!upperHalf);
  // The conditional makes a temporary string in both cases, a copy when the label is set, and the
  // reference keeps it alive to the end of the function.
  const std::string& shown = label.empty() ? std::string(names::kFallbackLabel) : label;
  firstLabelText->SetText(shown);
  secondLabelText->SetText(shown);
}

// Meant to run once per bubble: `wired` is set here but not tested, and a further run would add
// the listeners again. The mode's own handler is added before the sound and the lock.
void LevelBubbleButton::WireClickHandlers() {
  engine::Ref<engine::ui::Button> button = buttonObject->GetComponent<engine::ui::Button>();
  switch (static_cast<BubbleMode>(mode)) {
    case BubbleMode::PagedMenu:
      button->onClick.AddListener(&OpenPages);
      // Read once, at wiring: while the level is locked the bubble has its handlers but cannot be
      // pressed, and a later unlock does not change that here.
      if (!engine::Ref<foundation::GameManager>(foundation::GameManager::Instance())
               ->ProgressQueries()
               .IsLevelUnlocked(kPagedMenuWorld, kPagedMenuLevel))
        button->SetInteractable(false);
      break;
    case BubbleMode::LevelSelect:
      button->onClick.AddListener(&OpenLevelSelect);
      break;
    case BubbleMode::MainPanel:
      button->onClick.AddListener(&ShowMainPanel);
      break;
    // Mode 3, a fourth bubble, lands here: no action of its own, but still the click sound and the
    // menu lock.
    default:
      break;
  }
  button->onClick.AddListener(&PlayClick);
  button->onClick.AddListener(&LockMenu);
  wired = true;
}

}  // namespace screens
