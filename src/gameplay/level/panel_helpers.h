#pragma once
// Two helpers that UI events in the gameplay scene call: a pair of handlers that show and hide one
// object, and a label that takes the HUD caption and can unlock its button.
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/type_info.h"

namespace gameplay {

class PairedToggle final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<PairedToggle>& type) {
    type.Field("target", &PairedToggle::target).Method("Show", &PairedToggle::Show).Method("Hide", &PairedToggle::Hide);
  }

  void Show() { target->SetActive(true); }
  void Hide() { target->SetActive(false); }

  engine::Ref<engine::GameObject> target;  ///< Scene.
};

class LanguageLabel final : public engine::Behaviour {
 public:
  /// The child whose text shows the caption.
  static constexpr std::string_view kCaptionPath = "Caption";

  static void Describe(engine::TypeInfo<LanguageLabel>& type) {
    type.Field("button", &LanguageLabel::button).Method("EnableButton", &LanguageLabel::EnableButton);
  }

  void Start() override;
  /// Makes the button's selectable interactable.
  void EnableButton();

  engine::Ref<engine::GameObject> button;  ///< Scene: carries a selectable.
};

}  // namespace gameplay
