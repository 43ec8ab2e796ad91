#pragma once
// The samples' components, made known by name to scene loading.
namespace samples {

void RegisterSamplesTypes();

}  // namespace samples
