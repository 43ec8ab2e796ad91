#pragma once
#include "engine/core/ref.h"
#include "engine/ui/i_canvas_raycast_filter.h"
#include "engine/ui/layout/layout_interfaces.h"
#include "engine/ui/maskable_graphic.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace engine::ui {

/// Shows a sprite: stretched (simple), nine-sliced with unstretched borders, tiled, or filled part-way in a bar or
/// a sweep. Its quads run lower left, upper left, upper right, lower right. Without a sprite it is a plain
/// rectangle of its colour.
class Image : public MaskableGraphic, public PreferredSizeLayoutElement, public ICanvasRaycastFilter {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  /// Fill origins by method: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial90 0 lower left,
  /// 1 upper left, 2 upper right, 3 lower right; Radial180 and Radial360 0 bottom, 1 left (right for 360),
  /// 2 top, 3 right (left for 360).
  enum class OriginHorizontal { Left, Right };
  enum class OriginVertical { Bottom, Top };
  enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
  enum class Origin180 { Bottom, Left, Top, Right };
  enum class Origin360 { Bottom, Right, Top, Left };

  static void Describe(TypeInfo<Image>& type);

  Sprite* sprite() const;
  void SetSprite(Sprite* sprite);
  /// Shown instead of the sprite while set (a sprite-swap transition sets it).
  Sprite* overrideSprite() const;
  void SetOverrideSprite(Sprite* sprite);
  /// The override sprite when there is one, else the sprite.
  Sprite* activeSprite() const;

  Type type() const { return type_; }
  void SetType(Type type) { Set(type_, type); }
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool value) { Set(preserveAspect_, value); }
  /// Sliced and tiled: whether the middle is drawn.
  bool fillCenter() const { return fillCenter_; }
  void SetFillCenter(bool value) { Set(fillCenter_, value); }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method);
  /// 0..1.
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool value) { Set(fillClockwise_, value); }
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { Set(fillOrigin_, origin); }
  /// Scales the sprite's pixels per unit for the borders of sliced and tiled images.
  float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
  void SetPixelsPerUnitMultiplier(float value) { Set(pixelsPerUnitMultiplier_, Mathf::Max(0.01f, value)); }
  /// Rays hit only where the sprite's alpha is at least this; 0 hits the whole rectangle. Needs a texture that
  /// keeps its pixels.
  float alphaHitTestMinimumThreshold = 0;

  /// Sprite pixels for one canvas unit: the sprite's pixels per unit over the canvas's reference.
  float pixelsPerUnit() const;
  bool hasBorder() const;
  std::shared_ptr<Texture2D> mainTexture() const override;
  /// The sprite's size in canvas units.
  void SetNativeSize() override;

  float preferredWidth() const override;
  float preferredHeight() const override;

  bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) override;

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  template <class T>
  void Set(T& field, T value) {
    if (field == value) return;
    field = value;
    SetVerticesDirty();
  }
  /// The rectangle the picture takes: the whole rect, or the part that keeps the sprite's aspect.
  Rect DrawingRect() const;
  float multipliedPixelsPerUnit() const { return pixelsPerUnit() * pixelsPerUnitMultiplier_; }
  void GenerateSimple(VertexHelper& vh) const;
  void GenerateSliced(VertexHelper& vh) const;
  void GenerateTiled(VertexHelper& vh) const;
  void GenerateFilled(VertexHelper& vh) const;
  /// Where a point of the rect (from its lower left) falls in the sprite, in sprite pixels.
  Vector2 MapToSprite(Vector2 local, const Rect& rect) const;

  Ref<Sprite> sprite_;
  Ref<Sprite> overrideSprite_;
  Type type_ = Type::Simple;
  bool preserveAspect_ = false;
  bool fillCenter_ = true;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1;
  bool fillClockwise_ = true;
  int fillOrigin_ = 0;
  float pixelsPerUnitMultiplier_ = 1;
  mutable bool reportedUnreadable_ = false;
};

}  // namespace engine::ui
