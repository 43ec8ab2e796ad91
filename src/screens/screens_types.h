#pragma once
// The screens' components, made known by name to scene loading.
namespace screens {

void RegisterScreensTypes();

}  // namespace screens
