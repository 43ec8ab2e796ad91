#pragma once
// Which piece of music a stretch of sound is: the energy of each semitone over short frames, and how well two
// such note profiles agree.
#include <cstddef>
#include <vector>

#include "mix_signal.h"

namespace mix_check {

/// The samples in one frame; frames start every half frame.
constexpr size_t kFrame = 8192;
constexpr int kLowNote = 36, kHighNote = 96;  // C2 to C7

/// For each frame, the energy of each semitone from kLowNote to kHighNote.
using NoteFrames = std::vector<std::vector<double>>;

/// The note frames starting every half frame in [from, to) seconds: which notes a stretch of music holds.
NoteFrames NotesOf(const Signal& s, double from, double to);
/// The whole signal's note frames.
inline NoteFrames NotesOf(const Signal& s) { return NotesOf(s, 0, s.Seconds()); }

/// How well a stretch of the capture matches a piece: the best cosine of their note profiles over every stretch
/// of the piece as long as it (the piece loops, so it may have started anywhere), and the frame where that stretch
/// starts.
double Match(const NoteFrames& heard, const NoteFrames& piece, size_t* where = nullptr);

}  // namespace mix_check
