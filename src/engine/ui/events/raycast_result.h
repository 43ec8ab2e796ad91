#pragma once
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/vector.h"

namespace engine::ui {

class BaseRaycaster;

/// One hit of a ray from a screen point.
struct RaycastResult {
  Ref<GameObject> gameObject;
  BaseRaycaster* module = nullptr;  ///< The raycaster that found it.
  float distance = 0;               ///< From the camera, in world units; 0 on overlay canvases.
  float index = 0;                  ///< The order it was found in.
  int depth = 0;                    ///< Drawing order within its canvas: higher is on top.
  int sortingLayer = 0;             ///< The sorting layer's place in drawing order.
  int sortingOrder = 0;
  Vector3 worldPosition;
  Vector3 worldNormal;
  Vector2 screenPosition;

  bool isValid() const { return module != nullptr && static_cast<bool>(gameObject); }
  void Clear() { *this = RaycastResult(); }
};

}  // namespace engine::ui
