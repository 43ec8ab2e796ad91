/*
 * Registers the transform type directly and leaves the others to one function per engine area, so
 * a new type in an existing area needs no change here.
 */
#include "engine/engine_types.h"

#include "engine/animation/animation_types.h"
#include "engine/audio/audio_types.h"
#include "engine/core/behaviour.h"  // defines the message masks TypeOf needs
#include "engine/core/transform.h"
#include "engine/graphics/graphics_types.h"
#include "engine/physics2d/physics2d_types.h"
#include "engine/ui/ui_types.h"

namespace engine {

void RegisterEngineTypes() {
  RegisterTypes<Transform>();
  RegisterAudioTypes();
  RegisterGraphicsTypes();
  RegisterPhysics2DTypes();
  ui::RegisterUiTypes();
  RegisterAnimationTypes();
}

}  // namespace engine
