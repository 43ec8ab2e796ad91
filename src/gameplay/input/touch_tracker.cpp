/*
 * Copies the first touch into one field on demand and leaves that field unchanged while no finger
 * is down.
 */
#include "gameplay/input/touch_tracker.h"

#include "engine/input/input.h"

namespace gameplay {

void TouchTracker::Read() {
  if (engine::Input::touchCount() > 0) last_ = engine::Input::GetTouch(0);
}

bool TouchTracker::FingerDown() {
  // Tested first because the kept touch may have a phase that still looks held.
  if (engine::Input::touchCount() == 0) return false;
  Read();
  return last_.phase != engine::TouchPhase::Ended && last_.phase != engine::TouchPhase::Canceled;
}

const engine::Touch& TouchTracker::CurrentTouch() {
  Read();
  return last_;
}

}  // namespace gameplay
