#pragma once
// What the content checks share: the shape of the worlds, and a sink that collects
// the plain log lines a step writes.
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "foundation/assets/content_keys.h"

namespace levels::testing::content {

inline constexpr int kWorldCount = 5;
/// Main and extra levels of each world.
inline constexpr int kMainLevels[kWorldCount] = {8, 8, 8, 8, 8};
inline constexpr int kExtraLevels[kWorldCount] = {0, 2, 2, 2, 2};

/// "W-L", from any whole numbers.
template <class W, class L>
std::string LevelId(W world, L level) {
  return std::to_string(world) + "-" + std::to_string(level);
}

inline std::string Joined(const std::vector<std::string>& items, const char* separator = ", ") {
  std::string out;
  for (const std::string& item : items) out += (out.empty() ? "" : separator) + item;
  return out;
}

/// The sound keys that the code loads by itself, for the theme's sounds and the clicks, rather than a scene naming
/// them.
inline std::vector<std::string> CodeLoadedClipKeys() {
  namespace keys = foundation::content_keys;
  std::vector<std::string> out = {keys::kBlockLanding, keys::kPlayerLanding, keys::kLaserBeam, keys::kDeathFirst,
                                  keys::kDeathSecond};
  for (const char* turn : keys::kGravityTurns) out.push_back(turn);
  for (int n = 1; n <= 4; ++n)
    for (const char* prefix : {keys::kFootstepPrefix, keys::kPadStepPrefix, keys::kSurfaceStepPrefix,
                               keys::kCarrierStepPrefix, keys::kBeamStepPrefix})
      out.push_back(prefix + std::to_string(n));
  for (int n = 1; n <= 3; ++n) out.push_back(keys::kClickPrefix + std::to_string(n));
  return out;
}

/// Collects every message logged while it lives, of every type.
class LogCapture {
 public:
  LogCapture() : id_(engine::Debug::AddSink([this](const engine::LogMessage& m) { lines.push_back(m.text); })) {}
  ~LogCapture() { engine::Debug::RemoveSink(id_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> lines;

 private:
  int id_;
};

}  // namespace levels::testing::content
