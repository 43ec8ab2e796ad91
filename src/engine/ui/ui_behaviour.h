#pragma once
#include "engine/core/behaviour.h"

namespace engine::ui {

class RectTransform;

/// The base of the UI's components: a behaviour that can tell whether it takes part, and that hears when the
/// canvases above it change.
class UIBehaviour : public Behaviour {
 public:
  /// Whether the component takes part in drawing, layout and events: active and enabled by default.
  virtual bool IsActive() const { return isActiveAndEnabled(); }
  /// Sent to the UI components under a canvas that was enabled, disabled or moved in the hierarchy.
  virtual void OnCanvasHierarchyChanged() {}

  /// The object's rect transform, or null when it has a plain transform.
  RectTransform* rectTransformOrNull() const;
  /// Sends OnCanvasHierarchyChanged to the enabled UI components of `object` and everything below it.
  static void SendCanvasHierarchyChanged(GameObject& object);
};

}  // namespace engine::ui
