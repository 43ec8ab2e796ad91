#pragma once
// The UI controls toolkit's components, made known by name to scene loading.
namespace ui_controls {

void RegisterUiControlsTypes();

}  // namespace ui_controls
