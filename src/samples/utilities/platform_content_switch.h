#pragma once
// Content that only one group of platforms shows.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/type_info.h"

namespace samples {

/// Turns listed objects, its own children and listed behaviours on for platform group 1 and off for any other.
class PlatformContentSwitch final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<PlatformContentSwitch>& type);

  void Start() override { CheckEnableContent(); }
  void CheckEnableContent() { EnableContent(platformGroup == 1); }
  void EnableContent(bool enabled);

  int platformGroup = 0;
  std::vector<engine::Ref<engine::GameObject>> contentObjects;
  std::vector<engine::Ref<engine::Behaviour>> contentBehaviours;
  bool includeChildren = false;
};

}  // namespace samples
