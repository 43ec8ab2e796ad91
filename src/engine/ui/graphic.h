#pragma once
// The base of everything the UI draws. A graphic builds its mesh in OnPopulateMesh; dirty marks queue it for the
// frame's one rebuild, which regenerates the mesh (and runs the mesh effects on it) or updates the material.
#include <memory>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/rect.h"
#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {
class Camera;
class Material;
class Texture2D;
}  // namespace engine

namespace engine::ui {

class Canvas;
class CanvasRenderer;
class RectTransform;
class VertexHelper;

class Graphic : public UIBehaviour, public ICanvasElement {
 public:
  static void Describe(TypeInfo<Graphic>& type);

  Color color() const { return color_; }
  virtual void SetColor(Color color);
  /// Whether rays can hit it (and it blocks what is behind).
  bool raycastTarget() const { return raycastTarget_; }
  virtual void SetRaycastTarget(bool value);
  /// Moves the edges that rays see inwards: left, bottom, right, top, in local units.
  Vector4 raycastPadding;

  RectTransform& rectTransform() const;
  /// The nearest enabled canvas above it, or null.
  Canvas* canvas() const;
  CanvasRenderer& canvasRenderer() const;
  /// Its place in its canvas's drawing order; -1 while it is not drawn.
  int depth() const;

  /// The built-in UI material: the sprite shader.
  static Material& defaultGraphicMaterial();
  /// A 1 x 1 white texture, for graphics without a picture.
  static const std::shared_ptr<Texture2D>& whiteTexture();
  virtual Material* defaultMaterial() const { return &defaultGraphicMaterial(); }
  /// The material set on it, else the default.
  virtual Material* material() const;
  /// Draws with a material that belongs to someone else (the asset system, usually); null for the default.
  virtual void SetMaterial(Material* material);
  /// Draws with a material made for this graphic, which it then keeps.
  void SetMaterial(std::shared_ptr<Material> material);
  /// The material after the material modifiers on the object have had their say, as it is drawn.
  virtual Material* materialForRendering() const;
  /// The texture drawn with; white by default.
  virtual std::shared_ptr<Texture2D> mainTexture() const { return whiteTexture(); }

  virtual void SetAllDirty();
  virtual void SetLayoutDirty();
  virtual void SetVerticesDirty();
  virtual void SetMaterialDirty();
  /// Raised by the dirty marks, after queueing.
  Event<> onDirtyLayout;
  Event<> onDirtyVertices;
  Event<> onDirtyMaterial;

  void Rebuild(CanvasUpdate update) override;
  /// Sets the size to the natural size of what it shows; graphics without one keep theirs.
  virtual void SetNativeSize() {}

  /// Whether a ray at the screen point hits it: the raycast filters on its object and above (up to a canvas that
  /// overrides sorting) must all allow it.
  virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera);
  Vector2 PixelAdjustPoint(Vector2 point) const;
  /// The rectangle moved to whole screen pixels on a pixel-perfect canvas.
  Rect GetPixelAdjustedRect() const;

  /// Fades the drawn tint (not `color`) to `target` over `duration` seconds; at once when 0 or inactive.
  virtual void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB = true);
  virtual void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

  /// Mesh rebuilds since it was made, for tests and profiling.
  int meshBuildCount() const { return meshBuilds_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnRectTransformDimensionsChange() override;
  void OnTransformParentChanged() override;
  void OnCanvasHierarchyChanged() override;
  void OnDidApplyAnimationProperties() override;

  /// Builds the mesh in local space. The default is one quad over the rect in `color`.
  virtual void OnPopulateMesh(VertexHelper& vh);
  virtual void UpdateGeometry();
  virtual void UpdateMaterial();
  /// Whether masks and clipping above apply to it.
  virtual bool IsMaskable() const { return false; }
  /// Tells the renderer that whether masks apply changed.
  void RefreshMaskable();

  Color color_ = Color::white();
  bool raycastTarget_ = true;
  Ref<Material> material_;
  std::shared_ptr<Material> ownedMaterial_;

 private:
  void CacheCanvas();
  void DoMeshGeneration();
  Coroutine ColorTween(Color from, Color to, float duration, bool ignoreTimeScale, bool useRGB, bool useAlpha);

  Ref<Canvas> canvas_;
  mutable Ref<CanvasRenderer> renderer_;
  bool vertsDirty_ = false;
  bool materialDirty_ = false;
  int meshBuilds_ = 0;
  CoroutineHandle tween_;
};

}  // namespace engine::ui
