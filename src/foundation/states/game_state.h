#pragma once
// States that are components of their machine's object. Entering a state runs its AddListeners
// and leaving it runs its RemoveListeners, so a state hears its bus events only while current.
#include "engine/core/behaviour.h"

namespace foundation {

class GameState : public engine::Behaviour {
 public:
  /// Calls AddListeners. An override calls the base, or AddListeners where it starts to listen.
  virtual void Enter() { AddListeners(); }
  /// Calls RemoveListeners.
  virtual void Exit() { RemoveListeners(); }
  /// Calls RemoveListeners; for owners that tear a state down outside the machine.
  virtual void ReleaseListeners() { RemoveListeners(); }
  virtual void AddListeners() {}
  virtual void RemoveListeners() {}
};

}  // namespace foundation
