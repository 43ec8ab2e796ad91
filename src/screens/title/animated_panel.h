#pragma once
// Two steps of the title's intro that its animation events and buttons call: announce that the intro
// is ready, and swap the intro's objects for the menu's.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/type_info.h"

namespace screens {

class AnimatedPanel final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<AnimatedPanel>& type);

  /// Fires the show trigger on the first animator, and the panel trigger and the ready bool on the second.
  void SignalReady();
  /// Hides the three intro objects and shows the two menu objects.
  void SwitchObjects();

  engine::Ref<engine::GameObject> showTriggerObject;
  engine::Ref<engine::GameObject> hideObjectA;
  engine::Ref<engine::GameObject> readyAnimatorObject;
  engine::Ref<engine::GameObject> hideObjectB;
  engine::Ref<engine::GameObject> showObjectA;
  engine::Ref<engine::GameObject> showObjectB;
};

}  // namespace screens
