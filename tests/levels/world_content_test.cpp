// Each world's own look and music, and the loudness of every sound: what makes the five worlds tell apart and the
// mix even, checked on the real content.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "content_check.h"
#include "engine/assets/content.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_manager.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound.h"
#include "engine/core/world.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "foundation/assets/content_keys.h"
#include "foundation/audio/music_table.h"
#include "foundation/flow/loading_overlay.h"
#include "foundation/flow/scene_loader.h"
#include "gameplay/content_names.h"
#include "level_fixture.h"
#include "screens/pages/pages_names.h"
#include "screens/selection/selection_names.h"
#include "screens/title/title_names.h"
#include "screens/title/world_background_table.h"
#include "support/temp_folder.h"

namespace levels::testing {
namespace {

namespace fs = std::filesystem;
using namespace content;
using foundation::GameManager;

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class WorldContentTest : public LevelTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance() != nullptr; }));
  }
  static const foundation::LevelCatalog& Catalog() { return GameManager::Instance()->LevelCatalog(); }
  static GameManager& Game() { return *GameManager::Instance(); }
};

TEST_F(WorldContentTest, EachWorldHasItsOwnLookAndMusic) {
  namespace keys = foundation::content_keys;
  namespace title = screens::title_names;
  namespace sel = screens::selection;
  ASSERT_EQ(Catalog().GetWorldCount(), kWorldCount);
  // Per kind of art, the keys of each world; a kind with several layers lists them all. The title's table of
  // backgrounds gives worlds 1 and 2 one background between them, so the title's layers are told apart by the
  // table's names: each name its own.
  std::map<std::string, std::vector<std::vector<std::string>>> art;
  std::map<std::string, std::string> ownerOfKey;
  for (int w = 0; w < kWorldCount; ++w) {
    const std::string key = Catalog().GetWorldKey(w);
    const std::string backdrop =
        std::string(title::kBackgroundPrefix) + std::string(screens::WorldBackgroundTable::NameOf(w));
    art["title layers"].push_back(
        {backdrop + std::string(title::kBackgroundFarSuffix), backdrop + std::string(title::kBackgroundNearSuffix)});
    for (const std::string& layer : art["title layers"].back()) ownerOfKey[layer] = "the title's layer " + layer;
    art["selection background"].push_back({std::string(sel::kBackgroundPrefix) + key});
    art["card picture"].push_back({std::string(screens::pages::kWorldArtPrefix) + key});
    art["icon"].push_back({std::string(sel::kPopupIconPrefix) + key});
    art["world picture"].push_back({keys::kWorldPrefix + std::to_string(w)});
    std::set<std::string> layers;
    for (int l = 0; l < Catalog().GetLevelCount(w); ++l)
      for (const std::string& name : Catalog().GetLevel(w, l).hintArrowNames)
        layers.insert(keys::kHintArrowPrefix + name);
    art["backdrop layers"].push_back({layers.begin(), layers.end()});
  }

  std::vector<std::string> faults;
  // The file behind every key, and which world's which kind first used it.
  std::map<std::string, std::string> owners;
  for (const auto& [kind, worlds] : art) {
    for (int w = 0; w < kWorldCount; ++w) {
      const std::vector<std::string>& worldKeys = worlds[static_cast<size_t>(w)];
      if (worldKeys.empty()) faults.push_back(fmt::format("world {} has no {}", w, kind));
      for (const std::string& key : worldKeys) {
        const fs::path file = engine::Content::FindKeyFile(key, {".svg", ".png"});
        if (file.empty() || !engine::Resources::Load<engine::Sprite>(key)) {
          faults.push_back(fmt::format("world {}'s {} '{}' does not load", w, kind, key));
          continue;
        }
        const std::string owner = ownerOfKey.count(key) ? ownerOfKey[key] : fmt::format("world {}'s {}", w, kind);
        auto [it, fresh] = owners.emplace(Bytes(file), owner);
        if (!fresh && it->second != owner)
          faults.push_back(fmt::format("{} '{}' is the same picture as {}", owner, key, it->second));
      }
    }
  }

  std::map<std::string, std::string> pieces;
  for (const auto& [world, name] : foundation::MusicTable::Entries()) {
    const std::string who = world == foundation::MusicTable::kMenu ? "the menus" : fmt::format("world {}", world);
    const std::string key = keys::kMusicPrefix + name;
    const fs::path file = engine::Content::FindKeyFile(key, {".ogg"});
    if (file.empty() || !engine::Sound::Load(file.string())) {
      faults.push_back(fmt::format("{}'s music '{}' does not load", who, key));
      continue;
    }
    auto [it, fresh] = pieces.emplace(Bytes(file), who);
    if (!fresh) faults.push_back(fmt::format("{} plays the same music as {}", who, it->second));
  }
  EXPECT_EQ(pieces.size(), static_cast<size_t>(kWorldCount + 1)) << "a piece for each world and one for the menus";
  EXPECT_TRUE(faults.empty()) << Joined(faults, "\n");
}

TEST_F(WorldContentTest, EachHazardShowsAPictureOfItsOwn) {
  // What kills, and how, is told by shape: hazards with different rules never share a picture, tinted or not.
  std::map<std::string, std::string> shownBy;
  std::vector<std::string> faults;
  for (const char* name : {"Spikes", "GuardedHazard", "KillZone", "MovingHazard", "Turret"}) {
    auto* prefab = engine::Resources::Load<engine::GameObject>(std::string("gameplay/devices/") + name);
    auto* renderer = prefab ? prefab->GetComponentInChildren<engine::SpriteRenderer>(true) : nullptr;
    if (!renderer || !renderer->sprite) {
      faults.push_back(fmt::format("{} shows no picture", name));
      continue;
    }
    auto [it, fresh] = shownBy.emplace(renderer->sprite->name(), name);
    if (!fresh) faults.push_back(fmt::format("{} shows {}'s picture '{}'", name, it->second, it->first));
  }
  EXPECT_TRUE(faults.empty()) << Joined(faults, "\n");
}

/// The sources sounding now, by their objects' paths, less the music.
std::vector<std::string> EffectsPlaying() {
  std::vector<std::string> out;
  for (engine::AudioSource* source : engine::FindObjectsOfType<engine::AudioSource>())
    if (source->isPlaying() && source->outputGroup() != engine::AudioMixer::kMusic)
      out.push_back(source->gameObject().DebugPath());
  return out;
}

TEST_F(WorldContentTest, NoEffectSoundsOnItsOwnWhenAScreenOpens) {
  // Every frame from the moment each scene is asked for until a second after it is up, no touch made: only the
  // music sounds, and in a level the start's opening sound and the player's landing.
  // The tests before this one in the program may have left any scene up: begin at the title, as a fresh start does.
  auto titleUp = [] {
    return engine::SceneManager::GetActiveScene().buildIndex() == GameManager::TitleSceneIndex() &&
           !foundation::LoadingOverlay::Instance()->visible();
  };
  if (!RunUntil(titleUp, 2)) foundation::SceneLoader::LoadLevel(GameManager::TitleSceneIndex());
  ASSERT_TRUE(RunUntil(titleUp));
  std::vector<std::string> faults;
  auto look = [&faults](const std::string& where) {
    for (const std::string& path : EffectsPlaying())
      if (path.find(std::string(gameplay::names::kStartDevice) + "(Clone)") == std::string::npos &&
          path.find("Player(Clone)/Audio/Effect") == std::string::npos)
        faults.push_back(fmt::format("{}: {}", where, path));
  };
  Game().levelIntroShown = true;
  Game().SelectWorldAndLevel(1, 0);
  for (int scene : {GameManager::LevelSelectSceneIndex(), GameManager::PagesMenuSceneIndex(),
                    GameManager::GameplaySceneIndex(), GameManager::TitleSceneIndex()}) {
    Game().returnScene = GameManager::TitleSceneIndex();
    foundation::SceneLoader::LoadLevel(scene);
    const std::string where = "scene " + std::to_string(scene);
    ASSERT_TRUE(RunUntil([&] {
      look(where);
      return engine::SceneManager::GetActiveScene().buildIndex() == scene &&
             !foundation::LoadingOverlay::Instance()->visible();
    }));
    for (int frame = 0; frame < 60; ++frame, Frame()) look(where);
  }
  std::sort(faults.begin(), faults.end());
  faults.erase(std::unique(faults.begin(), faults.end()), faults.end());
  EXPECT_TRUE(faults.empty()) << "sounding by themselves: " << Joined(faults);
}

/// How loud a clip is: its peak, and the RMS of its loudest tenth of a second (or of the whole, when shorter), in
/// decibels of full scale.
struct Loudness {
  double peak = -INFINITY;
  double loudest = -INFINITY;
};

Loudness Measure(const engine::PcmData& pcm) {
  const size_t channels = static_cast<size_t>(pcm.channels);
  const size_t frames = pcm.samples.size() / channels;
  const size_t window = std::max<size_t>(1, std::min(frames, static_cast<size_t>(pcm.frequency / 10)));
  double peak = 0, sum = 0, best = 0;
  for (size_t f = 0; f < frames; ++f) {
    for (size_t c = 0; c < channels; ++c) {
      const double s = pcm.Sample(f * channels + c);
      peak = std::max(peak, std::abs(s));
      sum += s * s;
    }
    if (f >= window)
      for (size_t c = 0; c < channels; ++c) sum -= std::pow(pcm.Sample((f - window) * channels + c), 2);
    if (f + 1 >= window) best = std::max(best, sum);
  }
  return {20 * std::log10(peak), 10 * std::log10(best / static_cast<double>(window * channels))};
}

TEST_F(WorldContentTest, EverySoundHasAClipThatIsEvenlyLoudAndNeverClips) {
  const fs::path audio = engine::Content::Root() / "audio";
  // Every sound key the scenes and prefabs name has a clip.
  std::vector<std::string> faults;
  std::set<std::string> played;
  const std::regex named("\"(audio/(?:sounds|music)/[a-z0-9_]+)\"");
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(engine::Content::Root())) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    const std::string text = Bytes(entry.path());
    for (auto it = std::sregex_iterator(text.begin(), text.end(), named); it != std::sregex_iterator(); ++it) {
      played.insert((*it)[1].str());
      if (engine::Content::FindKeyFile((*it)[1].str(), {".ogg"}).empty())
        faults.push_back(fmt::format("{} names '{}', which has no clip", engine::Content::DisplayPath(entry.path()),
                                     (*it)[1].str()));
    }
  }
  // And every effect has something that plays it: a scene or prefab, or the code by the theme's keys.
  for (const std::string& key : CodeLoadedClipKeys()) played.insert(key);
  for (const fs::directory_entry& entry : fs::directory_iterator(audio / "sounds"))
    if (entry.path().extension() == ".ogg" && !played.count("audio/sounds/" + entry.path().stem().string()))
      faults.push_back(fmt::format("nothing plays audio/sounds/{}", entry.path().stem().string()));

  // The mix's own rate and shape, as the game hears them.
  fallwise::testing::TempFolder folder;
  engine::AudioDevice::Close();
  fallwise::testing::ScopedEnv driver("SDL_AUDIODRIVER", "disk");
  fallwise::testing::ScopedEnv output("SDL_DISKAUDIOFILE", (folder / "mix.raw").string());
  ASSERT_TRUE(engine::AudioDevice::Open());
  // Effects are measured at their loudest moment, music over its whole loop.
  struct Band {
    const char* folder;
    double low, high;  ///< of the loudest tenth of a second, in dBFS
  };
  constexpr double kPeakLimit = -0.5;  // headroom for effects on top of music
  std::vector<std::string> report;
  for (const Band& band : {Band{"sounds", -20, -11}, Band{"music", -19, -13}}) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(audio / band.folder))
      if (entry.path().extension() == ".ogg") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    EXPECT_FALSE(files.empty()) << band.folder;
    for (const fs::path& file : files) {
      const std::string name = std::string(band.folder) + "/" + file.stem().string();
      engine::Sound clip = engine::Sound::Load(file.string());
      std::shared_ptr<const engine::PcmData> pcm = clip ? clip.Pcm() : nullptr;
      if (!pcm || pcm->samples.empty()) {
        faults.push_back(name + " does not decode");
        continue;
      }
      const Loudness loud = Measure(*pcm);
      report.push_back(fmt::format("{} {:.1f}/{:.1f}", name, loud.peak, loud.loudest));
      if (loud.peak > kPeakLimit)
        faults.push_back(fmt::format("{} peaks at {:.1f} dBFS, above {}", name, loud.peak, kPeakLimit));
      if (loud.loudest < band.low || loud.loudest > band.high)
        faults.push_back(
            fmt::format("{} is {:.1f} dBFS at its loudest, outside {} to {}", name, loud.loudest, band.low, band.high));
    }
  }
  engine::AudioDevice::Close();
  EXPECT_TRUE(faults.empty()) << Joined(faults, "\n") << "\npeak/loudest of each: " << Joined(report);
}

}  // namespace
}  // namespace levels::testing
