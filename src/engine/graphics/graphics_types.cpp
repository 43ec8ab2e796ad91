#include "engine/graphics/graphics_types.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/sprite_renderer.h"

namespace engine {

void RegisterGraphicsTypes() { RegisterTypes<Camera, SpriteRenderer, LineRenderer, MeshFilter, MeshRenderer>(); }

}  // namespace engine
