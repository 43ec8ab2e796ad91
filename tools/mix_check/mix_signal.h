#pragma once
// The mix as numbers: mono samples, and the powers that say how loud a stretch of it is.
#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

namespace mix_check {

/// Mono samples (the mean of the two channels) and their rate.
struct Signal {
  std::vector<float> samples;
  int rate = 0;
  size_t At(double seconds) const {
    return std::min(samples.size(), static_cast<size_t>(std::max(0.0, seconds) * rate));
  }
  double Seconds() const { return static_cast<double>(samples.size()) / rate; }
};

/// Interleaved samples of one or two channels folded to mono.
Signal Mono(std::span<const float> interleaved, int channels, int rate);

double Decibels(double power);
/// Mean power over [from, to) seconds.
double Power(const Signal& s, double from, double to);
/// The median of the 50 ms powers over [from, to): the level of what plays throughout, past short sounds.
double BedPower(const Signal& s, double from, double to);
/// The loudest 50 ms power over [from, to).
double PeakWindowPower(const Signal& s, double from, double to);

}  // namespace mix_check
