#include "samples/samples_types.h"

#include "engine/core/type_info.h"
#include "samples/actions/timed_destroy.h"

namespace samples {

void RegisterSamplesTypes() {
  // Timed and triggered actions.
  engine::RegisterTypes<TimedDestroy>();
}

}  // namespace samples
