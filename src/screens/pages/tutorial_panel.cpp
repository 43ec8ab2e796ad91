/*
 * Start reads the hint table, gathers one text per step page and picks a notice from the two
 * pending flags in GameManager. The second marker leads to ShowWorldHint, a single page that
 * becomes closable after a delay; the first leads to the variant hint, which Next advances and the
 * VariantToggled event closes. Both end in Close, which settles the markers through
 * ApplyUnlockMarkers before it hides the panel.
 */
#include "screens/pages/tutorial_panel.h"

#include <stdexcept>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/services/player_prefs.h"
#include "engine/ui/rect_transform.h"
#include "foundation/data/data_file_loader.h"
#include "foundation/events/game_event_bus.h"
#include "foundation/progress/game_manager.h"

namespace screens {

using foundation::GameEvent;
using foundation::GameEventBus;
using foundation::GameManager;

namespace {

engine::Transform& ChildOf(const engine::Transform& parent, std::string_view path) {
  engine::Transform* child = parent.Find(path);
  if (!child)
    throw engine::NullReferenceError("TutorialPanel: no child " + std::string(path) + " under " +
                                     parent.gameObject().name());
  return *child;
}

}  // namespace

void TutorialPanel::Describe(engine::TypeInfo<TutorialPanel>& type) {
  type.Field("pointer", &TutorialPanel::pointer)
      .Field("stepPages", &TutorialPanel::stepPages)
      .Method("Next", &TutorialPanel::Next)
      .Method("Close", &TutorialPanel::Close);
}

const gameplay::TutorialEntry& TutorialPanel::Entry(int index) const {
  // A table shorter than expected fails here with the index in the message, before any page is
  // changed for that hint.
  if (index >= static_cast<int>(hintEntries.size()))
    throw std::out_of_range("TutorialPanel: the hint table has no entry " + std::to_string(index));
  return hintEntries[static_cast<size_t>(index)];
}

void TutorialPanel::Start() {
  std::optional<gameplay::TutorialFile> file = foundation::DataFileLoader::Load<gameplay::TutorialFile>(kHintFile);
  if (!file) throw engine::NullReferenceError("TutorialPanel: the hint table could not be read");
  hintEntries = std::move(file->entries);
  stepTexts.clear();
  // Texts are stored in page order, so one step index serves both stepPages and stepTexts.
  for (const auto& page : stepPages)
    stepTexts.emplace_back(ChildOf(page->transform(), kStepTextPath).GetComponent<engine::ui::Text>());

  GameManager* game = GameManager::Instance();
  if (game->secondMarkerPending) ShowWorldHint();
  // Without the first marker Start leaves targetButton unset and adds no VariantToggled listener;
  // code that uses the button has to keep to the variant hint.
  if (!game->firstMarkerPending) return;
  currentEntry = Entry(kVariantHintEntry);
  GameEventBus::StartListening(GameEvent::VariantToggled, {this, &TutorialPanel::Close});
  targetButton = ChildOf(*transform().parent(), kVariantToggleName).GetComponent<engine::ui::Button>();
  // The toggle stays locked until Next reaches step 1, where the pointer comes on.
  targetButton->SetInteractable(false);
  stepTexts.at(0)->SetText(currentEntry->steps.at(0));
}

void TutorialPanel::OnDisable() {
  GameEventBus::StopListening(GameEvent::VariantToggled, {this, &TutorialPanel::Close});
}

// From step 0 this hides page 0, shows page 1 with the entry's second text and unlocks the toggle.
// There must be a further page and a further text, since the at() calls throw std::out_of_range
// past the end.
void TutorialPanel::Next() {
  stepPages.at(static_cast<size_t>(step))->SetActive(false);
  targetButton->SetInteractable(false);
  ++step;
  stepPages.at(static_cast<size_t>(step))->SetActive(true);
  stepTexts.at(static_cast<size_t>(step))->SetText(currentEntry.value().steps.at(static_cast<size_t>(step)));
  if (step == 1) {
    pointer->SetActive(true);
    targetButton->SetInteractable(true);
  } else {
    pointer->SetActive(false);
  }
}

// Borrows the second step page for a one-step hint, which is why page 1 shows the entry's text 0.
void TutorialPanel::ShowWorldHint() {
  currentEntry = Entry(kWorldHintEntry);
  stepPages.at(0)->SetActive(false);
  // Close undoes this step, but only if ApplyUnlockMarkers has set movedBack by then.
  transform().SetSiblingIndex(transform().GetSiblingIndex() - 1);
  engine::GameObject& page = *stepPages.at(1);
  page.SetActive(true);
  engine::Ref<engine::ui::Button> pageButton = page.GetComponent<engine::ui::Button>();
  // The page itself is the close button. It is locked until RevealRoutine has waited, so an early
  // tap cannot dismiss the hint unread.
  pageButton->SetInteractable(false);
  pageButton->onClick.AddListener({this, &TutorialPanel::Close});
  stepTexts.at(1)->SetText(currentEntry->steps.at(0));

  pointer->SetActive(true);
  engine::Transform& hand = ChildOf(pointer->transform(), kPointerHandName);
  // Only x is relative to the layout: a hand at x = 10 goes to 71, while y becomes -224 whatever
  // it was. A second run would shift x again.
  hand.SetLocalPosition({hand.localPosition().x + 61, -224, 0});

  engine::Transform& box = *stepTexts.at(1)->transform().parent();
  box.SetLocalPosition({box.localPosition().x, -239, 0});
  auto* boxRect = box.GetComponent<engine::ui::RectTransform>();
  boxRect->SetOffsetMin({135, boxRect->offsetMin().y});
  boxRect->SetOffsetMax({-305, boxRect->offsetMax().y});
  ChildOf(*box.parent(), kBoxArrowName).SetLocalPosition({456, -84, 0});

  engine::Ref<engine::ui::Button> menuButton =
      ChildOf(*transform().parent(), kPagedMenuButtonName).GetComponent<engine::ui::Button>();
  // Going on to the paged menu settles the markers too, without closing the panel.
  menuButton->onClick.AddListener({this, &TutorialPanel::ApplyUnlockMarkers});
  StartCoroutine(RevealRoutine(pageButton, &ChildOf(box, kRevealName).gameObject()));
}

engine::Coroutine TutorialPanel::RevealRoutine(engine::Ref<engine::ui::Button> button,
                                               engine::Ref<engine::GameObject> shown) {
  co_await engine::WaitForSeconds(kRevealDelay);
  button->SetInteractable(true);
  shown->SetActive(true);
}

// The flags are cleared last because the lines before them decide by those flags. A key that
// already exists is not overwritten, and a second call finds both flags false and changes nothing.
void TutorialPanel::ApplyUnlockMarkers() {
  GameManager* game = GameManager::Instance();
  if (game->firstMarkerPending && !engine::PlayerPrefs::HasKey(GameManager::FirstMarkerKey()))
    engine::PlayerPrefs::SetInt(GameManager::FirstMarkerKey(), 1);
  if (game->secondMarkerPending && !engine::PlayerPrefs::HasKey(GameManager::SecondMarkerKey()))
    engine::PlayerPrefs::SetInt(GameManager::SecondMarkerKey(), 1);
  if (game->firstMarkerPending) targetButton->SetInteractable(true);
  if (game->secondMarkerPending) movedBack = true;
  game->firstMarkerPending = false;
  game->secondMarkerPending = false;
}

void TutorialPanel::Close() {
  ApplyUnlockMarkers();
  // movedBack outlives the flags: if the menu button has already settled the markers, the panel
  // still returns to its old sibling index here.
  if (movedBack) {
    transform().SetSiblingIndex(transform().GetSiblingIndex() + 1);
    movedBack = false;
  }
  gameObject().SetActive(false);
}

}  // namespace screens
