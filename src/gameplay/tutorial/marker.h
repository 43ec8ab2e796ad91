#pragma once
// One place on the marker lesson's trail: when the player reaches it, the tutorial shows its step.
#include "engine/core/behaviour.h"
#include "engine/core/type_info.h"

namespace gameplay {

class TutorialController;

class Marker final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<Marker>& type);

  void Init(int markerIndex);
  void Activate();
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  int index = 0;
  engine::Ref<TutorialController> tutorial;
};

}  // namespace gameplay
