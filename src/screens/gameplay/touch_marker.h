#pragma once
// Marks where the current touch began: shown when the touch turns into a drag during play, hidden
// when the touch leaves the play field. It draws with the SpriteRenderer on its own object.
#include "engine/core/behaviour.h"
#include "engine/core/type_info.h"
#include "engine/graphics/sprite.h"
#include "engine/input/touch.h"

namespace screens {

class TouchMarker final : public engine::Behaviour {
 public:
  /// The marker's distance in front of the camera.
  static constexpr float kDepth = 10;

  static void Describe(engine::TypeInfo<TouchMarker>& type);

  void OnEnable() override;
  void OnDisable() override;
  void StoreTouch();
  void Show();
  void Hide();

  engine::Touch currentTouch;
  engine::Ref<engine::Sprite> verticalSprite;    ///< While gravity is down or up.
  engine::Ref<engine::Sprite> horizontalSprite;  ///< While it is right or left.
};

}  // namespace screens
