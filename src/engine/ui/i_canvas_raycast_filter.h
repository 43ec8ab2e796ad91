#pragma once
#include "engine/core/vector.h"

namespace engine {
class Camera;
}  // namespace engine

namespace engine::ui {

/// A component that decides whether a ray at a screen point may hit the graphics on its object and below.
class ICanvasRaycastFilter {
 public:
  virtual ~ICanvasRaycastFilter() = default;
  /// `eventCamera` is null for overlay canvases.
  virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) = 0;
};

}  // namespace engine::ui
