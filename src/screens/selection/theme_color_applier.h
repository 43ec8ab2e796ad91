#pragma once
// Recolours a piece of UI with inverted colours while the extra-level view is on.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/type_info.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace screens {

class ThemeColorApplier final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<ThemeColorApplier>&) {}

  void Start() override;
  /// Listens again when shown after being hidden, and catches up with the view.
  void OnEnable() override;
  void OnDisable() override;
  void Apply();

  bool inverted = false;
  std::vector<engine::Ref<engine::ui::Image>> images;
  std::vector<engine::Ref<engine::ui::Text>> texts;

 private:
  void Listen(bool on);
  bool started = false;
  bool listening = false;
};

}  // namespace screens
