#pragma once
// Lets an image take pointer rays only where its sprite is not fully transparent.
#include "engine/core/behaviour.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/i_canvas_raycast_filter.h"
#include "engine/ui/image.h"

namespace ui_controls {

/// Reads the sprite's pixel under the pointer, through the nine-slice borders of a sliced image. A sprite whose
/// pixels are not kept in memory cannot be read: the filter warns, removes itself and the image is hit everywhere.
class AlphaHitTestFilter final : public engine::Behaviour, public engine::ui::ICanvasRaycastFilter {
 public:
  static void Describe(engine::TypeInfo<AlphaHitTestFilter>& type);

  void Start() override;
  bool IsRaycastLocationValid(engine::Vector2 screenPoint, const engine::Camera* eventCamera) override;

  /// The texture pixel for a point `p` measured from the lower left of an image of `size` showing `sprite`.
  static engine::Vector2 TexturePoint(const engine::Sprite& sprite, engine::Vector2 p, engine::Vector2 size,
                                      bool sliced);

  engine::Ref<engine::ui::Image> image;
  engine::Ref<engine::Sprite> sprite;  ///< The image's sprite at the last test.
};

}  // namespace ui_controls
