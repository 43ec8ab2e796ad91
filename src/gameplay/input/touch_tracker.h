#pragma once
// The finger source of the swipe detector: whether a finger is down now, and the latest touch. The
// touch is kept after the finger is lifted, so the frame that notices the release still knows where it was.
#include "engine/core/behaviour.h"
#include "engine/core/type_info.h"
#include "engine/input/touch.h"

namespace gameplay {

class TouchTracker final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<TouchTracker>& /*type*/) {}

  /// A first finger is on the screen and not in its last frame.
  bool FingerDown();
  /// The first finger of this frame, or the last one seen when none is down.
  const engine::Touch& CurrentTouch();

 private:
  void Read();
  engine::Touch last_;
};

}  // namespace gameplay
