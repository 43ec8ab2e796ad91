/*
 * Filters UI pointer hits by the alpha of the picture under them. Start stores the image and logs
 * an error when its texture cannot be sampled. IsRaycastLocationValid relies on that stored image
 * and carries a screen point through rectangle, sprite and texture coordinates to one alpha test.
 */
#include "samples/utilities/alpha_click_mask.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace samples {

namespace {
constexpr const char* kMaskError =
    "The click mask needs its image's sprite texture to be readable: keep its pixels in the texture settings";
}  // namespace

void AlphaClickMask::Describe(engine::TypeInfo<AlphaClickMask>&) {}

void AlphaClickMask::Start() {
  image = GetComponent<engine::ui::Image>();
  const engine::Sprite* sprite = image->sprite();
  if (!sprite) throw engine::NullReferenceError("the click mask's image has no sprite");
  // Returning here keeps the readable check below from dereferencing a missing texture.
  if (!sprite->texture()) {
    engine::Debug::LogError(kMaskError);
    return;
  }
  // The probe: the pixels must be kept to be sampled on every pointer test.
  if (!sprite->texture()->readable()) {
    engine::Debug::LogError("the texture '" + sprite->texture()->name() + "' does not keep its pixels");
    engine::Debug::LogError(kMaskError);
  }
}

bool AlphaClickMask::IsRaycastLocationValid(engine::Vector2 screenPoint, const engine::Camera* eventCamera) {
  auto& rect = dynamic_cast<engine::ui::RectTransform&>(image->transform());
  engine::Vector2 local;
  engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPoint, eventCamera, local);
  const engine::Rect r = rect.rect();
  const engine::Vector2 pivot = rect.pivot();
  // The local point counts from the pivot, so adding the pivot gives a fraction of the rectangle:
  // at 200 by 100 with a centred pivot, (50, -25) becomes (0.75, 0.25).
  const engine::Vector2 normalised(pivot.x + local.x / r.width, pivot.y + local.y / r.height);
  const engine::Sprite* sprite = image->sprite();
  if (!sprite) throw engine::NullReferenceError("the click mask's image has no sprite");
  const engine::Texture2D* texture = sprite->texture().get();
  if (!texture) throw engine::NullReferenceError("the click mask's sprite has no texture");
  const engine::Rect area = sprite->rect();
  // The sprite may cover only part of its texture. With an area of 32 by 32 at (64, 0) in a 128 by
  // 64 texture, (0.75, 0.25) becomes texel (88, 8), then u 0.6875 and v 0.125.
  const engine::Vector2 texel(area.x + normalised.x * area.width, area.y + normalised.y * area.height);
  const float u = texel.x / static_cast<float>(texture->width());
  const float v = texel.y / static_cast<float>(texture->height());
  return texture->GetPixelBilinear(u, v).a > kAlphaThreshold;
}

}  // namespace samples
