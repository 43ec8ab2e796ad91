#pragma once
// What an item implements to take part in box selection.
#include "engine/core/transform.h"

namespace ui_controls {

/// A selectable item: a behaviour (a UI element, or a scene object with a renderer) that shows whether it is
/// selected, and whether it lies inside the box being dragged. A RectTransform marks a UI item. A behaviour that
/// implements it answers transform() with its own: `return Behaviour::transform();`.
class BoxSelectableItem {
 public:
  virtual ~BoxSelectableItem() = default;

  virtual bool isSelected() const = 0;
  virtual void SetIsSelected(bool selected) = 0;
  /// Inside the box being dragged; selected on release.
  virtual bool isPending() const = 0;
  virtual void SetIsPending(bool pending) = 0;
  virtual engine::Transform& transform() const = 0;
};

}  // namespace ui_controls
