/*
 * Finds the level session and the value child's text in Awake, so that both references are set by
 * the time Start writes the count.
 */
#include "screens/common/level_moves_label.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace screens {

void LevelMovesLabel::Awake() {
  levelSession = engine::FindObjectOfType<gameplay::LevelSession>();
  engine::Ref<engine::Transform> value = transform().Find(kValuePath);
  valueText = value->GetComponent<engine::ui::Text>();
}

void LevelMovesLabel::Start() { valueText->SetText(std::to_string(levelSession->Moves())); }

}  // namespace screens
