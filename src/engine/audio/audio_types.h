#pragma once

namespace engine {

/// Makes the sound components known to scene files and sound files to the asset loaders.
void RegisterAudioTypes();

}  // namespace engine
