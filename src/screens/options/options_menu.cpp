/*
 * Connects the options screen's controls with the stored preferences, the audio mixer and, in the
 * gameplay scene, the running level. Start copies stored values into the controls; after that each
 * handler reads its own control, applies the value and stores it, directly or through GameManager.
 * A reset clears the preferences, has GameManager load its settings again and only then brings the
 * controls into line.
 */
#include "screens/options/options_menu.h"

#include <cmath>

#include "engine/assets/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/services/application.h"
#include "engine/services/player_prefs.h"
#include "foundation/localisation/localized_strings.h"
#include "foundation/progress/game_manager.h"
#include "gameplay/level/landing_hint_markers.h"
#include "gameplay/level/level_manager.h"

namespace screens {

using engine::PlayerPrefs;
using foundation::GameManager;

void OptionsMenu::Describe(engine::TypeInfo<OptionsMenu>& type) {
  type.Field("audioMixer", &OptionsMenu::audioMixer)
      .Field("secondVolumeSlider", &OptionsMenu::secondVolumeSlider)
      .Field("firstVolumeSlider", &OptionsMenu::firstVolumeSlider)
      .Field("gravityArrowsToggle", &OptionsMenu::gravityArrowsToggle)
      .Field("landingHintsToggle", &OptionsMenu::landingHintsToggle)
      .Field("levelOverlayToggle", &OptionsMenu::levelOverlayToggle)
      .Field("optionList", &OptionsMenu::optionList)
      .Field("fourthOptionToggle", &OptionsMenu::fourthOptionToggle)
      .Field("optionLabels", &OptionsMenu::optionLabels)
      .Field("backButton", &OptionsMenu::backButton)
      .Field("resetConfirm", &OptionsMenu::resetConfirm)
      .Method("ApplyFirstVolume", &OptionsMenu::ApplyFirstVolume)
      .Method("ApplySecondVolume", &OptionsMenu::ApplySecondVolume)
      .Method("OnGravityArrowsToggle", &OptionsMenu::OnGravityArrowsToggle)
      .Method("OnLandingHintsToggle", &OptionsMenu::OnLandingHintsToggle)
      .Method("OnLevelOverlayToggle", &OptionsMenu::OnLevelOverlayToggle)
      .Method("OnFourthOptionToggle", &OptionsMenu::OnFourthOptionToggle)
      .Method("OpenOptionList", &OptionsMenu::OpenOptionList)
      .Method("ShowResetConfirm", &OptionsMenu::ShowResetConfirm)
      .Method("HideResetConfirm", &OptionsMenu::HideResetConfirm)
      .Method("ResetSettings", &OptionsMenu::ResetSettings)
      .Method("Back", &OptionsMenu::Back);
}

float OptionsMenu::ToDecibels(float volume) { return 20.0f * std::log10(volume); }

// An assigned mixer takes precedence; without one the engine's main mixer is used, so callers need
// no null check.
engine::AudioMixer& OptionsMenu::Mixer() const { return audioMixer ? *audioMixer : engine::AudioMixer::Main(); }

// Guards the handlers that reach into the running level, as this menu can also be open in another
// scene.
bool OptionsMenu::InGameplayScene() {
  return engine::SceneManager::GetActiveScene().buildIndex() == GameManager::GameplaySceneIndex();
}

void OptionsMenu::Start() {
  const std::vector<std::string>& labels = foundation::LocalizedStrings::GetOptionLabels();
  // Both the label objects and the translated strings must hold at least kLabelCount items, in the
  // same order.
  for (size_t i = 0; i < kLabelCount; ++i) {
    engine::Ref<engine::ui::Text> label = optionLabels[i];
    label->SetText(engine::List<std::string>(labels)[i]);
  }
  // Without a stored entry the slider keeps the value it already has, and neither the mixer nor
  // the preferences are touched.
  if (PlayerPrefs::HasKey(GameManager::kMusicVolumeKey)) {
    firstVolumeSlider->SetValue(PlayerPrefs::GetFloat(GameManager::kMusicVolumeKey));
    // Called explicitly so that the mixer gets the stored level whether or not setting the slider
    // raises its change event; it writes the same value back.
    ApplyFirstVolume();
  }
  if (PlayerPrefs::HasKey(GameManager::kEffectsVolumeKey)) {
    secondVolumeSlider->SetValue(PlayerPrefs::GetFloat(GameManager::kEffectsVolumeKey));
    ApplySecondVolume();
  }
  const std::pair<std::string_view, engine::Ref<engine::ui::Toggle>> options[] = {
      {GameManager::kGravityArrowsKey, gravityArrowsToggle},
      {GameManager::kLandingHintsKey, landingHintsToggle},
      {GameManager::kLevelOverlayKey, levelOverlayToggle}};
  for (const auto& [key, toggle] : options)
    if (PlayerPrefs::HasKey(key)) toggle->SetIsOn(PlayerPrefs::GetInt(key) != 0);
}

void OptionsMenu::UpdateBackKey() {
  // Goes through the button's click event, so the key does whatever a tap on the button does.
  if (engine::Application::Platform() == engine::RuntimePlatform::Android &&
      engine::Input::GetKeyDown(engine::KeyCode::Escape))
    backButton->onClick.Invoke();
}

void OptionsMenu::ApplyFirstVolume() {
  const float v = firstVolumeSlider->value();
  Mixer().SetFloat(engine::AudioMixer::kMusicVolume, ToDecibels(v));
  PlayerPrefs::SetFloat(GameManager::kMusicVolumeKey, v);
}

void OptionsMenu::ApplySecondVolume() {
  const float v = secondVolumeSlider->value();
  Mixer().SetFloat(engine::AudioMixer::kEffectsVolume, ToDecibels(v));
  PlayerPrefs::SetFloat(GameManager::kEffectsVolumeKey, v);
}

void OptionsMenu::OnGravityArrowsToggle() {
  GameManager::Instance()->SetGravityArrowsEnabled(gravityArrowsToggle->isOn() ? 1 : 0);
}

void OptionsMenu::OnLandingHintsToggle() {
  const bool on = landingHintsToggle->isOn();
  // Only switching off needs work in the level: markers already on screen have to go at once.
  // Switching on merely stores the choice and shows nothing here.
  if (!on && InGameplayScene()) {
    engine::Ref<engine::GameObject> holder = engine::GameObject::Find(kLandingHintsObject);
    engine::Ref<gameplay::LandingHintMarkers> markers = holder->GetComponent<gameplay::LandingHintMarkers>();
    if (markers->IsVisible()) markers->Hide();
  }
  GameManager::Instance()->SetLandingHintsEnabled(on ? 1 : 0);
}

void OptionsMenu::OnLevelOverlayToggle() {
  const bool on = levelOverlayToggle->isOn();
  // Unlike the landing hints, the overlay follows the toggle in both directions straight away.
  if (InGameplayScene()) {
    engine::Ref<gameplay::LevelManager> manager = gameplay::LevelManager::Instance();
    manager->SetOverlayActive(on);
  }
  GameManager::Instance()->SetLevelOverlayEnabled(on ? 1 : 0);
}

// The stored value is inverted: on is kept as 0 and off as 1. ShowRestoredSettings reads it the
// same way, so the two must change together.
void OptionsMenu::OnFourthOptionToggle() { GameManager::SetFourthOptionStored(fourthOptionToggle->isOn() ? 0 : 1); }

void OptionsMenu::OpenOptionList() {
  // Binding on each opening picks up levels unlocked since the last one. It runs before the panel
  // is activated, so a data file that cannot be read leaves the list closed.
  optionList->Bind();
  optionList->gameObject().SetActive(true);
}

void OptionsMenu::ShowResetConfirm() { resetConfirm->SetActive(true); }

void OptionsMenu::HideResetConfirm() { resetConfirm->SetActive(false); }

// The first-run mark is kept: without it the next start would take the player for a new one and
// erase the progress.
void OptionsMenu::ResetSettings() {
  // Both reads must come before DeleteAll. The separate key check tells a stored 0 from no entry,
  // so the mark is written back only if it existed.
  const bool hadFirstRun = PlayerPrefs::HasKey(GameManager::kFirstRunKey);
  const int firstRun = PlayerPrefs::GetInt(GameManager::kFirstRunKey);
  PlayerPrefs::DeleteAll();
  if (hadFirstRun) PlayerPrefs::SetInt(GameManager::kFirstRunKey, firstRun);
  // Loaded after the deletion and before the controls are refreshed, because the refresh asks
  // GameManager for the option values.
  GameManager::Instance()->LoadSettings();
  ShowRestoredSettings();
  if (resetConfirm) resetConfirm->SetActive(false);
}

void OptionsMenu::ShowRestoredSettings() {
  // The volumes have no entry now, which is full level.
  firstVolumeSlider->SetValueWithoutNotify(kDefaultVolume);
  // Silent setting keeps the change event from running the Apply handlers, which would write a
  // volume entry again just after the deletion.
  secondVolumeSlider->SetValueWithoutNotify(kDefaultVolume);
  // The silent sliders leave the mixer at its old level, so it is set directly.
  Mixer().SetFloat(engine::AudioMixer::kMusicVolume, ToDecibels(kDefaultVolume));
  Mixer().SetFloat(engine::AudioMixer::kEffectsVolume, ToDecibels(kDefaultVolume));
  // Through the handlers, so that the running level follows the restored options too.
  GameManager* game = GameManager::Instance();
  gravityArrowsToggle->SetIsOn(game->GravityArrowsEnabled());
  landingHintsToggle->SetIsOn(game->LandingHintsEnabled());
  levelOverlayToggle->SetIsOn(game->LevelOverlayEnabled());
  // Set silently so that showing the value does not store it; 0 counts as on, as in
  // OnFourthOptionToggle.
  fourthOptionToggle->SetIsOnWithoutNotify(PlayerPrefs::GetInt(GameManager::kFourthOptionKey) == 0);
}

// Closes one layer a call: an open option list first, and the menu itself on the next call.
void OptionsMenu::Back() {
  if (optionList && optionList->gameObject().activeSelf())
    optionList->gameObject().SetActive(false);
  else
    gameObject().SetActive(false);
}

}  // namespace screens
