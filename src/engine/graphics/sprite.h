#pragma once
// A picture to draw: a rectangle of a texture (often an atlas page) with a pivot and a scale to world units.
#include <array>
#include <memory>

#include "engine/core/asset.h"
#include "engine/core/rect.h"
#include "engine/graphics/texture.h"

namespace engine {

class SpriteAtlas;

class Sprite final : public Asset {
 public:
  /// `rect` is in the texture's pixels from its lower left; `pivot` is normalised within the rect (0.5, 0.5 is the
  /// centre); `pixelsPerUnit` texture pixels make one world unit; `border` (left, bottom, right, top, in pixels)
  /// marks the edges that slicing keeps unstretched. A rect outside the texture is clipped to it. The caller owns
  /// the sprite (or hands it to the asset system); renderers hold it by Ref.
  static std::unique_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = 100, Vector4 border = {});

  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  /// In the texture's pixels.
  Rect rect() const { return rect_; }
  /// Where the picture lies in the texture; the same as rect, since pictures are packed whole.
  Rect textureRect() const { return rect_; }
  /// Normalised within rect.
  Vector2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  /// Left, bottom, right, top, in the texture's pixels.
  Vector4 border() const { return border_; }
  /// In local world units around the pivot, z of zero size.
  Bounds bounds() const;
  /// World units.
  Vector2 worldSize() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
  /// The rect in texture coordinates, 0..1 from the lower left.
  Rect uvRect() const { return uvRect_; }
  /// Texture coordinates of the corners: lower left, upper left, upper right, lower right.
  std::array<Vector2, 4> uv() const;
  /// For a texture stored without alpha: a texture of the same layout whose red channel is the picture's alpha.
  /// Null for most sprites, whose texture has its own.
  const std::shared_ptr<Texture2D>& associatedAlphaSplitTexture() const { return alphaSplitTexture_; }
  void SetAssociatedAlphaSplitTexture(std::shared_ptr<Texture2D> texture) { alphaSplitTexture_ = std::move(texture); }

 private:
  friend class SpriteAtlas;
  Sprite() = default;
  /// Points the sprite at new pixels; the atlas does this when it rasterises again at another scale.
  void Set(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border);

  std::shared_ptr<Texture2D> texture_;
  Rect rect_;
  Rect uvRect_;
  Vector2 pivot_{0.5f, 0.5f};
  float pixelsPerUnit_ = 100;
  Vector4 border_;
  std::shared_ptr<Texture2D> alphaSplitTexture_;
};

}  // namespace engine
