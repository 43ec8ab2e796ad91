#pragma once
#include "engine/core/color.h"
#include "engine/core/vector.h"

namespace engine::ui {

/// One vertex of a UI mesh with every channel a mesh effect may read or write. Drawing uses the position, the
/// colour and the xy of uv0; the other channels travel with the mesh for effects and custom materials.
struct UIVertex {
  Vector3 position;
  Vector3 normal{0, 0, -1};
  Vector4 tangent{1, 0, 0, -1};
  Color32 color{255, 255, 255, 255};
  Vector4 uv0;
  Vector4 uv1;
  Vector4 uv2;
  Vector4 uv3;

  /// A white vertex at the origin facing the viewer: the starting point for made-up vertices.
  static UIVertex simpleVert() { return {}; }
};

}  // namespace engine::ui
