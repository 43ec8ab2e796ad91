#pragma once
// The gameplay's components, made known by name to scene loading.
namespace gameplay {

void RegisterGameplayTypes();

}  // namespace gameplay
