/*
 * Maps a target's position in the scroll content to a 0..1 scroll value per axis. Awake caches the
 * scroll rect's content, which GetNormalizedPosition measures against the serialized viewport.
 */
#include "screens/selection/rect_viewport_mapper.h"

#include "engine/core/mathf.h"

namespace screens {

void RectViewportMapper::Awake() {
  scrollRect = GetComponent<engine::ui::ScrollRect>();
  content = scrollRect->content();
}

engine::Vector2 RectViewportMapper::GetNormalizedPosition(const engine::ui::RectTransform& target) const {
  const engine::Vector2 half{viewport->rect().width / 2, viewport->rect().height / 2};
  const engine::Vector2 size{content->rect().width, content->rect().height};
  const engine::Vector3 point = content->InverseTransformPoint(target.position());
  const engine::Vector2 targetSize{target.rect().width, target.rect().height};
  // Adding half the size counts from the content's low edge, given a centred origin. Size 1000,
  // half 100, target 100: local 450 gives 1, local 0 gives p 0.5 and 0.45, and local -450 gives
  // -0.1, clamped to 0.
  const auto axis = [](float local, float size, float half, float target) {
    const float p = (local + size / 2 - target / 2) / (size - half);
    const float r = half / size;
    return engine::Mathf::Clamp01(p - (1 - p) * r);
  };
  return {axis(point.x, size.x, half.x, targetSize.x), axis(point.y, size.y, half.y, targetSize.y)};
}

}  // namespace screens
