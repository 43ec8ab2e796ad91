/*
 * Labels one page of the world pager and opens the world list on a tap. SetLabel may come before
 * Awake, so both go through Bind, which looks the label up once. The text must sit on the first
 * child.
 */
#include "screens/selection/open_screen_button.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "screens/selection/chapter_select_screen.h"
#include "screens/selection/world_list_popup.h"

namespace screens {

void OpenScreenButton::Describe(engine::TypeInfo<OpenScreenButton>& type) {
  type.Method("OnClick", &OpenScreenButton::OnClick).Method("SetLabel", &OpenScreenButton::SetLabel);
}

void OpenScreenButton::Bind() {
  if (bound) return;
  bound = true;
  if (transform().childCount() > 0) labelText = transform().GetChild(0).GetComponent<engine::ui::Text>();
}

void OpenScreenButton::Start() { screen = engine::FindObjectOfType<ChapterSelectScreen>(); }

void OpenScreenButton::SetLabel(const std::string& label) {
  Bind();
  labelText->SetText(label);
}

void OpenScreenButton::OnClick() {
  // Activated before the search below, so that the lookup meets an active popup.
  screen->WorldListPopupObject()->SetActive(true);
  popup = engine::FindObjectOfType<WorldListPopup>();
  popup->Refresh();
  if (foundation::RandomClipPlayer* clicks = screen->ClickPlayer()) clicks->PlayRandom();
}

}  // namespace screens
