/*
 * Answers questions about input from the current InputState and keeps nothing of its own. Keys and
 * mouse buttons go through Test; named axes and buttons first turn their name into an index
 * through Axis. The suppressed flag, set by ResetInputAxes, masks keys and buttons without
 * changing their recorded bits, while touches, pointer position and typed text ignore it.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/input/input_state.h"

namespace engine {

namespace {
InputState& S() { return InputState::Current(); }

bool Test(const std::bitset<kKeyCodeCount>& bits, KeyCode key) {
  // The bound is checked before test(), which throws for an index past the end. KeyCode::None
  // reads as up even if its bit were set.
  int index = static_cast<int>(key);
  return !S().suppressed && key != KeyCode::None && index < kKeyCodeCount && bits.test(index);
}

// The axis called `name`, or -1 after naming the mistake once.
int Axis(std::string_view name) {
  int index = S().axes.Find(name);
  if (index >= 0) return index;
  // Games tend to ask for an axis each frame, so reported names are remembered to keep one mistake
  // from flooding the log.
  auto& reported = S().unknownAxesReported;
  if (std::find(reported.begin(), reported.end(), name) == reported.end()) {
    reported.emplace_back(name);
    Debug::LogError(fmt::format("Input axis '{}' is not set up; the axes are: {}", name, S().axes.Names()));
  }
  return -1;
}
}  // namespace

int Input::touchCount() { return static_cast<int>(S().touches.size()); }

Touch Input::GetTouch(int index) {
  if (index < 0 || index >= touchCount()) {
    throw std::out_of_range(fmt::format("Input::GetTouch({}): there are {} touches this frame", index, touchCount()));
  }
  // Hands out a copy, which stays valid after the frame; touches() instead gives a view of the
  // state's own list and must not be kept.
  return S().touches[static_cast<std::size_t>(index)];
}

std::span<const Touch> Input::touches() { return S().touches; }
bool Input::multiTouchEnabled() { return S().multiTouchEnabled; }
void Input::SetMultiTouchEnabled(bool enabled) { S().multiTouchEnabled = enabled; }
bool Input::simulateMouseWithTouches() { return S().simulateMouseWithTouches; }
void Input::SetSimulateMouseWithTouches(bool simulate) { S().simulateMouseWithTouches = simulate; }

Vector3 Input::mousePosition() { return S().mousePosition; }
Vector2 Input::mouseScrollDelta() { return S().scrollDelta; }
bool Input::GetMouseButton(int button) { return Test(S().held, MouseButtonKey(button)); }
bool Input::GetMouseButtonDown(int button) { return Test(S().pressed, MouseButtonKey(button)); }
bool Input::GetMouseButtonUp(int button) { return Test(S().released, MouseButtonKey(button)); }

bool Input::GetKey(KeyCode key) { return Test(S().held, key); }
bool Input::GetKeyDown(KeyCode key) { return Test(S().pressed, key); }
bool Input::GetKeyUp(KeyCode key) { return Test(S().released, key); }
// Tests the whole set, so it needs its own check of the flag that Test makes for single keys.
bool Input::anyKey() { return !S().suppressed && S().held.any(); }
bool Input::anyKeyDown() { return !S().suppressed && S().pressed.any(); }
const std::string& Input::inputString() { return S().text; }

float Input::GetAxis(std::string_view name) {
  int index = Axis(name);
  // The flag is not consulted here: after ResetInputAxes this reads 0 because Zero() cleared the
  // value.
  return index < 0 ? 0.0f : S().axes.value(index);
}

float Input::GetAxisRaw(std::string_view name) {
  int index = Axis(name);
  return index < 0 || S().suppressed ? 0.0f : S().axes.rawValue(index);
}

bool Input::GetButton(std::string_view name) {
  int index = Axis(name);
  // Buttons share the table of axes. The index is tested first, so the -1 of an unknown name never
  // reaches AnyKey; the Down and Up forms differ only in the set of keys they pass.
  return index >= 0 && !S().suppressed && S().axes.AnyKey(index, S().held);
}

bool Input::GetButtonDown(std::string_view name) {
  int index = Axis(name);
  return index >= 0 && !S().suppressed && S().axes.AnyKey(index, S().pressed);
}

bool Input::GetButtonUp(std::string_view name) {
  int index = Axis(name);
  return index >= 0 && !S().suppressed && S().axes.AnyKey(index, S().released);
}

void Input::ResetInputAxes() {
  // Both steps are needed: Zero() clears the axis values that GetAxis returns, and the flag covers
  // raw axes, keys and buttons, whose bits stay set while a key is held.
  S().axes.Zero();
  S().suppressed = true;
}

Vector3 Input::acceleration() { return S().acceleration; }
void Input::SetAcceleration(Vector3 acceleration) { S().acceleration = acceleration; }

}  // namespace engine
