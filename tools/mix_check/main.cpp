// mix_check: plays the real game through a script with its sound going to the disk driver, frames kept to the
// real clock so the device hears the game in step, and checks what the player would hear: the menu music at the
// title, each world's own piece in its level, effects on top without clipping, and each volume slider acting on
// its own group only. Prints one line of JSON with the figures, and every failed check on standard error.
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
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
#include "gameplay/content_names.h"
#include "launch.h"
#include "level_commands.h"
#include "lifetime_commands.h"
#include "playtest.h"
#include "state_sources.h"
#include "ui_commands.h"

namespace {

namespace fs = std::filesystem;

/// A point of the road, on the capture's clock: the seconds of sound the device had mixed when it came.
struct Mark {
  std::string name;
  double seconds = 0;
};

/// Mono samples (the mean of the two channels) and their rate.
struct Signal {
  std::vector<float> samples;
  int rate = 0;
  size_t At(double seconds) const {
    return std::min(samples.size(), static_cast<size_t>(std::max(0.0, seconds) * rate));
  }
};

double Decibels(double power) { return 10 * std::log10(std::max(power, 1e-12)); }

/// Mean power over [from, to) seconds.
double Power(const Signal& s, double from, double to) {
  size_t a = s.At(from), b = s.At(to);
  double sum = 0;
  for (size_t i = a; i < b; ++i) sum += static_cast<double>(s.samples[i]) * s.samples[i];
  return b > a ? sum / static_cast<double>(b - a) : 0;
}

/// The median of the 50 ms powers over [from, to): the level of what plays throughout, past short sounds.
double BedPower(const Signal& s, double from, double to) {
  std::vector<double> powers;
  for (double t = from; t + 0.05 <= to; t += 0.05) powers.push_back(Power(s, t, t + 0.05));
  if (powers.empty()) return 0;
  std::nth_element(powers.begin(), powers.begin() + static_cast<long>(powers.size() / 2), powers.end());
  return powers[powers.size() / 2];
}

/// The loudest 50 ms power over [from, to).
double PeakWindowPower(const Signal& s, double from, double to) {
  double best = 0;
  for (double t = from; t + 0.05 <= to; t += 0.01) best = std::max(best, Power(s, t, t + 0.05));
  return best;
}

void Fft(std::vector<std::complex<double>>& a) {
  const size_t n = a.size();
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    const double angle = -2 * M_PI / static_cast<double>(len);
    const std::complex<double> step(std::cos(angle), std::sin(angle));
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> w(1);
      for (size_t k = 0; k < len / 2; ++k, w *= step) {
        const std::complex<double> u = a[i + k], v = a[i + k + len / 2] * w;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
      }
    }
  }
}

constexpr size_t kFrame = 8192;
constexpr int kLowNote = 36, kHighNote = 96;  // C2 to C7

/// The energy in each semitone from kLowNote to kHighNote of the frames starting every half frame in [from, to):
/// which notes a stretch of music holds.
std::vector<std::vector<double>> NoteFrames(const Signal& s, double from, double to) {
  std::vector<std::vector<double>> frames;
  std::vector<std::complex<double>> buffer(kFrame);
  for (size_t start = s.At(from); start + kFrame <= s.At(to); start += kFrame / 2) {
    for (size_t i = 0; i < kFrame; ++i) {
      const double window = 0.5 - 0.5 * std::cos(2 * M_PI * static_cast<double>(i) / kFrame);
      buffer[i] = s.samples[start + i] * window;
    }
    Fft(buffer);
    std::vector<double> notes(kHighNote - kLowNote + 1, 0.0);
    for (size_t bin = 1; bin < kFrame / 2; ++bin) {
      const double hz = static_cast<double>(bin) * s.rate / kFrame;
      const int note = static_cast<int>(std::lround(69 + 12 * std::log2(hz / 440)));
      if (note >= kLowNote && note <= kHighNote) notes[static_cast<size_t>(note - kLowNote)] += std::norm(buffer[bin]);
    }
    frames.push_back(std::move(notes));
  }
  return frames;
}

/// The frames' mean, scaled to unit length.
std::vector<double> Profile(const std::vector<std::vector<double>>& frames, size_t first, size_t count) {
  std::vector<double> sum(kHighNote - kLowNote + 1, 0.0);
  for (size_t f = first; f < first + count && f < frames.size(); ++f)
    for (size_t i = 0; i < sum.size(); ++i) sum[i] += std::sqrt(frames[f][i]);
  double length = 0;
  for (double v : sum) length += v * v;
  length = std::sqrt(length);
  for (double& v : sum) v = length > 0 ? v / length : 0;
  return sum;
}

/// How well a stretch of the capture matches a piece: the best cosine of their note profiles over every stretch
/// of the piece as long as it (the piece loops, so it may have started anywhere), and the frame where that stretch
/// starts.
double Match(const std::vector<std::vector<double>>& heard, const std::vector<std::vector<double>>& piece,
             size_t* where = nullptr) {
  if (heard.empty() || piece.size() < heard.size()) return 0;
  const std::vector<double> a = Profile(heard, 0, heard.size());
  double best = 0;
  for (size_t start = 0; start + heard.size() <= piece.size(); ++start) {
    const std::vector<double> b = Profile(piece, start, heard.size());
    double dot = 0;
    for (size_t i = 0; i < a.size(); ++i) dot += a[i] * b[i];
    if (dot > best) {
      best = dot;
      if (where) *where = start;
    }
  }
  return best;
}

Signal Mono(const std::vector<float>& stereo, int rate) {
  Signal s;
  s.rate = rate;
  s.samples.resize(stereo.size() / 2);
  for (size_t i = 0; i < s.samples.size(); ++i) s.samples[i] = 0.5f * (stereo[2 * i] + stereo[2 * i + 1]);
  return s;
}

/// The marks called `name`, in order.
std::vector<Mark> Named(const std::vector<Mark>& marks, const std::string& name) {
  std::vector<Mark> out;
  for (const Mark& m : marks)
    if (m.name == name) out.push_back(m);
  return out;
}

/// The stretch from the mark `name` to the next mark that ends a stretch (a stretch's name, or "end").
bool Stretch(const std::vector<Mark>& marks, const std::string& name, double& from, double& to) {
  for (size_t i = 0; i < marks.size(); ++i) {
    if (marks[i].name != name) continue;
    from = marks[i].seconds;
    to = from;
    for (size_t j = i + 1; j < marks.size(); ++j)
      if (marks[j].name != "click" && marks[j].name != "turn") {
        to = marks[j].seconds;
        return true;
      }
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  apps::LaunchOptions options;
  options.headless = true;
  options.language = "en";
  options.realTimeFrames = true;
  std::string script = (apps::DataRoot() / "tools" / "mix_check" / "road.play").string();
  std::string standIn = (apps::DataRoot() / "tools" / "mix_check" / "room.json").string();
  std::string keep;
  bool verbose = false;
  CLI::App cli{"Plays the game with its sound captured in real time and checks the mix."};
  cli.add_option("--script", script, "The road to play")->capture_default_str();
  cli.add_option("--stand-in", standIn, "The level played in a world whose first level is not made yet")
      ->capture_default_str();
  cli.add_option("--keep", keep, "Keep the capture here: interleaved 32-bit float stereo at the mix rate");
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
  // A world whose first level is still being made plays the stand-in, in that world's look and music.
  for (int world = 0; world < 5; ++world) {
    const std::string path = fmt::format(fmt::runtime(gameplay::names::kLevelAssetFormat), world, 0);
    if (engine::Content::FindResourceFile(path, {".json"}).empty())
      engine::Content::SetStandIn(path, fs::absolute(standIn));
  }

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

  // The pieces, decoded for the mix while the device is open.
  std::map<int, std::vector<std::vector<double>>> pieces;
  std::map<int, Signal> pieceSignals;
  for (const auto& [world, name] : foundation::MusicTable::Entries()) {
    const fs::path file =
        engine::Content::FindKeyFile(foundation::content_keys::kMusicPrefix + name, std::vector<std::string>{".ogg"});
    engine::Sound sound = engine::Sound::Load(file.string());
    auto pcm = sound ? sound.Pcm() : nullptr;
    if (!pcm) {
      std::fprintf(stderr, "mix_check: the music '%s' does not decode\n", name.c_str());
      return 2;
    }
    Signal piece = Mono(pcm->samples, pcm->frequency);
    pieces[world] = NoteFrames(piece, 0, static_cast<double>(piece.samples.size()) / piece.rate);
    pieceSignals[world] = std::move(piece);
  }
  runtime.reset();  // closes the device, which finishes the file

  std::vector<float> stereo;
  {
    std::ifstream in(capture, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    stereo.resize(bytes.size() / sizeof(float));
    std::memcpy(stereo.data(), bytes.data(), stereo.size() * sizeof(float));
  }
  Signal heard = Mono(stereo, rate);
  // How far the sound ran ahead of the game: by what the game lost to slow frames (loads) that it could not
  // make up.
  const double scale = static_cast<double>(heard.samples.size()) / rate / std::max(played, 1.0);
  float peak = 0;
  size_t peakAt = 0;
  for (size_t i = 0; i < stereo.size(); ++i)
    if (std::abs(stereo[i]) > peak) {
      peak = std::abs(stereo[i]);
      peakAt = i / 2;
    }
  if (verbose) {
    for (const Mark& m : marks) std::fprintf(stderr, "mark %.2f %s\n", m.seconds, m.name.c_str());
    std::fprintf(stderr, "peak %.2f dBFS at %.2f s\n", 20 * std::log10(peak), static_cast<double>(peakAt) / rate);
  }

  std::vector<std::string> faults;
  auto check = [&faults](bool holds, const std::string& what) {
    if (!holds) faults.push_back(what);
  };
  std::string figures =
      fmt::format("\"seconds\":{:.1f},\"clock\":{:.4f},\"peak\":{:.2f}",
                  static_cast<double>(heard.samples.size()) / rate, scale, 20 * std::log10(std::max(peak, 1e-9f)));
  check(peak < 1.0f, fmt::format("the mix clips: its peak is {:.2f} dBFS", 20 * std::log10(peak)));

  // Which piece plays: at the title, and in each world's level before the first touch.
  auto identify = [&](const std::string& stretch, double from, double to, int expected) {
    const auto frames = NoteFrames(heard, from, to);
    int best = -1;
    double bestMatch = -1, expectedMatch = 0, runnerUp = 0;
    for (const auto& [world, piece] : pieces) {
      const double m = Match(frames, piece);
      if (world == expected)
        expectedMatch = m;
      else
        runnerUp = std::max(runnerUp, m);
      if (m > bestMatch) {
        bestMatch = m;
        best = world;
      }
    }
    figures += fmt::format(",\"{}\":{{\"music\":{:.1f},\"match\":{:.3f},\"other\":{:.3f}}}", stretch,
                           Decibels(BedPower(heard, from, to)), expectedMatch, runnerUp);
    check(best == expected,
          fmt::format(
              "{} plays {} instead of {}", stretch,
              best == foundation::MusicTable::kMenu ? "the menu music" : fmt::format("world {}'s piece", best),
              expected == foundation::MusicTable::kMenu ? "the menu music" : fmt::format("world {}'s", expected)));
  };
  double from = 0, to = 0;
  if (Stretch(marks, "title", from, to)) identify("title", from + 0.5, to, foundation::MusicTable::kMenu);
  if (Stretch(marks, "selection", from, to))
    identify("selection", from + 0.2, from + 1.5, foundation::MusicTable::kMenu);
  for (int world = 0; world < 5; ++world) {
    const std::string name = fmt::format("world{}", world);
    const std::vector<Mark> turns = Named(marks, "turn");
    if (!Stretch(marks, name, from, to)) {
      faults.push_back(name + " was not reached");
      continue;
    }
    // Before the first touch the music plays alone (less the level's opening sound).
    double firstTouch = to;
    for (const Mark& t : turns)
      if (t.seconds > from && t.seconds < firstTouch) firstTouch = t.seconds;
    identify(name, from + 0.8, std::min(from + 2.9, firstTouch), world);
    // The turns' sounds stand out of the music.
    const double bed = BedPower(heard, from + 1.0, to);
    double loudest = 0;
    for (const Mark& t : turns)
      if (t.seconds > from && t.seconds < to)
        loudest = std::max(loudest, PeakWindowPower(heard, t.seconds, t.seconds + 1.0));
    figures += fmt::format(",\"{}_effects\":{:.1f}", name, Decibels(loudest));
    check(Decibels(loudest) > Decibels(bed) + 6,
          fmt::format("{}'s turns do not stand out of its music: {:.1f} dB over {:.1f}", name, Decibels(loudest),
                      Decibels(bed)));
  }

  // With the effects at zero from the pause menu, the last level's turns are silent and its music plays on.
  if (Stretch(marks, "muted", from, to)) {
    double musicFrom = 0, musicTo = 0;
    Stretch(marks, "world4", musicFrom, musicTo);
    const double bed = BedPower(heard, from, to), before = BedPower(heard, musicFrom + 1.0, musicTo);
    // The music's own loudest moments, before the level's first touch, are what silent turns leave.
    double firstTouch = musicTo;
    for (const Mark& t : Named(marks, "turn"))
      if (t.seconds > musicFrom && t.seconds < firstTouch) firstTouch = t.seconds;
    const double swell = PeakWindowPower(heard, musicFrom + 0.8, std::min(musicFrom + 2.9, firstTouch));
    double loudest = 0;
    for (const Mark& t : Named(marks, "turn"))
      if (t.seconds >= from && t.seconds < to)
        loudest = std::max(loudest, PeakWindowPower(heard, t.seconds, t.seconds + 1.0));
    figures += fmt::format(",\"muted\":{{\"music\":{:.1f},\"turns\":{:.1f},\"swell\":{:.1f}}}", Decibels(bed),
                           Decibels(loudest), Decibels(swell));
    check(Decibels(loudest) < Decibels(swell) + 2,
          fmt::format("with the effects at zero the turns still sound: {:.1f} dB where the music alone reaches {:.1f}",
                      Decibels(loudest), Decibels(swell)));
    check(std::abs(Decibels(bed) - Decibels(before)) < 2,
          fmt::format("the effects slider moves the level's music by {:.1f} dB", Decibels(bed) - Decibels(before)));
  } else {
    faults.push_back("the muted turns were not reached");
  }

  // The music's gain over [from, to): what was heard against the same stretch of the piece itself, found by its
  // notes. The piece's own swell cancels out, so two stretches compare by the volume alone.
  auto musicGain = [&](int piece, double from, double to) {
    size_t start = 0;
    if (Match(NoteFrames(heard, from, to), pieces[piece], &start) <= 0) return 0.0;
    const Signal& clean = pieceSignals[piece];
    const double at = static_cast<double>(start * kFrame / 2) / clean.rate;
    return Power(heard, from, to) / std::max(Power(clean, at, at + (to - from)), 1e-12);
  };

  // The sliders at the title: the music's gain before the clicks, and each click's energy less the music under it.
  struct Phase {
    double music = 0, click = 0;
  };
  std::map<std::string, Phase> phases;
  const char* const kPhases[] = {"both-full", "music-half", "music-off", "effects-half", "effects-off", "music-back"};
  for (const char* name : kPhases) {
    if (!Stretch(marks, name, from, to)) {
      faults.push_back(std::string(name) + " was not reached");
      continue;
    }
    std::vector<double> clicks;
    for (const Mark& c : Named(marks, "click"))
      if (c.seconds > from && c.seconds < to) clicks.push_back(c.seconds);
    // The music between the clicks' sounds.
    double music = 0;
    int parts = 0;
    for (double t = from; t < to; t += 0.05) {
      bool near = false;
      for (double c : clicks) near = near || (t > c - 0.05 && t < c + 0.4);
      if (near) continue;
      music += Power(heard, t, t + 0.05);
      ++parts;
    }
    const double bed = parts ? music / parts : 0;
    Phase p;
    p.music = musicGain(foundation::MusicTable::kMenu, from + 0.1, clicks.empty() ? to : clicks.front() - 0.05);
    for (double c : clicks) p.click += std::max(0.0, PeakWindowPower(heard, c, c + 0.4) - bed);
    p.click /= std::max<size_t>(1, clicks.size());
    phases[name] = p;
    figures +=
        fmt::format(",\"{}\":{{\"music_gain\":{:.1f},\"click\":{:.1f}}}", name, Decibels(p.music), Decibels(p.click));
  }
  if (phases.size() == std::size(kPhases)) {
    // Over music a click is its energy less the music's mean, which the music's own swell blurs by a dB or two;
    // with the music at zero the clicks sound alone.
    const double full = Decibels(phases["both-full"].music), click = Decibels(phases["both-full"].click);
    const double musicHalf = Decibels(phases["music-half"].music), musicOff = Decibels(phases["music-off"].music);
    const double clickHalfMusic = Decibels(phases["music-half"].click), alone = Decibels(phases["music-off"].click);
    const double clickHalf = Decibels(phases["effects-half"].click), clickOff = Decibels(phases["effects-off"].click);
    const double musicBack = Decibels(phases["music-back"].music);
    check(std::abs(musicHalf - full + 6.02) < 1.5,
          fmt::format("the music slider at half moves the music by {:.1f} dB, not -6", musicHalf - full));
    check(musicOff < full - 40, "the music slider at zero leaves music playing");
    check(std::abs(clickHalfMusic - click) < 3 && std::abs(alone - click) < 3,
          fmt::format("the music slider moves the clicks by {:.1f} and {:.1f} dB", clickHalfMusic - click,
                      alone - click));
    check(std::abs(clickHalf - alone + 6.02) < 1.5,
          fmt::format("the effects slider at half moves the clicks by {:.1f} dB, not -6", clickHalf - alone));
    check(clickOff < alone - 40, "the effects slider at zero leaves the clicks sounding");
    check(std::abs(musicBack - full) < 1.5,
          fmt::format("with the effects at zero the music stands {:.1f} dB from where it was", musicBack - full));
  }

  std::printf("{%s}\n", figures.c_str());
  if (!ok) faults.push_back("the road did not play through");
  if (errors > 0) faults.push_back(fmt::format("{} error(s) were logged", errors));
  for (const std::string& f : faults) std::fprintf(stderr, "mix_check: %s\n", f.c_str());
  std::error_code ec;
  fs::remove_all(work, ec);
  return faults.empty() ? 0 : 1;
}
