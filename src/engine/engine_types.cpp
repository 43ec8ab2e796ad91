#include "engine/engine_types.h"

#include "engine/audio/audio_types.h"
#include "engine/core/transform.h"

namespace engine {

void RegisterEngineTypes() {
  RegisterTypes<Transform>();
  RegisterAudioTypes();
}

}  // namespace engine
