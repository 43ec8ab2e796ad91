#pragma once
// A machine of GameState components on its own object. Setting a new current state exits the old
// one completely, then enters the new one; setting the current state again does nothing.
#include <typeinfo>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "foundation/states/game_state.h"

namespace foundation {

class GameStateMachine : public engine::Behaviour {
 public:
  virtual GameState* CurrentState() const { return currentState.Get(); }
  /// Null exits the current state and leaves the machine without one.
  virtual void SetCurrentState(GameState* state);

  /// The T of the machine's object, added (enabled) when it has none.
  template <class T>
  T& GetState() {
    if (T* found = GetComponent<T>()) return *found;
    return gameObject().AddComponent<T>();
  }
  template <class T>
  void ChangeState() {
    SetCurrentState(&GetState<T>());
  }
  /// True when the current state is exactly a T (a state of a subclass of T does not count).
  template <class T>
  bool IsInState() const {
    GameState* current = currentState.Get();
    return current != nullptr && typeid(*current) == typeid(T);
  }

 private:
  engine::Ref<GameState> currentState;
};

}  // namespace foundation
