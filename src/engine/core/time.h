#pragma once
#include <cstdint>

namespace engine {

namespace detail {
struct TimeState {
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  double time = 0;
  double unscaledTime = 0;
  double fixedTime = 0;
  float fixedDeltaTime = 0.02f;
  float timeScale = 1;
  float maximumDeltaTime = 1.0f / 3.0f;
  float smoothDeltaTime = 0;
  int64_t frameCount = 0;
  double realtime = 0;
  bool inFixedStep = false;
};
}  // namespace detail

/// The frame clock. Scaled time stops at time scale 0; unscaled and real time go on. Inside a
/// fixed step deltaTime is the fixed step. With a manual clock every value is repeatable.
class Time {
 public:
  static float deltaTime() { return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime; }
  static float unscaledDeltaTime() { return s.unscaledDeltaTime; }
  static float time() { return static_cast<float>(s.inFixedStep ? s.fixedTime : s.time); }
  static double timeAsDouble() { return s.inFixedStep ? s.fixedTime : s.time; }
  static float unscaledTime() { return static_cast<float>(s.unscaledTime); }
  static double unscaledTimeAsDouble() { return s.unscaledTime; }
  static float fixedTime() { return static_cast<float>(s.fixedTime); }
  static float fixedDeltaTime() { return s.fixedDeltaTime; }
  static float timeScale() { return s.timeScale; }
  /// Negative and non-finite scales are taken as 0.
  static void SetTimeScale(float scale);
  static float maximumDeltaTime() { return s.maximumDeltaTime; }
  static int64_t frameCount() { return s.frameCount; }
  static float realtimeSinceStartup() { return static_cast<float>(s.realtime); }
  static double realtimeSinceStartupAsDouble() { return s.realtime; }
  static bool inFixedTimeStep() { return s.inFixedStep; }
  static float smoothDeltaTime() { return s.smoothDeltaTime; }

 private:
  friend class World;
  using State = detail::TimeState;
  static inline State s;
};

}  // namespace engine
