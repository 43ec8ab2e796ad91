#pragma once
// An area that tells the player it is inside (PlayerEnteredZone, on entry and while it stays) and
// that it has left (PlayerLeftZone): the slow zones.
#include "engine/core/behaviour.h"
#include "engine/core/type_info.h"

namespace gameplay {

class ZoneTrigger final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<ZoneTrigger>&) {}
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerStay2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace gameplay
