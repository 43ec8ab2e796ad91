#include "mix_checks.h"

#include <fmt/format.h>

#include <cmath>
#include <iterator>

#include "foundation/audio/music_table.h"

namespace mix_check {

namespace {

using foundation::MusicTable;

constexpr int kWorlds = 5;

std::string PieceName(int piece) {
  return piece == MusicTable::kMenu ? "the menu music" : fmt::format("world {}'s piece", piece);
}

/// The first turn after `from` and before `to`, else `to`.
double FirstTouch(const std::vector<Mark>& marks, double from, double to) {
  double first = to;
  for (const Mark& t : Named(marks, "turn"))
    if (t.seconds > from && t.seconds < first) first = t.seconds;
  return first;
}

/// The loudest 50 ms in the second after each turn in [from, to).
double LoudestTurn(const Signal& heard, const std::vector<Mark>& marks, double from, double to) {
  double loudest = 0;
  for (const Mark& t : Named(marks, "turn"))
    if (t.seconds >= from && t.seconds < to)
      loudest = std::max(loudest, PeakWindowPower(heard, t.seconds, t.seconds + 1.0));
  return loudest;
}

/// Which piece plays over [from, to): the one that `stretch` should play is `expected`.
void Identify(const Signal& heard, const Pieces& pieces, const std::string& stretch, double from, double to,
              int expected, Report& report) {
  const NoteFrames frames = NotesOf(heard, from, to);
  int best = -1;
  double bestMatch = -1, expectedMatch = 0, runnerUp = 0;
  for (const auto& [world, piece] : pieces.notes) {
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
  report.figures += fmt::format(",\"{}\":{{\"music\":{:.1f},\"match\":{:.3f},\"other\":{:.3f}}}", stretch,
                                Decibels(BedPower(heard, from, to)), expectedMatch, runnerUp);
  report.Check(best == expected,
               fmt::format("{} plays {} instead of {}", stretch, PieceName(best), PieceName(expected)));
}

/// The music's gain over [from, to): what was heard against the same stretch of the piece itself, found by its
/// notes. The piece's own swell cancels out, so two stretches compare by the volume alone.
double MusicGain(const Signal& heard, const Pieces& pieces, int piece, double from, double to) {
  size_t start = 0;
  if (Match(NotesOf(heard, from, to), pieces.notes.at(piece), &start) <= 0) return 0.0;
  const Signal& clean = pieces.sound.at(piece);
  const size_t sample = start * kFrame / 2;  // frames start every half frame
  const double at = static_cast<double>(sample) / clean.rate;
  return Power(heard, from, to) / std::max(Power(clean, at, at + (to - from)), 1e-12);
}

}  // namespace

Peak CheckPeak(const std::vector<float>& stereo, Report& report) {
  Peak peak;
  for (size_t i = 0; i < stereo.size(); ++i)
    if (std::abs(stereo[i]) > peak.level) peak = {std::abs(stereo[i]), i / 2};
  report.figures += fmt::format(",\"peak\":{:.2f}", 20 * std::log10(std::max(peak.level, 1e-9f)));
  report.Check(peak.level < 1.0f, fmt::format("the mix clips: its peak is {:.2f} dBFS", 20 * std::log10(peak.level)));
  return peak;
}

void CheckMusic(const Signal& heard, const std::vector<Mark>& marks, const Pieces& pieces, Report& report) {
  double from = 0, to = 0;
  if (Stretch(marks, "title", from, to)) Identify(heard, pieces, "title", from + 0.5, to, MusicTable::kMenu, report);
  if (Stretch(marks, "selection", from, to))
    Identify(heard, pieces, "selection", from + 0.2, from + 1.5, MusicTable::kMenu, report);
  for (int world = 0; world < kWorlds; ++world) {
    const std::string name = fmt::format("world{}", world);
    if (!Stretch(marks, name, from, to)) {
      report.faults.push_back(name + " was not reached");
      continue;
    }
    // Before the first touch the music plays alone (less the level's opening sound).
    Identify(heard, pieces, name, from + 0.8, std::min(from + 2.9, FirstTouch(marks, from, to)), world, report);
    // The turns' sounds stand out of the music.
    const double bed = BedPower(heard, from + 1.0, to);
    const double loudest = LoudestTurn(heard, marks, from, to);
    report.figures += fmt::format(",\"{}_effects\":{:.1f}", name, Decibels(loudest));
    report.Check(Decibels(loudest) > Decibels(bed) + 6,
                 fmt::format("{}'s turns do not stand out of its music: {:.1f} dB over {:.1f}", name, Decibels(loudest),
                             Decibels(bed)));
  }
}

void CheckMutedEffects(const Signal& heard, const std::vector<Mark>& marks, Report& report) {
  double from = 0, to = 0;
  if (!Stretch(marks, "muted", from, to)) {
    report.faults.push_back("the muted turns were not reached");
    return;
  }
  double musicFrom = 0, musicTo = 0;
  Stretch(marks, "world4", musicFrom, musicTo);
  const double bed = BedPower(heard, from, to), before = BedPower(heard, musicFrom + 1.0, musicTo);
  // The music's own loudest moments, before the level's first touch, are what silent turns leave.
  const double swell =
      PeakWindowPower(heard, musicFrom + 0.8, std::min(musicFrom + 2.9, FirstTouch(marks, musicFrom, musicTo)));
  const double loudest = LoudestTurn(heard, marks, from, to);
  report.figures += fmt::format(",\"muted\":{{\"music\":{:.1f},\"turns\":{:.1f},\"swell\":{:.1f}}}", Decibels(bed),
                                Decibels(loudest), Decibels(swell));
  report.Check(Decibels(loudest) < Decibels(swell) + 2,
               fmt::format("with the effects at zero the turns still sound: {:.1f} dB where the music alone "
                           "reaches {:.1f}",
                           Decibels(loudest), Decibels(swell)));
  report.Check(
      std::abs(Decibels(bed) - Decibels(before)) < 2,
      fmt::format("the effects slider moves the level's music by {:.1f} dB", Decibels(bed) - Decibels(before)));
}

void CheckSliders(const Signal& heard, const std::vector<Mark>& marks, const Pieces& pieces, Report& report) {
  // Each phase: the music's gain before its clicks, and each click's energy less the music under it.
  struct Phase {
    double music = 0, click = 0;
  };
  std::map<std::string, Phase> phases;
  const char* const kPhases[] = {"both-full", "music-half", "music-off", "effects-half", "effects-off", "music-back"};
  for (const char* name : kPhases) {
    double from = 0, to = 0;
    if (!Stretch(marks, name, from, to)) {
      report.faults.push_back(std::string(name) + " was not reached");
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
    p.music = MusicGain(heard, pieces, MusicTable::kMenu, from + 0.1, clicks.empty() ? to : clicks.front() - 0.05);
    for (double c : clicks) p.click += std::max(0.0, PeakWindowPower(heard, c, c + 0.4) - bed);
    p.click /= static_cast<double>(std::max<size_t>(1, clicks.size()));
    phases[name] = p;
    report.figures +=
        fmt::format(",\"{}\":{{\"music_gain\":{:.1f},\"click\":{:.1f}}}", name, Decibels(p.music), Decibels(p.click));
  }
  if (phases.size() != std::size(kPhases)) return;
  // Over music a click is its energy less the music's mean, which the music's own swell blurs by a dB or two;
  // with the music at zero the clicks sound alone.
  const double full = Decibels(phases["both-full"].music), click = Decibels(phases["both-full"].click);
  const double musicHalf = Decibels(phases["music-half"].music), musicOff = Decibels(phases["music-off"].music);
  const double clickHalfMusic = Decibels(phases["music-half"].click), alone = Decibels(phases["music-off"].click);
  const double clickHalf = Decibels(phases["effects-half"].click), clickOff = Decibels(phases["effects-off"].click);
  const double musicBack = Decibels(phases["music-back"].music);
  report.Check(std::abs(musicHalf - full + 6.02) < 1.5,
               fmt::format("the music slider at half moves the music by {:.1f} dB, not -6", musicHalf - full));
  report.Check(musicOff < full - 40, "the music slider at zero leaves music playing");
  report.Check(
      std::abs(clickHalfMusic - click) < 3 && std::abs(alone - click) < 3,
      fmt::format("the music slider moves the clicks by {:.1f} and {:.1f} dB", clickHalfMusic - click, alone - click));
  report.Check(std::abs(clickHalf - alone + 6.02) < 1.5,
               fmt::format("the effects slider at half moves the clicks by {:.1f} dB, not -6", clickHalf - alone));
  report.Check(clickOff < alone - 40, "the effects slider at zero leaves the clicks sounding");
  report.Check(std::abs(musicBack - full) < 1.5,
               fmt::format("with the effects at zero the music stands {:.1f} dB from where it was", musicBack - full));
}

}  // namespace mix_check
