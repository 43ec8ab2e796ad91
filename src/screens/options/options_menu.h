#pragma once
// The options screen: two volume sliders and four option toggles, each applied and stored at
// once, a reset of every stored setting (the first-run mark survives it, so progress is kept), and
// the list panel of lessons. In the gameplay scene the landing-hint and overlay toggles also act
// on the running level.
#include <string_view>

#include "engine/audio/audio_mixer.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/list.h"
#include "engine/core/type_info.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text.h"
#include "screens/options/option_list_binder.h"

namespace screens {

class OptionsMenu final : public engine::Behaviour {
 public:
  /// The gameplay scene's object that carries the landing-hint markers.
  static constexpr std::string_view kLandingHintsObject = "LandingHints";
  static constexpr int kLabelCount = 3;
  /// A volume that was never stored: the mixer's own full level.
  static constexpr float kDefaultVolume = 1;

  static void Describe(engine::TypeInfo<OptionsMenu>& type);

  void Start() override;
  void Update() override { UpdateBackKey(); }
  void UpdateBackKey();

  void ApplyFirstVolume();
  void ApplySecondVolume();
  void OnGravityArrowsToggle();
  void OnLandingHintsToggle();
  void OnLevelOverlayToggle();
  void OnFourthOptionToggle();
  void OpenOptionList();
  void ShowResetConfirm();
  void HideResetConfirm();
  void ResetSettings();
  void Back();

  /// 20·log10(v): the mixer level of a slider value (minus infinity at 0).
  static float ToDecibels(float volume);

  engine::Ref<engine::AudioMixer> audioMixer;
  engine::Ref<engine::ui::Slider> secondVolumeSlider;
  engine::Ref<engine::ui::Slider> firstVolumeSlider;
  engine::Ref<engine::ui::Toggle> gravityArrowsToggle;
  engine::Ref<engine::ui::Toggle> landingHintsToggle;
  engine::Ref<engine::ui::Toggle> levelOverlayToggle;
  engine::Ref<OptionListBinder> optionList;
  engine::Ref<engine::ui::Toggle> fourthOptionToggle;
  engine::List<engine::Ref<engine::ui::Text>> optionLabels;
  engine::Ref<engine::ui::Button> backButton;
  engine::Ref<engine::GameObject> resetConfirm;

 private:
  engine::AudioMixer& Mixer() const;
  /// Puts the stored settings (or their defaults) on the controls and the mixer.
  void ShowRestoredSettings();
  static bool InGameplayScene();
};

}  // namespace screens
