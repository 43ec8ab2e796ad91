#pragma once
// Fades the UI graphic on its object by a mask texture that is stretched over a rectangle of the canvas, soft
// where the texture is soft. The rectangle is followed every frame, so moving or resizing it moves the mask. On a
// text, the parent's stencil mask is kept but turned off, so the soft edge is the only one.
#include <array>

#include "engine/core/behaviour.h"
#include "engine/core/rect.h"
#include "engine/core/ref.h"
#include "engine/core/type_info.h"
#include "engine/core/vector.h"

namespace engine {
class Material;
class Texture2D;
class Transform;
}  // namespace engine

namespace engine::ui {
class Canvas;
class RectTransform;
}  // namespace engine::ui

namespace ui_graphics {

class SoftEdgeMaskEffect final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<SoftEdgeMaskEffect>& type);

  /// Places the mask texture over `maskRect` and sends the settings to the material.
  void UpdateMaskMaterial();
  /// `maskRect` in the canvas's space; empty without a canvas.
  engine::Rect MaskRectInCanvas();

  engine::Ref<engine::Material> maskMaterial;
  engine::Ref<engine::ui::Canvas> targetCanvas;
  engine::Ref<engine::Transform> canvasTransform;
  /// The rectangle the mask texture covers; this object's own when unset.
  engine::Ref<engine::ui::RectTransform> maskRect;
  engine::Ref<engine::Texture2D> edgeTexture;
  /// Mask values at or below this hide; above it they fade in (0 uses the mask as it is).
  float floatParameter = 0;
  /// Inverts the mask.
  bool flagAsFloat = false;
  /// Reads the mask from the texture's red channel instead of its alpha.
  bool firstIntFlag = false;
  /// Hides everything outside the mask's rectangle.
  bool secondIntFlag = false;
  /// Recomputed every frame: canvas positions to mask texture coordinates.
  engine::Vector2 textureOffset{0, 0};
  engine::Vector2 textureScale{1, 1};

 public:
  void Start() override;
  void Update() override;

 private:
  std::array<engine::Vector3, 4> worldCorners_{};
  std::array<engine::Vector3, 4> canvasCorners_{};
};

}  // namespace ui_graphics
