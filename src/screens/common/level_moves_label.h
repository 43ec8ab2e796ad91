#pragma once
// A label that shows the level's move count once, when it starts.
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/type_info.h"
#include "engine/ui/text.h"
#include "gameplay/level/level_session.h"

namespace screens {

class LevelMovesLabel final : public engine::Behaviour {
 public:
  /// The child whose Text shows the count.
  static constexpr std::string_view kValuePath = "Value";

  static void Describe(engine::TypeInfo<LevelMovesLabel>&) {}

  void Awake() override;
  void Start() override;

  engine::Ref<engine::ui::Text> valueText;
  engine::Ref<gameplay::LevelSession> levelSession;
};

}  // namespace screens
