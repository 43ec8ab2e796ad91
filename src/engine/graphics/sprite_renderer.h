#pragma once
// Draws a sprite at its object's pose: as it is, sliced (edges kept, middle stretched to `size`) or tiled (edges
// kept, middle repeated to fill `size`).
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"

namespace engine {

enum class SpriteDrawMode {
  Simple,  ///< The sprite at its own size.
  Sliced,  ///< Fills `size`: corners as they are, edges stretched along themselves, the middle stretched.
  Tiled,   ///< Fills `size`: corners as they are, edges and middle repeated.
};

enum class SpriteTileMode {
  Continuous,  ///< Whole tiles from the lower left, the last ones cut.
  Adaptive,    ///< A whole number of tiles, stretched a little to fit.
};

class SpriteRenderer final : public Renderer {
 public:
  /// Past this many tiles along an axis, tiles are stretched instead, so a tiny sprite cannot flood the frame.
  static constexpr int kMaxTilesPerAxis = 256;

  static void Describe(TypeInfo<SpriteRenderer>& type);

  Ref<Sprite> sprite;
  Color color = Color::white();  ///< Multiplies the sprite's pixels.
  bool flipX = false;            ///< Mirrors the picture about the pivot.
  bool flipY = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  Vector2 size{1, 1};  ///< World units, for sliced and tiled drawing.
  SpriteTileMode tileMode = SpriteTileMode::Continuous;

  std::optional<Bounds> DrawBounds(const Matrix4x4& localToWorld) const override;
  void Draw(const RenderContext& context) override;

 private:
  /// The local rectangle drawn, around the pivot, before flipping.
  Rect LocalRect(const Sprite& drawn) const;
};

}  // namespace engine
