#pragma once
// The geometry of images: texture coordinates of a sprite's parts, border fitting, and radial cuts.
#include <array>

#include "engine/core/rect.h"

namespace engine {
class Sprite;
struct Color32;
}  // namespace engine

namespace engine::ui {

class VertexHelper;

namespace image_geometry {

/// Outer (whole picture) and inner (inside the border) texture coordinates as (xMin, yMin, xMax, yMax).
Vector4 OuterUV(const Sprite* sprite);
Vector4 InnerUV(const Sprite* sprite);
/// Borders (left, bottom, right, top) shrunk in proportion where the rect is too small for both.
Vector4 FitBorders(Vector4 border, const Rect& rect);
/// The part of `rect` with the aspect of `size`, placed by `pivot`.
Rect KeepAspect(Rect rect, Vector2 size, Vector2 pivot);
/// A quad from min to max: lower left, upper left, upper right, lower right.
void AddQuad(VertexHelper& vh, Vector2 posMin, Vector2 posMax, Color32 color, Vector2 uvMin, Vector2 uvMax);
void AddQuad(VertexHelper& vh, const std::array<Vector2, 4>& positions, Color32 color,
             const std::array<Vector2, 4>& uvs);
/// Cuts a quad's corner away for a radial fill of `fill` (0..1) about corner `corner`; false when nothing is left.
bool RadialCut(std::array<Vector2, 4>& positions, std::array<Vector2, 4>& uvs, float fill, bool invert, int corner);

}  // namespace image_geometry
}  // namespace engine::ui
