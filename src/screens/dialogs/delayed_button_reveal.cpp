/*
 * Waits in a coroutine begun by Start, then enables the button on its own object and activates the
 * reveal object.
 */
#include "screens/dialogs/delayed_button_reveal.h"

namespace screens {

void DelayedButtonReveal::Start() {
  button = GetComponent<engine::ui::Button>();
  StartCoroutine(RevealRoutine());
}

engine::Coroutine DelayedButtonReveal::RevealRoutine() {
  co_await engine::WaitForSeconds(kDelay);
  button->SetInteractable(true);
  revealObject->SetActive(true);
}

}  // namespace screens
