#pragma once
// The foundation's components, made known by name to scene loading.
namespace foundation {

void RegisterFoundationTypes();

}  // namespace foundation
