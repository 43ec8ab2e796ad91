/*
 * Turns a sprite into a mesh, a texture, layout sizes and an optional per-pixel hit test. All of
 * these read the sprite through activeSprite(), so an override changes them together. Setters mark
 * the graphic dirty, and the later rebuild calls OnPopulateMesh, which picks a generator by image
 * type. The hit test runs the other way, from a screen point to a place in the sprite, and
 * compares the alpha there with the threshold.
 */
#include "engine/ui/image.h"

#include "engine/core/log.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image_geometry.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/vertex_helper.h"

namespace engine::ui {

void Image::Describe(TypeInfo<Image>& type) {
  type.Base<MaskableGraphic>()
      .Field("sprite", &Image::sprite_)
      .Field("type", &Image::type_)
      .Field("preserveAspect", &Image::preserveAspect_)
      .Field("fillCenter", &Image::fillCenter_)
      .Field("fillMethod", &Image::fillMethod_)
      .Field("fillAmount", &Image::fillAmount_)
      .Field("fillClockwise", &Image::fillClockwise_)
      .Field("fillOrigin", &Image::fillOrigin_)
      .Field("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier_)
      .Field("alphaHitTestMinimumThreshold", &Image::alphaHitTestMinimumThreshold);
}

Sprite* Image::sprite() const { return sprite_.Get(); }
Sprite* Image::overrideSprite() const { return activeSprite(); }

void Image::SetSprite(Sprite* sprite) {
  if (sprite == sprite_.Get()) return;
  sprite_ = sprite;
  // The texture and the preferred size follow the sprite too, so dirtying the vertices alone would
  // not be enough.
  SetAllDirty();
}

void Image::SetOverrideSprite(Sprite* sprite) {
  if (sprite == overrideSprite_.Get()) return;
  overrideSprite_ = sprite;
  SetAllDirty();
}

Sprite* Image::activeSprite() const {
  Sprite* o = overrideSprite_.Get();
  return o ? o : sprite_.Get();
}

void Image::SetFillMethod(FillMethod method) {
  if (method == fillMethod_) return;
  fillMethod_ = method;
  // An origin number means a different edge or corner under each method, so the old one is not
  // carried over.
  fillOrigin_ = 0;
  SetVerticesDirty();
}

// Clamping does not reliably remove NaN, so a non-finite amount becomes 0, an empty fill.
void Image::SetFillAmount(float amount) { Set(fillAmount_, Mathf::IsFinite(amount) ? Mathf::Clamp01(amount) : 0.0f); }

float Image::pixelsPerUnit() const {
  Sprite* s = activeSprite();
  const float spritePixels = s ? s->pixelsPerUnit() : 100.0f;
  Canvas* c = canvas();
  const float reference = c ? c->referencePixelsPerUnit() : 100.0f;
  // A sprite of 200 pixels per unit on a canvas with reference 100 gives 2 sprite pixels per
  // canvas unit. The fallback of 100 avoids a division by zero.
  return reference > 0 ? spritePixels / reference : spritePixels / 100.0f;
}

bool Image::hasBorder() const {
  Sprite* s = activeSprite();
  return s && s->border().sqrMagnitude() > 0;
}

std::shared_ptr<Texture2D> Image::mainTexture() const {
  if (Sprite* s = activeSprite(); s && s->texture()) return s->texture();
  Material* m = material();
  // The shared default material is passed over, so only a material set for this graphic can supply
  // the texture.
  if (m && m != &defaultGraphicMaterial() && m->mainTexture()) return m->mainTexture();
  return whiteTexture();
}

void Image::SetNativeSize() {
  Sprite* s = activeSprite();
  if (!s) return;
  const float ppu = pixelsPerUnit();
  // Written as a negation so that NaN is refused along with zero and negative values, before the
  // division below.
  if (!(ppu > 0)) return;
  RectTransform& rt = rectTransform();
  // Passing anchorMin for both anchors brings them together at one point, so the size no longer
  // stretches with the parent.
  rt.SetLayout(rt.anchorMin(), rt.anchorMin(), rt.anchoredPosition(), s->rect().size() / ppu, rt.pivot());
  SetAllDirty();
}

float Image::preferredWidth() const {
  Sprite* s = activeSprite();
  if (!s) return 0;
  const float ppu = pixelsPerUnit();
  // The middle of these types can shrink to nothing, so only the two borders count towards the
  // preferred size.
  if (type_ == Type::Sliced || type_ == Type::Tiled) return (s->border().x + s->border().z) / ppu;
  return s->rect().width / ppu;
}

float Image::preferredHeight() const {
  Sprite* s = activeSprite();
  if (!s) return 0;
  const float ppu = pixelsPerUnit();
  if (type_ == Type::Sliced || type_ == Type::Tiled) return (s->border().y + s->border().w) / ppu;
  return s->rect().height / ppu;
}

Rect Image::DrawingRect() const {
  Rect r = GetPixelAdjustedRect();
  Sprite* s = activeSprite();
  // KeepAspect divides by both heights and by the sprite's ratio, so empty sizes must not reach
  // it.
  if (preserveAspect_ && s && s->rect().width > 0 && s->rect().height > 0 && r.width > 0 && r.height > 0)
    r = image_geometry::KeepAspect(r, s->rect().size(), rectTransform().pivot());
  return r;
}

void Image::OnPopulateMesh(VertexHelper& vh) {
  // The generators use the active sprite without a null check; this early return guarantees them
  // one.
  if (!activeSprite()) {
    Graphic::OnPopulateMesh(vh);
    return;
  }
  switch (type_) {
    case Type::Simple:
      GenerateSimple(vh);
      break;
    case Type::Sliced:
      if (hasBorder())
        GenerateSliced(vh);
      else
        GenerateSimple(vh);
      break;
    case Type::Tiled:
      GenerateTiled(vh);
      break;
    case Type::Filled:
      GenerateFilled(vh);
      break;
  }
}

// Needs an active sprite, which the caller checks. With borders of 10 pixels on a 30 pixel wide
// sprite, 2 pixels per unit and a rect 100 wide, each border takes 5 units: x = 2.5 gives pixel 5.
// At x = 50 a sliced image gives pixel 15, the middle of its stretched centre. At x = 12 a tiled
// one gives (12 - 5) * 2 = 14, which repeats to 4 within the 10 pixel tile, so pixel 14.
Vector2 Image::MapToSprite(Vector2 local, const Rect& rect) const {
  Sprite* s = activeSprite();
  const Rect spriteRect = s->rect();
  if (type_ == Type::Simple || type_ == Type::Filled || !hasBorder()) {
    return {rect.width > 0 ? local.x * spriteRect.width / rect.width : 0,
            rect.height > 0 ? local.y * spriteRect.height / rect.height : 0};
  }
  const float ppu = multipliedPixelsPerUnit();
  const Vector4 border = s->border();
  const Vector4 adjusted = image_geometry::FitBorders(border / ppu, rect);
  for (int i = 0; i < 2; ++i) {
    const float size = rect.size()[i];
    const float low = adjusted[i], high = adjusted[i + 2];
    if (local[i] <= low) {
      local[i] = low > 0 ? local[i] * border[i] / low : 0;
    } else if (size - local[i] <= high) {
      local[i] = spriteRect.size()[i] - (high > 0 ? (size - local[i]) * border[i + 2] / high : 0);
    } else if (type_ == Type::Sliced) {
      const float t = Mathf::InverseLerp(low, size - high, local[i]);
      local[i] = Mathf::Lerp(border[i], spriteRect.size()[i] - border[i + 2], t);
    } else {
      const float tile = spriteRect.size()[i] - border[i] - border[i + 2];
      local[i] = border[i] + (tile > 0 ? Mathf::Repeat((local[i] - low) * ppu, tile) : 0);
    }
  }
  return local;
}

bool Image::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) {
  // The default threshold of 0 ends here, before any texture is needed.
  if (alphaHitTestMinimumThreshold <= 0) return true;
  if (alphaHitTestMinimumThreshold > 1) return false;
  Sprite* s = activeSprite();
  if (!s || !s->texture()) return true;
  const Texture2D& texture = *s->texture();
  if (!texture.readable()) {
    if (!reportedUnreadable_)
      Debug::LogError("an alpha hit test needs a texture that keeps its pixels (keepPixels); the whole image is hit",
                      DebugPath());
    // Set after the first report so that repeated ray tests log the error once per image.
    reportedUnreadable_ = true;
    return true;
  }
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint, eventCamera, local))
    return false;
  const Rect rect = DrawingRect();
  const Vector2 fromCorner = local - rect.position();
  const Vector2 pixel = MapToSprite(fromCorner, rect);
  const Rect tr = s->textureRect();
  // The clamp keeps the sample position inside the sprite's own part of the texture, which other
  // sprites may share.
  const float u = (tr.x + Mathf::Clamp(pixel.x, 0.0f, tr.width)) / static_cast<float>(texture.width());
  const float v = (tr.y + Mathf::Clamp(pixel.y, 0.0f, tr.height)) / static_cast<float>(texture.height());
  return texture.GetPixelBilinear(u, v).a >= alphaHitTestMinimumThreshold;
}

}  // namespace engine::ui
