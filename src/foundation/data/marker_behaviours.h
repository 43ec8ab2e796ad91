#pragma once
// Two data-only components: one whose presence marks an object, and one that does nothing when it wakes.
#include "engine/core/behaviour.h"

namespace foundation {

class EmptyMarkerBehaviour final : public engine::Behaviour {};

class EmptyBehaviour final : public engine::Behaviour {
 public:
  void Awake() override {}
  void Start() override {}
};

}  // namespace foundation
