#pragma once
// A UI image that takes the pointer only where its picture is.
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/type_info.h"
#include "engine/core/vector.h"
#include "engine/ui/i_canvas_raycast_filter.h"

namespace engine::ui {
class Image;
}  // namespace engine::ui

namespace samples {

/// Lets the UI image on its object take a pointer only where its sprite is not (nearly) transparent.
class AlphaClickMask final : public engine::Behaviour, public engine::ui::ICanvasRaycastFilter {
 public:
  static void Describe(engine::TypeInfo<AlphaClickMask>& type);

  void Start() override;
  bool IsRaycastLocationValid(engine::Vector2 screenPoint, const engine::Camera* eventCamera) override;

  static constexpr float kAlphaThreshold = 0.1f;

  engine::Ref<engine::ui::Image> image;
};

}  // namespace samples
