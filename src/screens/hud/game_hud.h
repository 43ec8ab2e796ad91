#pragma once
// The gameplay scene's head-up display. It opens and closes the pause, failed, complete and wait
// panels when the level's states announce them, greys and locks the bar buttons while the level is
// over, shows the current gravity, and turns its buttons into bus events for the states. Its home,
// level-select and replay actions leave or reload the level after the click sound. The panels that
// derive from it share this binding and these handlers.
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/color.h"
#include "engine/core/game_object.h"
#include "engine/core/list.h"
#include "engine/core/type_info.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "gameplay/level/level_session.h"

namespace screens {

class GameHud : public engine::Behaviour {
 public:
  static constexpr std::string_view kBindFailed = "GameHud: the HUD is missing a panel, a bar button or its session";
  static constexpr engine::Color kDisabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
  static constexpr engine::Color kEnabledColor{1, 1, 1, 1};
  static constexpr int kIndicatorCount = 4;

  static void Describe(engine::TypeInfo<GameHud>& type);

  /// BindPanels; a missing object is logged once and the HUD goes on with what it bound.
  void Awake() override;
  void OnEnable() override;
  /// Stops listening and gives a stopped game its time back.
  void OnDisable() override;
  void Update() override { UpdateBackKey(); }

  void BindPanels();
  void FindPanels();
  /// The Android back key clicks the back button while no panel is open.
  void UpdateBackKey();

  void ShowPausePanel() { pausePanel->SetActive(true); }
  void HidePausePanel() { pausePanel->SetActive(false); }
  void ShowCompletePanel() { completePanel->SetActive(true); }
  void HideCompletePanel() { completePanel->SetActive(false); }
  void ShowFailPanel() { failPanel->SetActive(true); }
  void HideFailPanel() { failPanel->SetActive(false); }
  void ShowWaitPanel() { waitPanel->SetActive(true); }
  void HideWaitPanel() { waitPanel->SetActive(false); }
  void ShowIntroCover() { introCover->SetActive(true); }
  void HideIntroCover() { introCover->SetActive(false); }
  void EnableButtons();
  void DisableButtons();
  /// Shows the indicator of the current gravity: down 0, up 1, left 2, right (or anything else) 3.
  void ShowGravityIndicator();
  static int IndicatorIndex(int gravity);
  /// Once the level is built, lays out what the failed and complete panels may show, so that opening either in
  /// the middle of play rasterises nothing.
  void PrepareTexts();

  // Button handlers.
  void OnRestartButton();
  void OnContinueButton();
  void OnPauseButton();
  void OnHomeButton();
  void OnLevelSelectButton();
  void OnReplayButton();

  engine::Ref<engine::AudioSource> clickSource;
  engine::Ref<engine::Transform> hudRoot;
  engine::List<engine::Ref<engine::GameObject>> gravityIndicators;  ///< Down, up, left, right.

  engine::Ref<engine::GameObject> introCover;
  engine::Ref<engine::GameObject> secondaryPanel;
  engine::Ref<engine::ui::Button> backButton;
  engine::Ref<engine::GameObject> pausePanel;
  engine::Ref<engine::GameObject> waitPanel;
  engine::Ref<engine::GameObject> failPanel;
  engine::Ref<engine::GameObject> completePanel;
  engine::Ref<engine::ui::Button> barButtonA;
  engine::Ref<engine::ui::Image> barIconA;
  engine::Ref<engine::ui::Button> barButtonB;
  engine::Ref<engine::ui::Image> barIconB;
  engine::Color disabledColor;
  engine::Color enabledColor;
  engine::Ref<gameplay::LevelSession> levelSession;

 protected:
  /// Lays out the strings this panel may show, while it is still closed; the HUD itself shows none.
  virtual void PreparePanelTexts() {}
  /// The click clip that scene changes and replays wait for; null without a source.
  engine::Ref<engine::AudioClip> ClickClip() const;
  /// The Android back key went down this frame.
  static bool BackKeyPressed();

 private:
  void AddListeners();
  void RemoveListeners();
};

}  // namespace screens
