#pragma once
// The counters of one attempt at a level: moves (gravity turns), elapsed time, the level's star
// thresholds and the best-moves value last looked up. It dies with the gameplay scene, so every
// attempt starts from zero.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/type_info.h"

namespace gameplay {

class LevelSession final : public engine::Behaviour {
 public:
  static constexpr int kMaxMoves = 99;
  /// Minutes, then seconds.
  static constexpr std::string_view kTimeFormat = "{}:{:02}";
  static constexpr std::string_view kNoBestMoves = "-";

  static void Describe(engine::TypeInfo<LevelSession>& type);

  /// Zeroes the counters and copies the current level's first three thresholds.
  void Start() override;
  /// Counts game time while the level is being played.
  void Update() override;
  /// Adds n moves, clamped to 0..99, and raises MovesChanged.
  void AddMoves(int n);
  static int ClampMoves(int moves);
  std::string GetTimeText();
  std::string GetMovesText() const;
  std::string GetMovesCountText() const { return GetMovesText(); }
  std::string GetBestMovesText() const;
  /// The stored best for the level in the current world; with includeCurrent, the better of it and the moves made.
  int GetBestMoves(int level, bool includeCurrent);
  static void SaveLevelResult(int bestMoves, int stars);
  /// Stores this attempt in the current level's progress: the better of the stored best and the moves made, and the
  /// better of the stored and the earned stars, which it returns.
  int RecordResult();
  /// 4 at or below the tightest threshold, 3 and 2 at the next ones, else 1 (0 with no moves).
  int GetStarRating() const;

  float ElapsedTime() const { return elapsedTime; }
  void SetElapsedTime(float value) { elapsedTime = value; }
  int Moves() const { return moves; }
  void SetMoves(int value) { moves = value; }
  const std::vector<int>& StarThresholds() const { return starThresholds; }

  std::vector<int> levelThresholds;
  std::vector<int> starThresholds;
  int bestMoves = 0;      ///< -1: none stored.
  float elapsedTime = 0;  ///< Seconds of game time.
  int moves = 0;
  int minutes = 0;
  int seconds = 0;
};

}  // namespace gameplay
