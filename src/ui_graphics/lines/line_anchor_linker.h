#pragma once
// Keeps the polyline on its object running through a set of UI objects: whenever one of them has moved its
// anchored position, the line's points are set again to where they are now, in the canvas's space. Moves made
// only through a parent, a scale or a rotation are not noticed.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/type_info.h"
#include "engine/core/vector.h"

namespace engine::ui {
class RectTransform;
}  // namespace engine::ui

namespace ui_graphics {

class PolylineGraphic;

class LineAnchorLinker final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<LineAnchorLinker>& type);

  void Awake() override;
  void Update() override;

  /// The UI objects the line runs through, in order.
  std::vector<engine::Ref<engine::ui::RectTransform>> targets;

 private:
  /// The targets' anchored positions when the line was last set.
  std::vector<engine::Vector2> lastTargetPositions_;
  engine::Ref<engine::ui::RectTransform> canvasRect_;
  engine::Ref<engine::ui::RectTransform> ownRect_;
  engine::Ref<PolylineGraphic> line_;
};

}  // namespace ui_graphics
