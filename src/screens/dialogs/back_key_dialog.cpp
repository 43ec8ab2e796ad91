/*
 * Shows and hides a dialog object in answer to bus events, and turns the Android back key into a
 * click of the back button. OnEnable subscribes and fills in the text, and OnDisable unsubscribes.
 * The close button only raises its event; the dialog is hidden when Hide runs.
 */
#include "screens/dialogs/back_key_dialog.h"

#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/services/application.h"
#include "engine/ui/text.h"
#include "foundation/events/game_event_bus.h"
#include "foundation/localisation/localized_strings.h"

namespace screens {

using foundation::GameEvent;
using foundation::GameEventBus;

void BackKeyDialog::Describe(engine::TypeInfo<BackKeyDialog>& type) {
  type.Field("backButton", &BackKeyDialog::backButton)
      .Field("dialogObject", &BackKeyDialog::dialogObject)
      .Method("Show", &BackKeyDialog::Show)
      .Method("Hide", &BackKeyDialog::Hide)
      .Method("OnCloseButton", &BackKeyDialog::OnCloseButton);
}

void BackKeyDialog::OnEnable() {
  // Show and Hide are virtual, and a call through a member pointer still reaches an override, so a
  // subclass can change the response without subscribing again.
  GameEventBus::StartListening(GameEvent::BackDialogShow, {this, &BackKeyDialog::Show});
  GameEventBus::StartListening(GameEvent::BackDialogHide, {this, &BackKeyDialog::Hide});
  engine::Ref<engine::GameObject> dialog = dialogObject;
  engine::Ref<engine::Transform> child = dialog->transform().Find(kTextChild);
  engine::Ref<engine::ui::Text> text = child->GetComponent<engine::ui::Text>();
  // The text is fetched on every enable, so it follows what LocalizedStrings returns at that
  // moment.
  text->SetText(foundation::LocalizedStrings::GetBackDialogText());
}

void BackKeyDialog::OnDisable() {
  GameEventBus::StopListening(GameEvent::BackDialogShow, {this, &BackKeyDialog::Show});
  GameEventBus::StopListening(GameEvent::BackDialogHide, {this, &BackKeyDialog::Hide});
}

void BackKeyDialog::Update() {
  // Android's back key arrives as Escape. GetKeyDown holds only in the frame of the press, so a
  // held key clicks once.
  if (engine::Application::Platform() == engine::RuntimePlatform::Android &&
      engine::Input::GetKeyDown(engine::KeyCode::Escape))
    backButton->onClick.Invoke();
}

void BackKeyDialog::Show() { dialogObject->SetActive(true); }

void BackKeyDialog::Hide() { dialogObject->SetActive(false); }

void BackKeyDialog::OnCloseButton() { GameEventBus::TriggerEvent(GameEvent::BackDialogClosed); }

}  // namespace screens
