#pragma once
// The one game-wide object: it boots the game, keeps the settings, the selection, the progress and its save
// file, and the flags through which the screens and the level talk across scene loads.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/type_info.h"
#include "engine/core/vector.h"
#include "foundation/data/data_records.h"
#include "foundation/localisation/language_table.h"
#include "foundation/progress/completion_queries.h"
#include "foundation/progress/level_catalog.h"
#include "foundation/progress/progress_queries.h"
#include "foundation/save/save_data.h"

namespace foundation {

class GameManager final : public engine::Behaviour {
 public:
  // Preference keys.
  static constexpr std::string_view kFirstRunKey = "firstRunDone";
  static constexpr std::string_view kMusicVolumeKey = "musicVolume";
  static constexpr std::string_view kEffectsVolumeKey = "effectsVolume";
  static constexpr std::string_view kFourthOptionKey = "vibrationOff";
  static constexpr std::string_view kGravityArrowsKey = "gravityArrows";
  static constexpr std::string_view kLandingHintsKey = "landingHints";
  static constexpr std::string_view kLevelOverlayKey = "levelOverlay";
  static constexpr std::string_view kFirstMarkerKey = "shownExtraLevelsNotice";
  static constexpr std::string_view kSecondMarkerKey = "shownPagedMenuNotice";

  /// The save file in the data folder, and the names a save is set aside under.
  static constexpr std::string_view kSaveFileName = "progress.dat";
  static constexpr std::string_view kUnreadableSaveName = "progress.unreadable";
  static constexpr std::string_view kPreviousSaveName = "progress.previous";

  static constexpr std::string_view kIntroTextFile = "level_intros";
  static constexpr std::string_view kLevelNameFile = "level_names";
  /// The name of a world before one is selected.
  static constexpr std::string_view kDefaultWorldName = "-";
  static constexpr std::string_view kFallbackIntroText = "...";
  /// The status the program ends with when its data files cannot be used.
  static constexpr int kDataErrorStatus = 2;

  static void Describe(engine::TypeInfo<GameManager>& type);

  static GameManager* Instance();
  static constexpr int TitleSceneIndex() { return 1; }
  static constexpr int LevelSelectSceneIndex() { return 2; }
  static constexpr int PagesMenuSceneIndex() { return 3; }
  static constexpr int GameplaySceneIndex() { return 4; }
  static std::string_view FirstMarkerKey() { return kFirstMarkerKey; }
  static std::string_view SecondMarkerKey() { return kSecondMarkerKey; }
  /// The save file's full path.
  static std::string SaveFilePath();

  void Awake() override;

  void LoadSettings();
  void FirstRunReset();
  /// (Re)creates the catalogue, the queries, the language table, the two per-world tables and the strings.
  /// False, after the loader's errors, when a file they need cannot be used.
  bool CreateDataObjects();
  void ChangeLanguage(std::string language);
  void ReloadDataWithSystemLanguage();

  static void SetFourthOptionStored(int value);
  void SetGravityArrowsEnabled(int value);
  void SetLandingHintsEnabled(int value);
  void SetLevelOverlayEnabled(int value);
  bool GravityArrowsEnabled() const { return gravityArrowsEnabled; }
  bool LandingHintsEnabled() const { return landingHintsEnabled; }
  bool LevelOverlayEnabled() const { return levelOverlayEnabled; }

  void SelectWorld(int world);
  void SelectWorldAndLevel(int world, int level);
  void ClearSelection();
  /// Stores the resume point, unless skipNextResumePoint was set: then it only clears that. Not saved by itself.
  void SetResumePoint(int world, int level);
  void SetSkipNextResumePoint(bool skip) { skipNextResumePoint = skip; }
  int ResumeWorld() const { return resumeWorld; }
  int ResumeLevel() const { return resumeLevel; }
  /// The current level's intro text, or kFallbackIntroText when there is none.
  std::string GetCurrentLevelAsset() const;

  // Progress and the save file.
  void InitProgress();
  /// Adds an entry: locked, best moves -1, no stars. An existing key throws std::invalid_argument.
  void AddDefaultRecord(LevelKey key);
  /// Overlays the model with the save file, or writes a fresh one when there is none. A file that cannot be
  /// read is set aside under kUnreadableSaveName and a fresh one written.
  void LoadProgress();
  /// Replaces the save file whole. A failed write is logged and leaves the old file; false then.
  bool SaveProgress();
  void RecordLevelResult(int bestMoves, int stars);

  // Level analytics.
  void SendLevelAnalytics(int moves, const std::string& timeText, int stars);
  void SendLevelAnalyticsNoStars(int moves, const std::string& timeText);

  engine::Vector2 CellOffset() const { return cellOffset; }
  engine::Vector2 BoundsMax() const { return boundsMax; }
  engine::Vector2 BoundsMin() const { return boundsMin; }
  foundation::LevelCatalog& LevelCatalog() { return *levelCatalog; }
  foundation::CompletionQueries& CompletionQueries() { return *completionQueries; }
  foundation::ProgressQueries& ProgressQueries() { return *progressQueries; }
  foundation::LanguageTable& LanguageTable() { return *languageTable; }
  const std::vector<LevelNameWorld>& LevelNameTable() const { return levelNameTable; }
  const std::vector<IntroTextWorld>& LevelIntroTextTable() const { return levelIntroTextTable; }
  const CatalogWorld* CurrentWorldRecord() const { return currentWorldRecord; }
  const std::string& CurrentWorldName() const { return currentWorldName; }
  int CurrentWorldLevelCount() const { return currentWorldLevelCount; }
  int WorldCount() const { return worldCount; }
  int FirstRunDone() const { return firstRunDone; }
  std::vector<bool>& WorldsUnlocked() { return worldsUnlocked; }
  ProgressMap& Progress() { return progress; }
  const std::vector<int>& LevelsPerWorld() const { return levelsPerWorld; }
  const std::vector<int>& MainLevelsPerWorld() const { return mainLevelsPerWorld; }

  // The selection and the flags that pass between scenes.
  int currentWorld = 0;
  int currentLevel = 0;
  bool levelIntroShown = false;      ///< The intro overlay was shown for the level being played.
  bool continueRequested = false;    ///< The title's Continue asks the selection to open at the resume point.
  bool returnedFromLevel = false;    ///< The player left a level for the selection screen.
  bool returningToTitle = false;     ///< The player goes back to the title from another scene.
  bool introZoomSeen = false;        ///< The camera's intro zoom has played for this level visit.
  bool worldVariant = false;         ///< The alternative look of the worlds, flipped by the variant toggle.
  bool firstMarkerPending = false;   ///< The first one-time notice is due.
  bool secondMarkerPending = false;  ///< The second one-time notice is due.
  int returnScene = -1;              ///< Where the paged menu goes back to (1 or 2).
  int pageToOpen = -1;               ///< The page the selection opens on; -1 for none.
  bool sameLevelReload = false;      ///< The gameplay scene reloads for the same level.
  int deathCount = 0;                ///< Failures since the last analytics event.
  int replayCount = 0;               ///< Replays since the last analytics event.

 private:
  bool Boot();
  /// The mixer the volumes drive: the scene's, else the program's.
  engine::AudioMixer& Mixer();
  /// Renames the save file to the first free name of `stem`; false when it could not be moved.
  bool SetSaveAside(std::string_view stem);
  void CopyFromSave(const SaveData& save);

  engine::Vector2 cellOffset{0.5f, 0.5f};  ///< From a grid cell's corner to its centre, in level units.
  engine::Vector2 boundsMax{8, 12};        ///< Upper corner of the playable area, in level units.
  engine::Vector2 boundsMin{-8, -11};      ///< Lower corner of the playable area.
  engine::Ref<engine::AudioMixer> audioMixer;
  std::vector<LevelNameWorld> levelNameTable;
  std::vector<IntroTextWorld> levelIntroTextTable;
  std::unique_ptr<foundation::CompletionQueries> completionQueries;
  std::unique_ptr<foundation::LevelCatalog> levelCatalog;
  std::unique_ptr<foundation::ProgressQueries> progressQueries;
  std::unique_ptr<foundation::LanguageTable> languageTable;
  std::string currentWorldName{kDefaultWorldName};
  int currentWorldLevelCount = -1;
  const CatalogWorld* currentWorldRecord = nullptr;
  int worldCount = 0;
  bool skipNextResumePoint = false;
  bool gravityArrowsEnabled = true;
  bool landingHintsEnabled = true;
  bool levelOverlayEnabled = true;
  int resumeWorld = 0;
  int resumeLevel = 0;
  std::vector<bool> worldsUnlocked;
  ProgressMap progress;
  std::vector<int> levelsPerWorld;
  std::vector<int> mainLevelsPerWorld;
  int firstRunDone = 0;
};

}  // namespace foundation
