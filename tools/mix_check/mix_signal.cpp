/*
 * Reduces interleaved sound to one channel and measures its mean square over spans of seconds,
 * from which the median and the loudest 50 ms window are taken.
 */
#include "mix_signal.h"

#include <cmath>

namespace mix_check {

Signal Mono(std::span<const float> interleaved, int channels, int rate) {
  Signal s;
  s.rate = rate;
  if (channels == 1) {
    s.samples.assign(interleaved.begin(), interleaved.end());
    return s;
  }
  s.samples.resize(interleaved.size() / 2);
  for (size_t i = 0; i < s.samples.size(); ++i) s.samples[i] = 0.5f * (interleaved[2 * i] + interleaved[2 * i + 1]);
  return s;
}

// The floor keeps silence finite: a power of 0 gives -120 dB.
double Decibels(double power) { return 10 * std::log10(std::max(power, 1e-12)); }

double Power(const Signal& s, double from, double to) {
  size_t a = s.At(from), b = s.At(to);
  double sum = 0;
  for (size_t i = a; i < b; ++i) sum += static_cast<double>(s.samples[i]) * s.samples[i];
  return b > a ? sum / static_cast<double>(b - a) : 0;
}

double BedPower(const Signal& s, double from, double to) {
  std::vector<double> powers;
  for (double t = from; t + 0.05 <= to; t += 0.05) powers.push_back(Power(s, t, t + 0.05));
  if (powers.empty()) return 0;
  // A median, unlike a mean, is not pulled up by a few loud effects: powers 1, 9, 1 give 1.
  std::nth_element(powers.begin(), powers.begin() + static_cast<long>(powers.size() / 2), powers.end());
  return powers[powers.size() / 2];
}

double PeakWindowPower(const Signal& s, double from, double to) {
  double best = 0;
  // Windows start every 10 ms and overlap, so a short burst is not split between two and
  // understated.
  for (double t = from; t + 0.05 <= to; t += 0.01) best = std::max(best, Power(s, t, t + 0.05));
  return best;
}

}  // namespace mix_check
