#pragma once
#include <climits>
#include <vector>

#include "engine/ui/events/raycast_result.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {
class Camera;
}  // namespace engine

namespace engine::ui {

class PointerEventData;

/// Finds what a pointer is over, for the event system. Every enabled raycaster is asked; their results are
/// sorted together.
class BaseRaycaster : public UIBehaviour {
 public:
  /// Appends the hits at the event's position, nearest (topmost) first.
  virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
  /// The camera rays come from; null for overlay canvases.
  virtual const Camera* eventCamera() const = 0;
  /// Orders raycasters against each other before their hits are compared: higher first.
  virtual int sortOrderPriority() const { return INT_MIN; }
  virtual int renderOrderPriority() const { return INT_MIN; }
  /// The topmost raycaster above this one (itself when none): hits of one root compare by depth.
  BaseRaycaster* rootRaycaster() const;

  /// The enabled raycasters, in the order they were enabled.
  static const std::vector<BaseRaycaster*>& all();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine::ui
