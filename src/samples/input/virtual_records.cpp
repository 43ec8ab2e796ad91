/*
 * Stamps button edges with the engine's frame number and removes records by name through the
 * manager.
 */
#include "samples/input/virtual_records.h"

#include "engine/core/time.h"
#include "samples/input/virtual_input_manager.h"

namespace samples {

void AxisRecord::Remove() { VirtualInputManager::UnregisterAxis(name_); }

void ButtonRecord::Press() {
  if (held_) return;
  held_ = true;
  pressFrame = engine::Time::frameCount();
}

void ButtonRecord::Release() {
  held_ = false;
  releaseFrame = engine::Time::frameCount();
}

void ButtonRecord::Remove() { VirtualInputManager::UnregisterVirtualButton(name_); }

// A press in frame 10 matches in frame 11, since 11 - 1 is 10, and in neither 10 nor 12.
bool ButtonRecord::WasPressed() const { return pressFrame == engine::Time::frameCount() - 1; }
bool ButtonRecord::WasReleased() const { return releaseFrame == engine::Time::frameCount() - 1; }

}  // namespace samples
