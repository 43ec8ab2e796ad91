/*
 * Keeps the single shared InputState, built on the first call to Current.
 */
#include "engine/input/input_state.h"

namespace engine {

InputState& InputState::Current() {
  static InputState state;
  return state;
}

}  // namespace engine
