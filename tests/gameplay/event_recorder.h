#pragma once
// Records the bus events a test watches, for the gameplay and screen fixtures.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "foundation/events/game_event_bus.h"

namespace gameplay::testing {

/// Writes down every bus event it is told to watch, in the order raised.
class EventRecorder {
 public:
  void Watch(std::initializer_list<foundation::GameEvent> ids) {
    for (foundation::GameEvent id : ids) {
      const uintptr_t key = reinterpret_cast<uintptr_t>(this) + static_cast<uintptr_t>(id);
      foundation::GameEventBus::StartListening(id, engine::Action<>(
                                                       nullptr, [this, id] { seen.push_back(id); }, key));
    }
  }
  int Count(foundation::GameEvent id) const { return static_cast<int>(std::count(seen.begin(), seen.end(), id)); }
  std::vector<foundation::GameEvent> seen;
};

}  // namespace gameplay::testing
