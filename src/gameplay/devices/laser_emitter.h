#pragma once
// A timed laser. While on, it shows a beam from its muzzle in the direction it faces, up to the
// first obstacle or the edge of the level; the beam's length is cast again every frame, so a block
// that moves into it shortens it at once. The variant flag picks one of the two looks and layer
// rules of the beam (see LaserBeam).
#include "engine/assets/layer_mask.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/type_info.h"
#include "gameplay/devices/laser_beam.h"
#include "gameplay/devices/timed_toggle_element.h"

namespace gameplay {

class LaserEmitter final : public TimedToggleElement {
 public:
  static constexpr Durations kDurations{1.0f, 1.5f, 2.0f};

  static void Describe(engine::TypeInfo<LaserEmitter>& type);

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  /// Clones the beam under the muzzle, at its pose, and sets it up (inactive).
  engine::GameObject* SpawnBeam();
  /// Casts from the muzzle and sizes the beam; nothing without a muzzle or a beam.
  void UpdateBeam();
  /// The base art of the emitter's look, from the world's theme.
  void ApplyBaseSprite();
  LaserBeam* Beam() const { return beam.Get(); }
  bool Variant() const { return variant; }

  /// Distance from `origin` to the level's edge along direction d (0 for another code).
  static float DistanceToLevelBound(engine::Vector2 origin, int d);

  // Scene fields.
  engine::Ref<engine::GameObject> beamOrigin;  ///< The muzzle.
  bool variant = false;                        ///< Written from the level data.
  engine::Ref<engine::GameObject> beamPrefab;
  engine::LayerMask ignoreLayers;  ///< Layers the beam passes through.

  engine::Ref<engine::GameObject> beamObject;
  engine::Ref<LaserBeam> beam;
  engine::Ref<engine::AudioSource> onSound;  ///< Its own source: the beam coming on.
};

}  // namespace gameplay
