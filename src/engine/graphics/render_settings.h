#pragma once
// Settings of the whole picture, as values that code reads and writes: the ambient light of lit meshes, and the
// shadow distance, which is a setting only, since nothing draws shadows.
#include "engine/core/color.h"

namespace engine {

class RenderSettings {
 public:
  /// The light every lit mesh gets from all sides, before its directional lights.
  static Color ambientLight();
  static void SetAmbientLight(Color color);
};

class QualitySettings {
 public:
  /// World units from the camera within which shadows would be drawn; 150 by default, never negative.
  static float shadowDistance();
  static void SetShadowDistance(float distance);
};

}  // namespace engine
