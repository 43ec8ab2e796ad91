#pragma once
// What the content checks share: the shape of the worlds, the levels still being made, and a sink that collects
// the plain log lines a step writes.
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace levels::testing::content {

inline constexpr int kWorldCount = 5;
/// Main and extra levels of each world.
inline constexpr int kMainLevels[kWorldCount] = {8, 8, 8, 8, 8};
inline constexpr int kExtraLevels[kWorldCount] = {0, 2, 2, 2, 2};

/// Levels that the catalogue lists but whose files are still being made, as "W-L". Such a level may lack its file
/// and its picture, and its name and intro line may still be the English placeholder in the other languages.
/// Every other catalogued level must have all of them, and a level whose file has come must leave this list.
inline const std::set<std::string> kLevelsBeingMade = {
    // World 3
    "3-6",
    "3-7",
    "3-9",
    // World 4
    "4-8",
    "4-9",
};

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
