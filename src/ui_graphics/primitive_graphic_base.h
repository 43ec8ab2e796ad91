#pragma once
// The base of the toolkit's procedural UI graphics: shapes and lines that build their own mesh in OnPopulateMesh
// instead of stretching a picture. It carries an optional sprite whose texture the mesh may use, answers the
// layout questions from that sprite's size, tests hits against its alpha, subdivides point lists for lines,
// and turns four corners into a quad in the graphic's colour.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/i_canvas_raycast_filter.h"
#include "engine/ui/layout/layout_interfaces.h"
#include "engine/ui/maskable_graphic.h"
#include "engine/ui/ui_vertex.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace ui_graphics {

/// A line's points, shared with whoever handed them over: changes to them show at the next rebuild.
using PointArray = std::shared_ptr<std::vector<engine::Vector2>>;

/// How SubdividePoints adds points along a line.
enum class SubdivisionMode {
  None = 0,        ///< No subdivision.
  PerSegment = 1,  ///< `resolution` points to every segment.
  PerLine = 2,     ///< `resolution` points spread over the whole line.
};

class PrimitiveGraphicBase : public engine::ui::MaskableGraphic,
                             public engine::ui::PreferredSizeLayoutElement,
                             public engine::ui::ICanvasRaycastFilter {
 public:
  /// A mesh of more vertices than this is dropped with an error.
  static constexpr int kMaxVertices = 64000;

  static void Describe(engine::TypeInfo<PrimitiveGraphicBase>& type);

  engine::Sprite* sprite() const;
  /// Rebuilds the graphic whether or not the sprite changed; sprite-derived tables follow a real change.
  void SetSprite(engine::Sprite* sprite);
  /// Reads the sprite in effect (`activeSprite`).
  engine::Sprite* overrideSprite() const { return activeSprite(); }
  void SetOverrideSprite(engine::Sprite* sprite);
  /// The override sprite while it lives, else the sprite.
  engine::Sprite* activeSprite() const;

  /// A pointer hits only where the sprite's alpha is at least this; at 1 or more every point of the rect hits.
  float hitAlphaThreshold() const { return hitAlphaThreshold_; }
  void SetHitAlphaThreshold(float value) { hitAlphaThreshold_ = value; }
  SubdivisionMode resolutionMode() const { return resolutionMode_; }
  void SetResolutionMode(SubdivisionMode mode);
  /// Points a segment (PerSegment) or for the whole line (PerLine). A value that is not finite subdivides nothing.
  float resolution() const { return resolution_; }
  void SetResolution(float value);
  /// Lets a subclass fit `resolution` (and its thickness) to the sprite's size.
  bool useNativeSize() const { return useNativeSize_; }
  void SetUseNativeSize(bool value);

  /// Sprite pixels for one canvas unit: the sprite's pixels per unit (100 without one) over the canvas's
  /// reference (100 without a canvas).
  float pixelsPerUnit() const;
  bool hasBorder() const;
  std::shared_ptr<engine::Texture2D> mainTexture() const override;
  /// The material set on it; else, for a sprite whose alpha is a texture of its own, the canvas's split-alpha
  /// material; else the default.
  engine::Material* material() const override;
  /// The canvas's material for sprites with a split alpha, made on first use.
  static engine::Material* defaultEtc1Material();

  float preferredWidth() const override;
  float preferredHeight() const override;

  bool IsRaycastLocationValid(engine::Vector2 screenPoint, const engine::Camera* eventCamera) override;

  /// Shrinks sliced borders (left, bottom, right, top) in proportion on an axis where the rect is smaller than
  /// both together.
  static engine::Vector4 FitBordersToRect(engine::Vector4 border, engine::Rect rect);

 protected:
  void OnEnable() override;
  /// Also hands the canvas the active sprite's alpha texture, which the split-alpha material draws with.
  void UpdateMaterial() override;

  /// Refreshes what a subclass derives from the sprite; the sprite setters call it on a real change.
  virtual void UpdateSpriteUvs() {}
  /// Lets a subclass fit `resolution` to the sprite before `distance` local units are subdivided.
  virtual void FitResolutionToSprite(float distance) { (void)distance; }

  /// Four vertices at `vertices` with the texture coordinates `uvs`, in the graphic's colour.
  std::array<engine::ui::UIVertex, 4> SetVbo(std::span<const engine::Vector2, 4> vertices,
                                             std::span<const engine::Vector2, 4> uvs) const;
  /// The points with `resolutionMode`'s extra points added; every inner point comes out twice in a row (the end
  /// of one segment and the start of the next). Empty for an unknown mode.
  std::vector<engine::Vector2> SubdividePoints(std::span<const engine::Vector2> points);
  /// False, after an error, when a shape of `count` vertices would be more than kMaxVertices.
  bool FitsOneMesh(int64_t count) const;
  /// A point of `rect` (from its lower left) in the active sprite's pixels.
  engine::Vector2 LocalToSpritePoint(engine::Vector2 local, engine::Rect rect) const;

  engine::Ref<engine::Sprite> sprite_;
  engine::Ref<engine::Sprite> overrideSprite_;
  float hitAlphaThreshold_ = 1;
  SubdivisionMode resolutionMode_ = SubdivisionMode::None;
  float resolution_ = 0;
  bool useNativeSize_ = false;
};

}  // namespace ui_graphics
