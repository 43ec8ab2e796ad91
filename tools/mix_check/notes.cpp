/*
 * Turns sound into the energy of each semitone and scores how well two such records agree. NotesOf
 * windows half-overlapping frames, runs Fft on each and adds every bin's power to its nearest
 * semitone. Match folds a run of frames into one unit vector through Profile and slides it along
 * the piece, so the order of the notes within a run does not count.
 */
#include "notes.h"

#include <cmath>
#include <complex>
#include <utility>

namespace mix_check {

namespace {

// Works in place and needs a power-of-two size, as kFrame is: both the bit-reversed reordering and
// the doubling passes rest on it.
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

/// The frames' mean, scaled to unit length.
std::vector<double> Profile(const NoteFrames& frames, size_t first, size_t count) {
  std::vector<double> sum(kHighNote - kLowNote + 1, 0.0);
  // The root tames loud notes: energies of 100 and 1 add 10 and 1.
  for (size_t f = first; f < first + count && f < frames.size(); ++f)
    for (size_t i = 0; i < sum.size(); ++i) sum[i] += std::sqrt(frames[f][i]);
  double length = 0;
  for (double v : sum) length += v * v;
  length = std::sqrt(length);
  // Silence stays all zeros instead of dividing by zero, and so matches nothing.
  for (double& v : sum) v = length > 0 ? v / length : 0;
  return sum;
}

}  // namespace

NoteFrames NotesOf(const Signal& s, double from, double to) {
  NoteFrames frames;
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
      // At 48000 Hz, bin 75 is 439.5 Hz, which rounds to note 69. Bin 0 is skipped because its
      // logarithm is not finite.
      const int note = static_cast<int>(std::lround(69 + 12 * std::log2(hz / 440)));
      if (note >= kLowNote && note <= kHighNote) notes[static_cast<size_t>(note - kLowNote)] += std::norm(buffer[bin]);
    }
    frames.push_back(std::move(notes));
  }
  return frames;
}

double Match(const NoteFrames& heard, const NoteFrames& piece, size_t* where) {
  if (heard.empty() || piece.size() < heard.size()) return 0;
  const std::vector<double> a = Profile(heard, 0, heard.size());
  double best = 0;
  for (size_t start = 0; start + heard.size() <= piece.size(); ++start) {
    const std::vector<double> b = Profile(piece, start, heard.size());
    double dot = 0;
    for (size_t i = 0; i < a.size(); ++i) dot += a[i] * b[i];
    // The earliest of equal stretches wins, and `where` stays unwritten if none scores above 0.
    if (dot > best) {
      best = dot;
      if (where) *where = start;
    }
  }
  return best;
}

}  // namespace mix_check
