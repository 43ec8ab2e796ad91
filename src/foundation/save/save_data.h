#pragma once
// The progress records and the save file that holds them.
#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

/// The key of a progress entry: a level of a world, or the world itself (level kWorldEntry).
struct LevelKey {
  static constexpr int32_t kWorldEntry = 9999;

  int32_t world = 0;
  int32_t level = 0;

  // clang-tidy 14 takes the zero that a defaulted comparison compares with for a null pointer.
  friend auto operator<=>(const LevelKey&, const LevelKey&) = default;  // NOLINT(modernize-use-nullptr)
};

/// One progress entry. A plain record starts all zero; a default entry of the model has bestMoves -1.
struct LevelRecord {
  bool unlocked = false;
  int32_t bestMoves = 0;  ///< Best result as a move count; -1 while the level was never finished.
  int32_t stars = 0;      ///< Star rating 0..4 of the best result.
  bool completed = false;

  friend bool operator==(const LevelRecord&, const LevelRecord&) = default;
};

using ProgressMap = std::map<LevelKey, LevelRecord>;

/// The save file's root object.
struct SaveData {
  int32_t resumeWorld = 0;
  int32_t resumeLevel = 0;
  std::vector<bool> worldsUnlocked;
  /// In the file's order; a key appears once.
  std::vector<std::pair<LevelKey, LevelRecord>> progress;
};

/// The save file's encoding: an MS-NRBF stream of SaveData, with the progress map in the form of a generic
/// dictionary (version, comparer, hash size, key/value pairs). Type and member names are fixed across versions.
class SaveFormat {
 public:
  static constexpr std::string_view kLibrary = "Fallwise, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
  static constexpr std::string_view kSaveDataType = "SaveData";
  static constexpr std::string_view kLevelKeyType = "LevelKey";
  static constexpr std::string_view kLevelRecordType = "LevelRecord";

  static std::string Encode(int32_t resumeWorld, int32_t resumeLevel, const std::vector<bool>& worldsUnlocked,
                            const ProgressMap& progress);
  /// Reads a stream written by any conforming writer (records in any order, members found by name); bytes after
  /// the end record are ignored. Null with `error` set when the bytes are not a save.
  static std::optional<SaveData> Decode(std::string_view bytes, std::string& error);
};

}  // namespace foundation
