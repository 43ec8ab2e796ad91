#pragma once
// A menu that steps through a list of objects.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/type_info.h"

namespace engine::ui {
class GuiText;
}  // namespace engine::ui

namespace samples {

/// Shows one object of its list at a time, and names it in a legacy GUI text.
class ActivatorMenu final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<ActivatorMenu>& type);

  void Start() override;
  /// The next object, after the last the first.
  void ShowNext();

  engine::Ref<engine::ui::GuiText> label;
  std::vector<engine::Ref<engine::GameObject>> objects;
  int currentIndex = 0;
};

}  // namespace samples
