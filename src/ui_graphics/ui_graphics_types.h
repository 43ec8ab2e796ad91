#pragma once
// The UI graphics toolkit's components, made known by name to scene loading.
namespace ui_graphics {

void RegisterUiGraphicsTypes();

}  // namespace ui_graphics
