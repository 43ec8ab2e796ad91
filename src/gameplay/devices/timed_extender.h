#pragma once
// A timed piston. While it runs, it pushes an extension bar out in the direction it faces, up to
// the first obstacle or the level's edge, and its body is solid and deadly: touching it kills the
// player. At rest the bar is hidden and the body sits on a layer that bodies pass through.
#include "engine/assets/layer_mask.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/type_info.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics2d/collision_2d.h"
#include "gameplay/devices/timed_toggle_element.h"

namespace gameplay {

class TimedExtender final : public TimedToggleElement {
 public:
  static constexpr Durations kDurations{2.0f, 2.5f, 3.0f};

  static void Describe(engine::TypeInfo<TimedExtender>& type);

  void Start() override;
  void Update() override;
  void OnCollisionEnter2D(engine::Collision2D& collision) override;

  /// Clones the extension under its origin, at its pose.
  engine::GameObject* SpawnExtension();
  /// Casts three rays across the bar's width and sizes the bar, its box and its cap.
  void ExtendTo();
  float Length() const { return length_; }

  // Scene fields.
  engine::Ref<engine::GameObject> extensionOrigin;
  engine::Ref<engine::GameObject> extensionPrefab;
  engine::LayerMask ignoreLayers;  ///< Layers the extension passes through.

  engine::Ref<engine::GameObject> extension;
  engine::Ref<engine::SpriteRenderer> extensionRenderer;
  engine::Ref<engine::GameObject> extensionCap;
  engine::Ref<engine::AudioSource> pushSound;  ///< Its own source: the bar shooting out.

 private:
  float length_ = 0;
};

}  // namespace gameplay
