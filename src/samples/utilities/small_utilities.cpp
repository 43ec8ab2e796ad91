/*
 * Implements five separate behaviours that share no state with one another. The frame-rate label
 * and the mover work in Update from clock values that Start seeds. The content switch acts at
 * Start and on request, and the menu advances when ShowNext is called. The click mask answers
 * pointer tests with the image its Start stored.
 */
#include "samples/utilities/small_utilities.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/quaternion.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "engine/ui/gui_text.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/text.h"

namespace samples {

namespace {
constexpr const char* kMaskError =
    "The click mask needs its image's sprite texture to be readable: keep its pixels in the texture settings";

/// A checked element of a scene-supplied list.
template <class T>
T& At(std::vector<engine::Ref<T>>& list, int index) {
  // The vector's own indexing is unchecked, so a bad index must become an error before the access;
  // negatives are caught before the cast to an unsigned type.
  if (index < 0 || static_cast<size_t>(index) >= list.size())
    throw engine::IndexOutOfRangeError(fmt::format("index {} is outside a list of {}", index, list.size()));
  return *list[static_cast<size_t>(index)];
}
}  // namespace

void FrameRateLabel::Describe(engine::TypeInfo<FrameRateLabel>&) {}

void FrameRateLabel::Start() {
  periodEnd = engine::Time::realtimeSinceStartup() + kPeriod;
  text = GetComponent<engine::ui::Text>();
}

// Counts calls until the real-time period ends, so scaling or pausing game time does not distort
// the figure.
void FrameRateLabel::Update() {
  ++frameCount;
  const float now = engine::Time::realtimeSinceStartup();
  if (now <= periodEnd) return;
  // The factor 2 is one second divided by kPeriod and has to change with it: 30 frames in the half
  // second read as 60 FPS.
  currentFps = static_cast<int>(static_cast<float>(frameCount) * 2);
  frameCount = 0;
  // Advancing from the old end and not from now stops small delays adding up: an end of 10.0
  // noticed at 10.01 moves to 10.5.
  periodEnd += kPeriod;
  // After a stall a new period starts now, instead of a run of short periods that read almost nothing.
  if (periodEnd < now) periodEnd = now + kPeriod;
  text->SetText(fmt::format("{} FPS", currentFps));
}

void AutoMoveRotate::Describe(engine::TypeInfo<AutoMoveRotate>& type) {
  type.Field("moveUnitsPerSecond", &AutoMoveRotate::moveUnitsPerSecond)
      .Field("rotateDegreesPerSecond", &AutoMoveRotate::rotateDegreesPerSecond)
      .Field("ignoreTimescale", &AutoMoveRotate::ignoreTimescale);
}

// Without this, the first real-time step would cover all the time since startup.
void AutoMoveRotate::Start() { lastRealTime = engine::Time::realtimeSinceStartup(); }

void AutoMoveRotate::Update() {
  float dt = engine::Time::deltaTime();
  // The frame time follows the time scale, so the real step is measured from one update to the
  // next.
  if (ignoreTimescale) {
    const float now = engine::Time::realtimeSinceStartup();
    dt = now - lastRealTime;
    lastRealTime = now;
  }
  // At 3 units a second, a step of 0.02 seconds moves 0.06 units. The move uses the heading held
  // before this frame's turn.
  transform().Translate(moveUnitsPerSecond.value * dt, moveUnitsPerSecond.space == VectorInSpace::Space::Self);
  transform().Rotate(rotateDegreesPerSecond.value * dt, rotateDegreesPerSecond.space == VectorInSpace::Space::Self);
}

void PlatformContentSwitch::Describe(engine::TypeInfo<PlatformContentSwitch>& type) {
  type.Field("platformGroup", &PlatformContentSwitch::platformGroup)
      .Field("contentObjects", &PlatformContentSwitch::contentObjects)
      .Field("contentBehaviours", &PlatformContentSwitch::contentBehaviours)
      .Field("includeChildren", &PlatformContentSwitch::includeChildren)
      .Method("CheckEnableContent", &PlatformContentSwitch::CheckEnableContent)
      .Method("EnableContent", &PlatformContentSwitch::EnableContent);
}

// Passes one flag to all three kinds of content; empty entries among the objects are skipped.
void PlatformContentSwitch::EnableContent(bool enabled) {
  for (const auto& object : contentObjects)
    if (object) object->SetActive(enabled);
  // Covers direct children only; this object itself is not set here.
  if (includeChildren)
    for (int i = 0; i < transform().childCount(); ++i) transform().GetChild(i).gameObject().SetActive(enabled);
  for (const auto& behaviour : contentBehaviours) behaviour->SetEnabled(enabled);
}

void AlphaClickMask::Describe(engine::TypeInfo<AlphaClickMask>&) {}

void AlphaClickMask::Start() {
  image = GetComponent<engine::ui::Image>();
  const engine::Sprite* sprite = image->sprite();
  if (!sprite) throw engine::NullReferenceError("the click mask's image has no sprite");
  // Stops before the readable check, which needs a texture to ask.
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
  // Turns an offset from the pivot into a fraction of the rectangle: at 100 by 40 with pivot (0,
  // 1), the point (25, -10) becomes (0.25, 0.75).
  const engine::Vector2 normalised(pivot.x + local.x / r.width, pivot.y + local.y / r.height);
  const engine::Sprite* sprite = image->sprite();
  if (!sprite) throw engine::NullReferenceError("the click mask's image has no sprite");
  const engine::Texture2D* texture = sprite->texture().get();
  if (!texture) throw engine::NullReferenceError("the click mask's sprite has no texture");
  const engine::Rect area = sprite->rect();
  // Places the fraction inside the sprite's part of the texture: an area of 64 by 32 at (0, 32)
  // turns (0.25, 0.75) into texel (16, 56), which in a 128 by 64 texture is u 0.125 and v 0.875.
  const engine::Vector2 texel(area.x + normalised.x * area.width, area.y + normalised.y * area.height);
  const float u = texel.x / static_cast<float>(texture->width());
  const float v = texel.y / static_cast<float>(texture->height());
  // Alpha 0.05 refuses the pointer and 0.5 takes it.
  return texture->GetPixelBilinear(u, v).a > kAlphaThreshold;
}

void ActivatorMenu::Describe(engine::TypeInfo<ActivatorMenu>& type) {
  type.Field("label", &ActivatorMenu::label)
      .Field("objects", &ActivatorMenu::objects)
      .Field("currentIndex", &ActivatorMenu::currentIndex)
      .Method("ShowNext", &ActivatorMenu::ShowNext);
}

// Names the first object without activating it; an empty list throws.
void ActivatorMenu::Start() {
  currentIndex = 0;
  label->text = At(objects, 0).name();
}

void ActivatorMenu::ShowNext() {
  // Wraps past the end: of three objects, 2 is followed by 0. A single object stays at 0.
  currentIndex = currentIndex + 1 < static_cast<int>(objects.size()) ? currentIndex + 1 : 0;
  // Sets each entry, not just the two that change, so the result does not depend on earlier
  // states; an object listed twice keeps the state of its later entry.
  for (int i = 0; i < static_cast<int>(objects.size()); ++i) At(objects, i).SetActive(i == currentIndex);
  label->text = At(objects, currentIndex).name();
}

}  // namespace samples
