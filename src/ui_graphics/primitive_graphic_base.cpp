/*
 * Common ground for graphics that build their own mesh: it settles which sprite, texture and
 * material are drawn, the preferred size, the alpha hit test, and helpers for quads, borders and
 * subdivided lines. The override sprite wins over the plain one, and the other methods ask
 * activeSprite instead of reading either field. Setters store their value and mark the graphic
 * dirty, so the result shows at the next rebuild. SubdividePoints works on the stored resolution,
 * which fitting to the sprite may change on the way.
 */
#include "ui_graphics/primitive_graphic_base.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "ui_controls/tweens/value_change_helper.h"

namespace ui_graphics {

namespace Mathf = engine::Mathf;
using engine::Rect;
using engine::Sprite;
using engine::Vector2;
using engine::Vector4;
using engine::ui::UIVertex;

namespace {
/// More points than any line can draw (it stops at 64000 vertices, four a point): subdivision stops there.
constexpr size_t kMaxSubdividedPoints = 64001;
/// Pixels per unit of a missing sprite or canvas.
constexpr float kDefaultPixelsPerUnit = 100;
}  // namespace

void PrimitiveGraphicBase::Describe(engine::TypeInfo<PrimitiveGraphicBase>& type) {
  type.Base<engine::ui::MaskableGraphic>()
      .Field("sprite", &PrimitiveGraphicBase::sprite_)
      .Field("overrideSprite", &PrimitiveGraphicBase::overrideSprite_)
      .Field("hitAlphaThreshold", &PrimitiveGraphicBase::hitAlphaThreshold_)
      .Field("resolutionMode", &PrimitiveGraphicBase::resolutionMode_)
      .Field("resolution", &PrimitiveGraphicBase::resolution_)
      .Field("useNativeSize", &PrimitiveGraphicBase::useNativeSize_);
}

Sprite* PrimitiveGraphicBase::sprite() const { return sprite_.Get(); }

void PrimitiveGraphicBase::SetSprite(Sprite* sprite) {
  // Coordinates are refreshed only when the sprite differs, but the graphic is marked dirty even
  // when the same sprite is set again.
  if (ui_controls::ValueChangeHelper::SetClass(sprite_, engine::Ref<Sprite>(sprite))) UpdateSpriteUvs();
  SetAllDirty();
}

void PrimitiveGraphicBase::SetOverrideSprite(Sprite* sprite) {
  if (ui_controls::ValueChangeHelper::SetClass(overrideSprite_, engine::Ref<Sprite>(sprite))) UpdateSpriteUvs();
  SetAllDirty();
}

Sprite* PrimitiveGraphicBase::activeSprite() const {
  if (Sprite* o = overrideSprite_.Get()) return o;
  return sprite_.Get();
}

void PrimitiveGraphicBase::SetResolutionMode(SubdivisionMode mode) {
  resolutionMode_ = mode;
  SetAllDirty();
}

void PrimitiveGraphicBase::SetResolution(float value) {
  resolution_ = value;
  SetAllDirty();
}

void PrimitiveGraphicBase::SetUseNativeSize(bool value) {
  useNativeSize_ = value;
  SetAllDirty();
}

// Sprite pixels for each canvas unit: a sprite of 200 on a canvas of 100 gives 2, so it is laid
// out at half its pixel size. A reference of zero or less falls back to the default, which avoids
// dividing by zero.
float PrimitiveGraphicBase::pixelsPerUnit() const {
  Sprite* s = activeSprite();
  const float spritePixels = s ? s->pixelsPerUnit() : kDefaultPixelsPerUnit;
  engine::ui::Canvas* c = canvas();
  const float reference = c ? c->referencePixelsPerUnit() : kDefaultPixelsPerUnit;
  return spritePixels / (reference > 0 ? reference : kDefaultPixelsPerUnit);
}

bool PrimitiveGraphicBase::hasBorder() const {
  Sprite* s = activeSprite();
  // The squared length is above zero as soon as one of the four sides is not zero.
  return s && s->border().sqrMagnitude() > 0;
}

// A sprite without a texture goes straight to white; the material's texture is tried only when
// there is no sprite at all.
std::shared_ptr<engine::Texture2D> PrimitiveGraphicBase::mainTexture() const {
  if (Sprite* s = activeSprite()) {
    if (s->texture()) return s->texture();
  } else if (engine::Material* m = material(); m && m->mainTexture()) {
    return m->mainTexture();
  }
  return whiteTexture();
}

engine::Material* PrimitiveGraphicBase::material() const {
  if (engine::Material* own = material_.Get()) return own;
  // A sprite with its alpha in a second texture needs a material that samples both. A material set
  // by hand comes first even then.
  if (Sprite* s = activeSprite(); s && s->associatedAlphaSplitTexture()) return defaultEtc1Material();
  return defaultMaterial();
}

engine::Material* PrimitiveGraphicBase::defaultEtc1Material() {
  static engine::Material* cached = nullptr;
  // Shared by all graphics of this kind. A null result is not kept, so the next call asks again.
  if (!cached) cached = engine::ui::Canvas::GetETC1SupportedCanvasMaterial();
  return cached;
}

void PrimitiveGraphicBase::UpdateMaterial() {
  MaskableGraphic::UpdateMaterial();
  if (!IsActive()) return;
  Sprite* s = activeSprite();
  // Null is passed on purpose when there is no split alpha, so that the texture of an earlier
  // sprite does not linger.
  canvasRenderer().SetAlphaTexture(s ? s->associatedAlphaSplitTexture() : nullptr);
}

float PrimitiveGraphicBase::preferredWidth() const {
  Sprite* s = activeSprite();
  // A sprite 200 pixels wide at 2 pixels a unit prefers a width of 100.
  return s ? s->rect().width / pixelsPerUnit() : 0;
}

float PrimitiveGraphicBase::preferredHeight() const {
  Sprite* s = activeSprite();
  return s ? s->rect().height / pixelsPerUnit() : 0;
}

// Takes the point from the screen to the rectangle, then to sprite pixels, then to texture
// coordinates, and compares the alpha found there with the threshold. Where there is nothing to
// sample, the whole rectangle counts as hit.
bool PrimitiveGraphicBase::IsRaycastLocationValid(Vector2 screenPoint, const engine::Camera* eventCamera) {
  // Tested first, so a threshold of 1 turns the alpha test off and no texture needs to be
  // readable.
  if (hitAlphaThreshold_ >= 1) return true;
  Sprite* s = activeSprite();
  if (!s || !s->texture()) return true;
  Vector2 local;
  if (!engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint, eventCamera,
                                                                            local))
    return false;
  const Rect rect = GetPixelAdjustedRect();
  const Vector2 pivot = rectTransform().pivot();
  // Moves the origin from the pivot to the lower left corner: with the pivot at 0.5 and a width of
  // 100, -50 becomes 0.
  local.x += pivot.x * rect.width;
  local.y += pivot.y * rect.height;
  const Vector2 pixel = LocalToSpritePoint(local, rect);
  const Rect tr = s->textureRect();
  const float nx = tr.width > 0 ? pixel.x / tr.width : 0;
  const float ny = tr.height > 0 ? pixel.y / tr.height : 0;
  const engine::Texture2D& texture = *s->texture();
  // The sprite may be one part of a larger texture. For a part 32 wide starting at 64 in a texture
  // of 128, the middle is 80 / 128 = 0.625.
  const float u = Mathf::Lerp(tr.x, tr.xMax(), nx) / static_cast<float>(texture.width());
  const float v = Mathf::Lerp(tr.y, tr.yMax(), ny) / static_cast<float>(texture.height());
  // Must come before the sampling below, which needs the pixels in memory.
  if (!texture.readable()) {
    engine::Debug::LogError(
        "the alpha hit test could not read the sprite's texture: it keeps no pixels after the upload; give it "
        "keepPixels, or set hitAlphaThreshold to 1. The whole graphic takes the hit",
        DebugPath());
    return true;
  }
  return texture.GetPixelBilinear(u, v).a >= hitAlphaThreshold_;
}

// Components 0 and 2 are the two horizontal borders, 1 and 3 the two vertical ones. Each pair
// shrinks by a common factor when the rectangle is too small: borders of 30 and 10 in a width of
// 20 become 15 and 5.
Vector4 PrimitiveGraphicBase::FitBordersToRect(Vector4 border, Rect rect) {
  const Vector2 size = rect.size();
  for (int axis = 0; axis < 2; ++axis) {
    const float sum = border[axis] + border[axis + 2];
    // The test for zero guards the division; a pair that fits is left as it is.
    if (sum != 0 && size[axis] < sum) {
      const float factor = size[axis] / sum;
      border[axis] *= factor;
      border[axis + 2] *= factor;
    }
  }
  return border;
}

void PrimitiveGraphicBase::OnEnable() {
  MaskableGraphic::OnEnable();
  SetAllDirty();
}

// Corners keep the caller's order, and each position is paired with the coordinate of the same
// index.
std::array<UIVertex, 4> PrimitiveGraphicBase::SetVbo(std::span<const Vector2, 4> vertices,
                                                     std::span<const Vector2, 4> uvs) const {
  std::array<UIVertex, 4> quad;
  const engine::Color32 tint = color();
  for (size_t i = 0; i < 4; ++i) {
    UIVertex vertex = UIVertex::simpleVert();
    vertex.position = {vertices[i].x, vertices[i].y, 0};
    vertex.color = tint;
    vertex.uv0 = {uvs[i].x, uvs[i].y, 0, 0};
    quad[i] = vertex;
  }
  return quad;
}

std::vector<Vector2> PrimitiveGraphicBase::SubdividePoints(std::span<const Vector2> points) {
  std::vector<Vector2> out;
  const size_t n = points.size();
  // With an infinite or undefined resolution the loops below would have no sensible step, so the
  // points go back unchanged.
  if (!Mathf::IsFinite(resolution_)) return {points.begin(), points.end()};
  switch (resolutionMode_) {
    case SubdivisionMode::PerSegment:
      for (size_t i = 0; i + 1 < n; ++i) {
        const Vector2 a = points[i], b = points[i + 1];
        out.push_back(a);
        // May change resolution_, so its value is read and tested for being finite only after this
        // call.
        FitResolutionToSprite(Vector2::Distance(a, b));
        if (resolution_ > 1 && Mathf::IsFinite(resolution_)) {
          const float step = 1 / resolution_;
          // Only inner points are made here: a resolution of 4 adds those at 0.25, 0.5 and 0.75.
          for (float j = 1; j < resolution_ && out.size() < kMaxSubdividedPoints; j += 1)
            out.push_back(Vector2::Lerp(a, b, j * step));
        }
        // Each segment writes both its ends, so an inner point of the line appears twice in a row:
        // a, b, c at resolution 1 gives a, b, b, c.
        out.push_back(b);
      }
      break;
    case SubdivisionMode::PerLine: {
      float total = 0;
      for (size_t i = 0; i + 1 < n; ++i) total += Vector2::Distance(points[i], points[i + 1]);
      FitResolutionToSprite(total);
      if (n < 2) return out;
      if (!Mathf::IsFinite(resolution_)) return {points.begin(), points.end()};
      // One spacing serves the whole line, so long segments get more points. A line of 100 at
      // resolution 10 has spacing 10, and a segment of 25 then counts 2.5, with points at 0, 0.4
      // and 0.8.
      const float spacing = total / resolution_;
      for (size_t i = 0; i + 1 < n; ++i) {
        const Vector2 a = points[i], b = points[i + 1];
        out.push_back(a);
        const float count = Vector2::Distance(a, b) / spacing;
        // Also false for the undefined result of 0 / 0, when all points coincide; such a segment
        // gives just its two ends.
        if (count > 0) {
          for (float j = 0; j < count && out.size() < kMaxSubdividedPoints; j += 1)
            out.push_back(Vector2::Lerp(a, b, j / count));
        }
        out.push_back(b);
      }
      break;
    }
    default:
      break;
  }
  return out;
}

// A 64-bit count lets a caller pass a product of segments too large for an int. On false the
// caller must leave the mesh out.
bool PrimitiveGraphicBase::FitsOneMesh(int64_t count) const {
  if (count <= kMaxVertices) return true;
  engine::Debug::LogError(
      fmt::format("a shape of {} vertices is more than the {} one mesh can hold; it is not drawn: use fewer segments",
                  count, kMaxVertices),
      DebugPath());
  return false;
}

// Scales from the drawn rectangle to the sprite's own size: 50 in a width of 100 becomes 16 for a
// sprite 32 wide. A side of zero length maps to 0 rather than dividing by it.
Vector2 PrimitiveGraphicBase::LocalToSpritePoint(Vector2 local, Rect rect) const {
  Sprite* s = activeSprite();
  if (!s) return local;
  const Rect spriteRect = s->rect();
  return {rect.width != 0 ? local.x * spriteRect.width / rect.width : 0,
          rect.height != 0 ? local.y * spriteRect.height / rect.height : 0};
}

}  // namespace ui_graphics
