#pragma once
// The checks of what the player heard along the road: the right piece in each place, effects that stand out of
// the music without clipping, and each volume slider acting on its own group only.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "marks.h"
#include "mix_signal.h"
#include "notes.h"

namespace mix_check {

/// The game's pieces of music by world (the menu's under `MusicTable::kMenu`): as notes, and as sound.
struct Pieces {
  std::map<int, NoteFrames> notes;
  std::map<int, Signal> sound;
};

/// What the checks found: the figures, as the members of one JSON object, and each check that failed.
struct Report {
  std::string figures;
  std::vector<std::string> faults;

  void Check(bool holds, const std::string& what) {
    if (!holds) faults.push_back(what);
  }
};

/// The loudest sample of a capture, and the stereo frame it is in.
struct Peak {
  float level = 0;
  size_t frame = 0;
};

/// No sample of the stereo capture reaches full scale.
Peak CheckPeak(const std::vector<float>& stereo, Report& report);
/// The menu music at the title and the selection, each world's own piece in its level, and the turns' sounds
/// standing out of it.
void CheckMusic(const Signal& heard, const std::vector<Mark>& marks, const Pieces& pieces, Report& report);
/// With the effects at zero from the pause menu, the last level's turns are silent and its music plays on.
void CheckMutedEffects(const Signal& heard, const std::vector<Mark>& marks, Report& report);
/// The sliders at the title: the music slider moves the music and not the clicks, the effects slider the clicks
/// and not the music.
void CheckSliders(const Signal& heard, const std::vector<Mark>& marks, const Pieces& pieces, Report& report);

}  // namespace mix_check
