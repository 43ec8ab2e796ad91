#pragma once
// The first-visit intro overlay: on IntroOverlayOpen it shows the level's intro text, fades it in
// over two real seconds (time is stopped meanwhile) and then lets its close button raise
// IntroOverlayClosed, on which the level begins.
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/type_info.h"
#include "engine/ui/text.h"

namespace screens {

class IntroOverlayPanel final : public engine::Behaviour {
 public:
  /// The panel's child whose Text shows the intro.
  static constexpr std::string_view kLabelChild = "Label";
  static constexpr float kFadeTime = 2;  ///< Real seconds.

  static void Describe(engine::TypeInfo<IntroOverlayPanel>& type);

  void OnEnable() override;
  void OnDisable() override;
  /// Shows the current level's intro text and starts its fade-in.
  void Show();
  /// The close button: acts once per opening, and only after the fade.
  void OnCloseButton();

  bool CanClose() const { return canClose; }

  std::string introText;
  engine::Ref<engine::ui::Text> textLabel;
  bool canClose = false;

 private:
  engine::Coroutine FadeRoutine(float target, float duration);
};

}  // namespace screens
