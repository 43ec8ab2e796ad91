/*
 * Starts the game and holds the state shared between scenes: data tables, settings, progress, and
 * the selected world and level. The first instance to wake becomes the shared one, boots and loads
 * the title scene. Boot sets up file access, then the language, the tables, the settings and the
 * progress, and stops if the tables are not complete. A later change of language rebuilds the
 * tables without going through Boot again.
 */
#include "foundation/progress/game_manager.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/assets/scene_manager.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/services/analytics.h"
#include "engine/services/application.h"
#include "engine/services/player_prefs.h"
#include "foundation/data/data_file_loader.h"
#include "foundation/localisation/language_settings.h"
#include "foundation/localisation/localized_strings.h"
#include "foundation/streaming/streaming_files.h"

namespace foundation {

namespace {

// Function-local, so the reference is built on first use and does not depend on the order in which
// source files initialise their statics.
engine::Ref<GameManager>& InstanceRef() {
  static engine::Ref<GameManager> instance;
  return instance;
}

}  // namespace

void GameManager::Describe(engine::TypeInfo<GameManager>& type) {
  type.Field("cellOffset", &GameManager::cellOffset)
      .Field("boundsMax", &GameManager::boundsMax)
      .Field("boundsMin", &GameManager::boundsMin)
      .Field("audioMixer", &GameManager::audioMixer);
}

GameManager* GameManager::Instance() { return InstanceRef().Get(); }

void GameManager::Awake() {
  // A second manager removes its own object and must return here, or it would take over the shared
  // reference and boot again.
  if (Instance()) {
    engine::Destroy(gameObject());
    return;
  }
  // Set before Boot, so code that asks for Instance() while the tables are being built finds this
  // object.
  InstanceRef() = this;
  engine::DontDestroyOnLoad(gameObject());
  if (!Boot()) {
    // Without its tables the game cannot show a single screen: stop with a status that says so.
    engine::Debug::LogError("Fallwise cannot start without the data files named above; reinstall the game");
    engine::Application::Quit(kDataErrorStatus);
    return;
  }
  engine::SceneManager::LoadScene(TitleSceneIndex());
}

bool GameManager::Boot() {
  // The order matters: choosing the language checks for its folder through StreamingFiles, and the
  // language table built next loads the fonts of the language chosen.
  StreamingFiles::Initialize();
  LanguageSettings::InitFromSystemLanguage();
  if (!CreateDataObjects()) return false;
  worldCount = levelCatalog->GetWorldCount();
  LoadSettings();
  // Tested only after LoadSettings, which reads the stored flag into firstRunDone.
  if (firstRunDone == 0) {
    // A preferences file that was there but damaged belongs to a player who is not new.
    if (!engine::PlayerPrefs::WasDamaged()) FirstRunReset();
    // Written even when the reset was left out, so the next start finds the flag set.
    engine::PlayerPrefs::SetInt(kFirstRunKey, 1);
  }
  InitProgress();
  return true;
}

bool GameManager::CreateDataObjects() {
  bool ok = true;
  // Each assignment destroys the object it replaces, so pointers and references into the old
  // tables end here.
  levelCatalog = std::make_unique<foundation::LevelCatalog>(*this);
  completionQueries = std::make_unique<foundation::CompletionQueries>(*this);
  progressQueries = std::make_unique<foundation::ProgressQueries>(*this);
  languageTable = std::make_unique<foundation::LanguageTable>();
  ok = levelCatalog->Loaded() && completionQueries->Loaded() && languageTable->Loaded();
  std::optional<IntroTextFile> intros = DataFileLoader::Load<IntroTextFile>(kIntroTextFile);
  // A file that failed gives an empty table, for which GetCurrentLevelAsset returns its fallback
  // text.
  levelIntroTextTable = intros ? std::move(intros->worlds) : std::vector<IntroTextWorld>{};
  std::optional<LevelNameFile> names = DataFileLoader::Load<LevelNameFile>(kLevelNameFile);
  levelNameTable = names ? std::move(names->worlds) : std::vector<LevelNameWorld>{};
  // ok stands last so that the strings are loaded even after an earlier failure; in front, a false
  // value would skip the Load call.
  ok = LocalizedStrings::Load() && intros && names && ok;
  // The same world number indexes both tables, so their counts have to agree. They are compared
  // only when everything loaded, which keeps a missing file from causing a second, misleading
  // error.
  if (ok && completionQueries->WorldCount() != levelCatalog->GetWorldCount()) {
    engine::Debug::LogError(fmt::format(
        "data file {} has {} worlds where {} has {}",
        DataFileLoader::PathOf(foundation::CompletionQueries::kFileName, false), completionQueries->WorldCount(),
        DataFileLoader::PathOf(foundation::LevelCatalog::kFileName, false), levelCatalog->GetWorldCount()));
    ok = false;
  }
  // The selected world's record lives in the catalogue just replaced.
  if (currentWorldRecord && levelCatalog->Loaded() && currentWorld >= 0 && currentWorld < levelCatalog->GetWorldCount())
    currentWorldRecord = &levelCatalog->GetWorld(currentWorld);
  else
    currentWorldRecord = nullptr;
  return ok;
}

// The name has to be set first, because the font table built in CreateDataObjects reads the
// current language.
void GameManager::ChangeLanguage(std::string language) {
  LanguageSettings::SetLanguage(std::move(language));
  CreateDataObjects();
}

void GameManager::ReloadDataWithSystemLanguage() {
  LanguageSettings::InitFromSystemLanguage();
  CreateDataObjects();
}

engine::AudioMixer& GameManager::Mixer() { return audioMixer ? *audioMixer : engine::AudioMixer::Main(); }

void GameManager::LoadSettings() {
  using engine::PlayerPrefs;
  // Without the key the field keeps the value it had.
  if (PlayerPrefs::HasKey(kFirstRunKey)) firstRunDone = PlayerPrefs::GetInt(kFirstRunKey);
  const std::pair<std::string_view, std::string_view> volumes[] = {
      {kMusicVolumeKey, engine::AudioMixer::kMusicVolume}, {kEffectsVolumeKey, engine::AudioMixer::kEffectsVolume}};
  // The preferences hold a linear volume and the mixer takes decibels: 1.0 becomes 0 dB, 0.5 about
  // -6 dB and 0.1 becomes -20 dB. A volume that was never stored leaves the mixer as it is.
  for (const auto& [key, parameter] : volumes)
    if (PlayerPrefs::HasKey(key)) Mixer().SetFloat(parameter, 20.0f * std::log10(PlayerPrefs::GetFloat(key)));
  // Unlike the options below, this one is written on each load, whatever was stored.
  SetFourthOptionStored(0);
  // For this option and the two after it, a missing key means on. The setter changes the field and
  // also writes the key, so the next start reads a stored value.
  if (PlayerPrefs::HasKey(kGravityArrowsKey))
    gravityArrowsEnabled = PlayerPrefs::GetInt(kGravityArrowsKey) != 0;
  else
    SetGravityArrowsEnabled(1);
  if (PlayerPrefs::HasKey(kLandingHintsKey))
    landingHintsEnabled = PlayerPrefs::GetInt(kLandingHintsKey) != 0;
  else
    SetLandingHintsEnabled(1);
  if (PlayerPrefs::HasKey(kLevelOverlayKey))
    levelOverlayEnabled = PlayerPrefs::GetInt(kLevelOverlayKey) != 0;
  else
    SetLevelOverlayEnabled(1);
}

void GameManager::SetFourthOptionStored(int value) { engine::PlayerPrefs::SetInt(kFourthOptionKey, value); }

void GameManager::SetGravityArrowsEnabled(int value) {
  gravityArrowsEnabled = value != 0;
  engine::PlayerPrefs::SetInt(kGravityArrowsKey, value);
}

void GameManager::SetLandingHintsEnabled(int value) {
  landingHintsEnabled = value != 0;
  engine::PlayerPrefs::SetInt(kLandingHintsKey, value);
}

void GameManager::SetLevelOverlayEnabled(int value) {
  levelOverlayEnabled = value != 0;
  engine::PlayerPrefs::SetInt(kLevelOverlayKey, value);
}

void GameManager::SelectWorld(int world) {
  currentWorld = world;
  // The number is already stored at this point, even when it is out of range; the null record
  // marks that no catalogue world belongs to it.
  if (world < 0 || world >= levelCatalog->GetWorldCount()) {
    currentWorldRecord = nullptr;
    engine::Debug::LogError(fmt::format("SelectWorld: world {} is not in the level catalogue", world));
    return;
  }
  currentWorldRecord = &levelCatalog->GetWorld(world);
  currentWorldName = currentWorldRecord->name;
  if (currentWorldName == kDefaultWorldName) {
    engine::Debug::LogError(fmt::format("SelectWorld: world {} has no name in the level catalogue", world));
    return;
  }
  currentWorldLevelCount = levelCatalog->GetLevelCount(world);
}

void GameManager::SelectWorldAndLevel(int world, int level) {
  SelectWorld(world);
  currentLevel = level;
}

void GameManager::ClearSelection() {
  currentWorld = 0;
  currentWorldName = std::string(kDefaultWorldName);
  currentLevel = 0;
  currentWorldLevelCount = -1;
  levelIntroShown = false;
  continueRequested = false;
}

// The skip flag works once: the call that finds it set clears it and keeps the old resume point,
// and the call after that stores its values again.
void GameManager::SetResumePoint(int world, int level) {
  if (skipNextResumePoint) {
    skipNextResumePoint = false;
    return;
  }
  resumeWorld = world;
  resumeLevel = level;
}

std::string GameManager::GetCurrentLevelAsset() const {
  // currentWorld may hold a number outside the catalogue after a failed SelectWorld, and the intro
  // table has a size of its own, so the range is checked here again.
  if (currentWorld < 0 || static_cast<size_t>(currentWorld) >= levelIntroTextTable.size())
    return std::string(kFallbackIntroText);
  const std::vector<std::string>& texts = levelIntroTextTable[static_cast<size_t>(currentWorld)].texts;
  // Texts are found by position: level 3 takes the fourth text of its world, and a world with
  // three texts gives the fallback for it.
  if (currentLevel < 0 || static_cast<size_t>(currentLevel) >= texts.size()) return std::string(kFallbackIntroText);
  return texts[static_cast<size_t>(currentLevel)];
}

void GameManager::SendLevelAnalytics(int moves, const std::string& timeText, int stars) {
  engine::AnalyticsParams data{{"moves", int64_t{moves}},
                               {"time", timeText},
                               {"deaths", int64_t{deathCount}},
                               {"replays", int64_t{replayCount}}};
  // World 2 and level 7 are reported as "world2_level7".
  const std::string name = fmt::format("world{}_level{}", currentWorld, currentLevel);
  // The sign of stars picks the event: -1 reports that the level was quit, while 0 or more reports
  // it as completed, with the star count added.
  if (stars < 0) {
    engine::Analytics::LevelQuit(name, data);
  } else {
    data["stars"] = int64_t{stars};
    engine::Analytics::LevelComplete(name, data);
  }
  // The counters cover the time since the last report. They are cleared after either event, once
  // their values have been copied into data.
  deathCount = 0;
  replayCount = 0;
}

void GameManager::SendLevelAnalyticsNoStars(int moves, const std::string& timeText) {
  SendLevelAnalytics(moves, timeText, -1);
}

}  // namespace foundation
