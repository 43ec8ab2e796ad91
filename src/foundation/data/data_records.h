#pragma once
// The records of the JSON data files in the streaming-assets folder. Each is named for its role; the lettered
// name that the game's tables know it by is an alias. A member missing from a file keeps its zero value.
#include <string>
#include <vector>

#include "engine/core/field_codec.h"

namespace foundation {

/// A level of the catalogue.
struct CatalogLevel {
  std::string name;                         ///< Display name; empty reads as the fallback name.
  std::vector<std::string> hintArrowNames;  ///< Content names of the level's hint-arrow sprites (three or more).
  std::string iconKey;                      ///< Content key of the level's picture, for the screens.
  std::string rewardKey;                    ///< Content key of the collectible's picture.
  std::vector<int> thresholds;              ///< Move counts t0 > t1 > t2 of the star rating.
  bool reward = false;                      ///< The level holds a reward pickup.
  bool extra = false;                       ///< An extra level: after the main ones, not counted among them.

  static void Describe(engine::RecordInfo<CatalogLevel>& r) {
    r.Field("name", &CatalogLevel::name)
        .Field("hintArrowNames", &CatalogLevel::hintArrowNames)
        .Field("iconKey", &CatalogLevel::iconKey)
        .Field("rewardKey", &CatalogLevel::rewardKey)
        .Field("thresholds", &CatalogLevel::thresholds)
        .Field("reward", &CatalogLevel::reward)
        .Field("extra", &CatalogLevel::extra);
  }
};

struct CatalogWorld {
  std::string name;
  std::string key;  ///< The world's content key.
  std::vector<CatalogLevel> levels;

  static void Describe(engine::RecordInfo<CatalogWorld>& r) {
    r.Field("name", &CatalogWorld::name).Field("key", &CatalogWorld::key).Field("levels", &CatalogWorld::levels);
  }
};

struct CatalogFile {
  std::vector<CatalogWorld> worlds;
  static void Describe(engine::RecordInfo<CatalogFile>& r) { r.Field("worlds", &CatalogFile::worlds); }
};

/// A level's entry in the completion table; id kWorldEntry is the world's own entry.
struct LevelDefinition {
  int levelId = 0;
  int spriteIndex = 0;  ///< Index into the world's sprite list, for the level information panel.
  std::string description;

  static void Describe(engine::RecordInfo<LevelDefinition>& r) {
    r.Field("levelId", &LevelDefinition::levelId)
        .Field("spriteIndex", &LevelDefinition::spriteIndex)
        .Field("description", &LevelDefinition::description);
  }
};

/// A world's entries: its levels in ascending order, then exactly one world entry, last.
struct WorldDefinition {
  std::vector<LevelDefinition> levels;
  static void Describe(engine::RecordInfo<WorldDefinition>& r) { r.Field("levels", &WorldDefinition::levels); }
};

struct WorldDefinitionFile {
  std::vector<WorldDefinition> worlds;
  static void Describe(engine::RecordInfo<WorldDefinitionFile>& r) { r.Field("worlds", &WorldDefinitionFile::worlds); }
};

/// A language and its fonts: index 0 the regular font, 1 the alternative one.
struct LanguageEntry {
  std::string name;
  std::vector<std::string> fonts;
  static void Describe(engine::RecordInfo<LanguageEntry>& r) {
    r.Field("name", &LanguageEntry::name).Field("fonts", &LanguageEntry::fonts);
  }
};

struct LanguageFile {
  std::vector<LanguageEntry> languages;
  static void Describe(engine::RecordInfo<LanguageFile>& r) { r.Field("languages", &LanguageFile::languages); }
};

/// The texts of one language. Each paired list is matched, element by element, with the same list of the base
/// language to make a translation table.
struct StringSet {
  std::vector<std::string> pairedList1;
  std::string hudCaption;
  std::string levelPanelCaption;
  std::vector<std::string> optionLabels;
  std::vector<std::string> pairedList2;
  std::string loadingText;
  std::string levelEndCaption;
  std::string resultsCaption;
  std::string backDialogText;
  std::vector<std::string> pairedList3;
  std::vector<std::string> pairedList4;
  std::vector<std::string> pairedList5;

  static void Describe(engine::RecordInfo<StringSet>& r) {
    r.Field("pairedList1", &StringSet::pairedList1)
        .Field("hudCaption", &StringSet::hudCaption)
        .Field("levelPanelCaption", &StringSet::levelPanelCaption)
        .Field("optionLabels", &StringSet::optionLabels)
        .Field("pairedList2", &StringSet::pairedList2)
        .Field("loadingText", &StringSet::loadingText)
        .Field("levelEndCaption", &StringSet::levelEndCaption)
        .Field("resultsCaption", &StringSet::resultsCaption)
        .Field("backDialogText", &StringSet::backDialogText)
        .Field("pairedList3", &StringSet::pairedList3)
        .Field("pairedList4", &StringSet::pairedList4)
        .Field("pairedList5", &StringSet::pairedList5);
  }
};

/// One world's level intro texts, one per level.
struct IntroTextWorld {
  std::vector<std::string> texts;
  static void Describe(engine::RecordInfo<IntroTextWorld>& r) { r.Field("texts", &IntroTextWorld::texts); }
};

struct IntroTextFile {
  std::vector<IntroTextWorld> worlds;
  static void Describe(engine::RecordInfo<IntroTextFile>& r) { r.Field("worlds", &IntroTextFile::worlds); }
};

struct LevelNameEntry {
  std::string name;
  int number = 0;  ///< The level's place in its world's order.
  static void Describe(engine::RecordInfo<LevelNameEntry>& r) {
    r.Field("name", &LevelNameEntry::name).Field("number", &LevelNameEntry::number);
  }
};

/// One world's level names, in level order.
struct LevelNameWorld {
  std::vector<LevelNameEntry> levels;
  static void Describe(engine::RecordInfo<LevelNameWorld>& r) { r.Field("levels", &LevelNameWorld::levels); }
};

struct LevelNameFile {
  std::vector<LevelNameWorld> worlds;
  static void Describe(engine::RecordInfo<LevelNameFile>& r) { r.Field("worlds", &LevelNameFile::worlds); }
};

using DataRecordA = CatalogWorld;
using DataRecordB = CatalogLevel;
using DataRecordC = CatalogFile;
using DataRecordD = StringSet;
using DataRecordE = LanguageEntry;
using DataRecordF = LanguageFile;
using DataRecordG = WorldDefinitionFile;
using DataRecordH = WorldDefinition;
using DataRecordI = LevelDefinition;
using DataRecordJ = IntroTextFile;
using DataRecordL = IntroTextWorld;
using DataRecordM = LevelNameFile;
using DataRecordN = LevelNameWorld;
using DataRecordO = LevelNameEntry;

}  // namespace foundation
