/*
 * Puts translated words on two labels and leaves the scene when a button is pressed. Both buttons
 * share one way out, which notes that leaving has begun, plays a random click and starts a
 * coroutine that loads the chosen scene after the clip.
 */
#include "menu_stand_in.h"

#include "foundation/flow/game_flow_util.h"
#include "foundation/localisation/localized_strings.h"
#include "foundation/progress/game_manager.h"

namespace apps {

namespace {

/// The current language's word for a base text of the first table; the base text itself when it has none.
std::string Translate(std::string_view base) {
  const foundation::TranslationTable& table = foundation::LocalizedStrings::GetTranslationTable1();
  auto it = table.find(base);
  return it == table.end() ? std::string(base) : it->second;
}

}  // namespace

void MenuStandIn::Describe(engine::TypeInfo<MenuStandIn>& type) {
  type.Field("nameLabel", &MenuStandIn::nameLabel)
      .Field("playLabel", &MenuStandIn::playLabel)
      .Field("clicks", &MenuStandIn::clicks)
      .Method("OnPlayButton", &MenuStandIn::OnPlayButton)
      .Method("OnBackButton", &MenuStandIn::OnBackButton);
}

void MenuStandIn::Start() {
  if (nameLabel) nameLabel->SetText(Translate(kGameName));
  if (playLabel) playLabel->SetText(Translate(kPlay));
}

void MenuStandIn::OnPlayButton() {
  if (leaving_) return;
  engine::Ref<foundation::GameManager> manager = foundation::GameManager::Instance();
  // The resume point is selected before the load starts, so it is already in place when the
  // gameplay scene comes up.
  manager->SelectWorldAndLevel(manager->ResumeWorld(), manager->ResumeLevel());
  ClickThenLoad(foundation::GameManager::GameplaySceneIndex());
}

void MenuStandIn::OnBackButton() {
  if (!leaving_) ClickThenLoad(foundation::GameManager::TitleSceneIndex());
}

void MenuStandIn::ClickThenLoad(int buildIndex) {
  // Set first, so that further presses of either button are ignored while the click plays. Nothing
  // here clears it again.
  leaving_ = true;
  clicks->PlayRandom();
  // LastClip is read after PlayRandom, so the wait is for the clip just picked.
  StartCoroutine(foundation::GameFlowUtil::WaitForClipThenLoadScene(clicks->LastClip(), buildIndex));
}

}  // namespace apps
