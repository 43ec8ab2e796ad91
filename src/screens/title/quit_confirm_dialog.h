#pragma once
// Asks whether to leave the game; the title's back key opens and closes it.
#include "engine/core/behaviour.h"
#include "engine/core/type_info.h"
#include "engine/ui/text.h"

namespace screens {

class QuitConfirmDialog final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<QuitConfirmDialog>& type);

  /// Puts the question and the two answers in the current language on the three texts.
  void Start() override;
  void Quit();
  /// Closes the dialog.
  void Cancel();

  engine::Ref<engine::ui::Text> firstText;   ///< The question.
  engine::Ref<engine::ui::Text> secondText;  ///< The quit button's label.
  engine::Ref<engine::ui::Text> thirdText;   ///< The stay button's label.
};

}  // namespace screens
