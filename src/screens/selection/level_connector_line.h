#pragma once
// The line between two consecutive main level buttons of a grid, shown only when both levels are unlocked.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/type_info.h"
#include "ui_graphics/lines/polyline_graphic.h"

namespace screens {

class LevelPanelController;

class LevelConnectorLine final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<LevelConnectorLine>&) {}
  void Start() override;

  engine::Ref<engine::Transform> buttonsContainer;
  engine::Ref<engine::Transform> fromButton;
  engine::Ref<engine::Transform> toButton;
  engine::Ref<LevelPanelController> fromController;
  engine::Ref<LevelPanelController> toController;
  std::vector<engine::Vector2> points;
  engine::Ref<ui_graphics::PolylineGraphic> line;
};

}  // namespace screens
