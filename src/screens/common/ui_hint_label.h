#pragma once
// A label item: when it starts it shows or hides its target, puts its caption on its text (or a
// fallback when it has none) and moves itself to its stored anchored position.
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/type_info.h"
#include "engine/core/vector.h"
#include "engine/ui/text.h"

namespace screens {

class UiHintLabel final : public engine::Behaviour {
 public:
  /// Shown when the caption is empty.
  static constexpr std::string_view kFallbackCaption = "-";

  static void Describe(engine::TypeInfo<UiHintLabel>& type);

  void Start() override;

  const std::string& Caption() const { return caption; }
  void SetCaption(std::string value) { caption = std::move(value); }
  engine::Vector2 Position() const { return position; }
  void SetPosition(engine::Vector2 value) { position = value; }

  bool showTarget = true;  ///< Whether targetObject is active.
  engine::Ref<engine::GameObject> targetObject;
  engine::Ref<engine::ui::Text> captionText;
  std::string caption;
  engine::Vector2 position;  ///< The item's anchored position, in canvas units.
};

}  // namespace screens
