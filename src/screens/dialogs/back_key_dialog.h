#pragma once
// The Android back key's dialog: it shows the localised question, clicks its back button on the
// back key, and its close button raises BackDialogClosed.
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/type_info.h"
#include "engine/ui/controls/button.h"

namespace screens {

class BackKeyDialog : public engine::Behaviour {
 public:
  /// The dialog's child whose text asks the question.
  static constexpr std::string_view kTextChild = "Card/Text";

  static void Describe(engine::TypeInfo<BackKeyDialog>& type);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  virtual void Show();
  virtual void Hide();
  void OnCloseButton();

  engine::Ref<engine::ui::Button> backButton;
  engine::Ref<engine::GameObject> dialogObject;
};

}  // namespace screens
