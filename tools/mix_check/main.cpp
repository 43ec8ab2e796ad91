// mix_check: plays the real game through a script with its sound going to the disk driver, frames kept to the
// real clock so the device hears the game in step, and checks what the player would hear: the menu music at the
// title, each world's own piece in its level, effects on top without clipping, and each volume slider acting on
// its own group only. Prints one line of JSON with the figures, and every failed check on standard error.
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "check_commands.h"
#include "engine/assets/content.h"
#include "engine/assets/scene_manager.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/sound.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "foundation/assets/content_keys.h"
#include "foundation/audio/music_table.h"
#include "launch.h"
#include "level_commands.h"
#include "lifetime_commands.h"
#include "marks.h"
#include "mix_checks.h"
#include "mix_signal.h"
#include "notes.h"
#include "playtest.h"
#include "state_sources.h"
#include "ui_commands.h"

namespace {

namespace fs = std::filesystem;
using mix_check::Mark;

/// The game's pieces of music, decoded (which needs the sound device open). False, after saying which, when one
/// does not decode.
bool DecodePieces(mix_check::Pieces& pieces) {
  for (const auto& [world, name] : foundation::MusicTable::Entries()) {
    const fs::path file =
        engine::Content::FindKeyFile(foundation::content_keys::kMusicPrefix + name, std::vector<std::string>{".ogg"});
    engine::Sound sound = engine::Sound::Load(file.string());
    auto pcm = sound ? sound.Pcm() : nullptr;
    if (!pcm) {
      std::fprintf(stderr, "mix_check: the music '%s' does not decode\n", name.c_str());
      return false;
    }
    std::vector<float> samples(pcm->samples.size());
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = pcm->Sample(i);
    mix_check::Signal piece = mix_check::Mono(samples, pcm->channels, pcm->frequency);
    pieces.notes[world] = mix_check::NotesOf(piece);
    pieces.sound[world] = std::move(piece);
  }
  return true;
}

/// The disk driver's capture, interleaved 16-bit stereo, as samples of -1..1.
std::vector<float> ReadCapture(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::int16_t> raw(bytes.size() / sizeof(std::int16_t));
  std::memcpy(raw.data(), bytes.data(), raw.size() * sizeof(std::int16_t));
  std::vector<float> stereo(raw.size());
  for (size_t i = 0; i < raw.size(); ++i) stereo[i] = static_cast<float>(raw[i]) / engine::PcmData::kFullScale;
  return stereo;
}

}  // namespace

int main(int argc, char** argv) {
  apps::LaunchOptions options;
  options.headless = true;
  options.language = "en";
  options.realTimeFrames = true;
  std::string script = (apps::DataRoot() / "tools" / "mix_check" / "road.play").string();
  std::string keep;
  bool verbose = false;
  CLI::App cli{"Plays the game with its sound captured in real time and checks the mix."};
  cli.add_option("--script", script, "The road to play")->capture_default_str();
  cli.add_option("--keep", keep, "Keep the capture here: interleaved 16-bit stereo at the mix rate");
  cli.add_flag("--verbose", verbose, "Print the road's marks and where the mix peaks");
  CLI11_PARSE(cli, argc, argv);

  std::string pattern = (fs::temp_directory_path() / "fallwise-mix-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    std::fprintf(stderr, "mix_check: cannot make a temporary folder\n");
    return 2;
  }
  const fs::path work = pattern;
  const fs::path capture = keep.empty() ? work / "mix.raw" : fs::absolute(keep);
  options.dataDir = (work / "data").string();
  fs::create_directories(options.dataDir);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", capture.c_str(), 1);

  int errors = 0;
  engine::Debug::SetEchoToStderr(false);
  engine::Debug::AddSink([&](const engine::LogMessage& m) {
    if (m.type == engine::LogType::Error || m.type == engine::LogType::Exception) {
      ++errors;
      std::fprintf(stderr, "mix_check: logged: %s\n", m.text.c_str());
    }
  });
  std::string error;
  auto runtime = apps::Launch(options, error);
  if (!runtime) {
    std::fprintf(stderr, "mix_check: %s\n", error.c_str());
    return 2;
  }
  if (engine::AudioDevice::Output() != engine::AudioOutput::Device || engine::AudioDevice::DriverName() != "disk") {
    std::fprintf(stderr, "mix_check: the disk driver did not open\n");
    return 2;
  }
  engine::World::Get().SetDrawing(false);
  const int rate = engine::AudioDevice::Frequency();

  std::vector<Mark> marks;
  playtest::Player player(*runtime, 60, options.seed);
  playtest::AddEngineState(player);
  playtest::AddUiCommands(player);
  playtest::AddCheckCommands(player);
  playtest::AddLevelCommands(player);
  playtest::AddLifetimeCommands(player);
  player.AddCommand("mark", "mark NAME", [&marks](playtest::Player&, const playtest::Player::Args& a, std::string&) {
    if (a.size() < 2) return false;
    marks.push_back({a[1], engine::AudioDevice::MixedSeconds()});
    return true;
  });
  std::string text;
  {
    std::ifstream in(script, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::string openError;
  engine::SceneManager::LoadScene(0);
  player.Frame();
  bool ok = playtest::OpenWorlds(player, 5, openError) && player.Run(playtest::ParseScript(text));
  if (!openError.empty()) std::fprintf(stderr, "mix_check: %s\n", openError.c_str());
  const double played = player.elapsed();

  mix_check::Pieces pieces;
  if (!DecodePieces(pieces)) return 2;
  runtime.reset();  // closes the device, which finishes the file

  const std::vector<float> stereo = ReadCapture(capture);
  const mix_check::Signal heard = mix_check::Mono(stereo, 2, rate);
  // How far the sound ran ahead of the game: by what the game lost to slow frames (loads) that it could not
  // make up.
  const double scale = heard.Seconds() / std::max(played, 1.0);
  mix_check::Report report;
  report.figures = fmt::format("\"seconds\":{:.1f},\"clock\":{:.4f}", heard.Seconds(), scale);
  const mix_check::Peak peak = mix_check::CheckPeak(stereo, report);
  if (verbose) {
    for (const Mark& m : marks) std::fprintf(stderr, "mark %.2f %s\n", m.seconds, m.name.c_str());
    std::fprintf(stderr, "peak %.2f dBFS at %.2f s\n", 20 * std::log10(peak.level),
                 static_cast<double>(peak.frame) / rate);
  }
  mix_check::CheckMusic(heard, marks, pieces, report);
  mix_check::CheckMutedEffects(heard, marks, report);
  mix_check::CheckSliders(heard, marks, pieces, report);

  std::printf("{%s}\n", report.figures.c_str());
  if (!ok) report.faults.push_back("the road did not play through");
  if (errors > 0) report.faults.push_back(fmt::format("{} error(s) were logged", errors));
  for (const std::string& f : report.faults) std::fprintf(stderr, "mix_check: %s\n", f.c_str());
  std::error_code ec;
  fs::remove_all(work, ec);
  return report.faults.empty() ? 0 : 1;
}
