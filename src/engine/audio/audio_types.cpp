/*
 * Registers the two sound components and a loader for .ogg and .wav files, which copies the file's
 * bytes into a Sound named after the file without its extension.
 */
#include "engine/audio/audio_types.h"

#include "engine/assets/asset_loaders.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"

namespace engine {

void RegisterAudioTypes() {
  RegisterTypes<AudioSource, AudioListener>();
  AssetLoaders::Register<AudioClip>({".ogg", ".wav"}, [](AssetFile& file) -> std::unique_ptr<AudioClip> {
    std::vector<std::uint8_t> bytes(file.bytes.begin(), file.bytes.end());
    Sound sound = Sound::FromMemory(std::filesystem::path(file.path).stem().string(), std::move(bytes), &file.error);
    // Null reports a failed load; the reason is already in file.error.
    if (!sound) return nullptr;
    return std::make_unique<AudioClip>(std::move(sound));
  });
}

}  // namespace engine
