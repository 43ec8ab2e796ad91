#pragma once

namespace engine::ui {

/// Makes the UI's components known by name to scene loading.
void RegisterUiTypes();

}  // namespace engine::ui
