#pragma once
// The game's one-to-many notification channel. A scene holds its own bus on one of its objects;
// the registrations die with it. Components register in OnEnable and remove in OnDisable:
//   GameEventBus::StartListening(GameEvent::GoalReached, {this, &Hud::OnGoal});
//   GameEventBus::TriggerEvent(GameEvent::GoalReached);
#include <map>
#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "foundation/events/game_event.h"

namespace foundation {

/// One event and the method of T that handles it: a component lists its handlers once, in a table,
/// and starts and stops listening to all of them together.
template <class T>
struct BusBinding {
  GameEvent id;
  void (T::*method)();
};

class GameEventBus final : public engine::Behaviour {
 public:
  using Handler = engine::Action<>;

  /// The scene's bus: the cached one while it lives, else found in the loaded scenes (and
  /// cached). Logs an error and gives null when the scene has none.
  static GameEventBus* Instance();
  /// Gives the bus its empty table, keeping one it already has.
  void Init();

  /// Adds the handler to the id's listener list (a handler added twice runs twice).
  static void StartListening(GameEvent id, Handler handler);
  /// Removes every registration of the handler. Silent when the bus is gone (a scene unload
  /// disables the listeners after their bus died) or the id never had a listener.
  static void StopListening(GameEvent id, const Handler& handler);
  /// Adds or removes every handler of the table, in table order.
  template <class T, size_t N>
  static void StartListening(T* listener, const BusBinding<T> (&bindings)[N]) {
    for (const BusBinding<T>& b : bindings) StartListening(b.id, {listener, b.method});
  }
  template <class T, size_t N>
  static void StopListening(T* listener, const BusBinding<T> (&bindings)[N]) {
    for (const BusBinding<T>& b : bindings) StopListening(b.id, {listener, b.method});
  }
  /// Runs the id's handlers now, in the order added.
  static void TriggerEvent(GameEvent id);

  /// Listeners of the id on this bus; -1 when the id has no entry.
  int ListenerCount(GameEvent id) const;

 private:
  using Table = std::map<std::string, engine::Event<>, std::less<>>;
  static inline engine::Ref<GameEventBus> instance_;
  std::unique_ptr<Table> table_;
};

}  // namespace foundation
