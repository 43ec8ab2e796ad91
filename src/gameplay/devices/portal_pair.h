#pragma once
// One of two linked portals. Whatever enters one vanishes for half a second and comes out of the
// other; both then rest for a second of unlocked time, so the arrival does not bounce straight
// back. A pair works from each portal that links to the other.
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/type_info.h"

namespace gameplay {

class PortalPair final : public engine::Behaviour {
 public:
  static constexpr float kTravelTime = 0.5f;  ///< Seconds of scaled time out of sight.
  static constexpr float kRestTime = 1;       ///< Seconds after an arrival before either portal acts again.

  static void Describe(engine::TypeInfo<PortalPair>& type) { type.Field("otherPortal", &PortalPair::otherPortal); }

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  bool resting = false;  ///< Arrivals are ignored.
  bool locked = false;   ///< A teleport through the pair is running; the rest timer waits.
  float restTime = 0;    ///< Seconds rested so far.
  engine::Ref<engine::GameObject> otherPortal;
  engine::Ref<PortalPair> otherPair;
  engine::Ref<engine::AudioSource> travelSound;  ///< Its own source: something going through.

 private:
  /// Hides `traveller`, then brings it out of the other portal with `offset` from its position to the
  /// centre of what entered.
  engine::Coroutine TeleportRoutine(engine::Ref<engine::GameObject> traveller, engine::Vector3 offset);
  /// Where the middle of an arrival goes: the middle of the other portal's area, or its position.
  engine::Vector3 ExitPoint() const;
};

}  // namespace gameplay
