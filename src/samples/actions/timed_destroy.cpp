/*
 * Delays the object's end with an Invoke of DestroyNow by name; calling DestroyNow directly skips
 * the wait.
 */
#include "samples/actions/timed_destroy.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace samples {

void TimedDestroy::Describe(engine::TypeInfo<TimedDestroy>& type) {
  type.Field("timeOut", &TimedDestroy::timeOut)
      .Field("detachChildren", &TimedDestroy::detachChildren)
      .Method("DestroyNow", &TimedDestroy::DestroyNow);
}

void TimedDestroy::ScheduleDestroy() { Invoke("DestroyNow", timeOut); }

void TimedDestroy::DestroyNow() {
  // Detaching has to come first, since children still attached are destroyed with their parent.
  if (detachChildren) transform().DetachChildren();
  engine::Destroy(gameObject());
}

}  // namespace samples
