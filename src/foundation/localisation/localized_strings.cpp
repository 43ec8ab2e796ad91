/*
 * Keeps the base and the current version of the game's texts in one function-local state, and
 * builds from them five tables that map a base text to its translation. Until Load has run, the
 * getters give empty texts and tables. They return references into that state, so a later Load
 * changes what those references show.
 */
#include "foundation/localisation/localized_strings.h"

#include <fmt/format.h>
#include <array>

#include "engine/core/log.h"
#include "foundation/data/data_file_loader.h"

namespace foundation {

namespace {

// The tables hold their own copies of the texts, so replacing one leaves both string sets as they
// were.
struct State {
  StringSet baseStrings;
  StringSet currentStrings;
  std::array<TranslationTable, 5> tables;
};

State& S() {
  static State state;
  return state;
}

}  // namespace

bool LocalizedStrings::Load() {
  std::optional<StringSet> base = DataFileLoader::LoadWithPrefix<StringSet>(kStringsFile, true);
  std::optional<StringSet> current = DataFileLoader::Load<StringSet>(kStringsFile);
  // A file that failed leaves an empty set in place of the earlier texts, while the texts of the
  // other file are still kept.
  S().baseStrings = base.value_or(StringSet{});
  S().currentStrings = current.value_or(StringSet{});
  // Cleared before the early return, so a failed load leaves no translations from the language
  // before.
  S().tables = {};
  if (!base || !current) return false;
  const StringSet& b = S().baseStrings;
  const StringSet& c = S().currentStrings;
  S().tables = {PairArrays(b.pairedList1, c.pairedList1), PairArrays(b.pairedList2, c.pairedList2),
                PairArrays(b.pairedList3, c.pairedList3), PairArrays(b.pairedList4, c.pairedList4),
                PairArrays(b.pairedList5, c.pairedList5)};
  return true;
}

TranslationTable LocalizedStrings::PairArrays(const std::vector<std::string>& keys,
                                              const std::vector<std::string>& values) {
  // Texts are paired by position alone. With 3 keys and 4 values nothing tells which value is the
  // extra one, so the whole list is dropped.
  if (keys.size() != values.size()) {
    engine::Debug::LogError(fmt::format("a translated list has {} texts where the base list has {}: it is left out",
                                        values.size(), keys.size()));
    return {};
  }
  TranslationTable table;
  for (size_t i = 0; i < keys.size(); ++i) {
    // emplace refuses a key it already holds. With the keys "Go", "Stop", "Go" the third call
    // fails, and the two pairs made so far are thrown away as well.
    if (!table.emplace(keys[i], values[i]).second) {
      engine::Debug::LogError(
          fmt::format("the base text '{}' appears twice in one list: the list is left out", keys[i]));
      return {};
    }
  }
  return table;
}

const std::string& LocalizedStrings::GetHudCaption() { return S().currentStrings.hudCaption; }
const std::string& LocalizedStrings::GetLevelPanelCaption() { return S().currentStrings.levelPanelCaption; }
const std::string& LocalizedStrings::GetLoadingText() { return S().currentStrings.loadingText; }
const std::string& LocalizedStrings::GetLevelEndCaption() { return S().currentStrings.levelEndCaption; }
const std::string& LocalizedStrings::GetResultsCaption() { return S().currentStrings.resultsCaption; }
const std::string& LocalizedStrings::GetBackDialogText() { return S().currentStrings.backDialogText; }
const std::vector<std::string>& LocalizedStrings::GetOptionLabels() { return S().currentStrings.optionLabels; }

const TranslationTable& LocalizedStrings::GetTranslationTable1() { return S().tables[0]; }
const TranslationTable& LocalizedStrings::GetTranslationTable2() { return S().tables[1]; }
const TranslationTable& LocalizedStrings::GetTranslationTable3() { return S().tables[2]; }
const TranslationTable& LocalizedStrings::GetTranslationTable4() { return S().tables[3]; }
const TranslationTable& LocalizedStrings::GetTranslationTable5() { return S().tables[4]; }
// Holds until the next Load, which builds this table afresh from the files.
void LocalizedStrings::SetTranslationTable3(TranslationTable table) { S().tables[2] = std::move(table); }

const StringSet& LocalizedStrings::BaseStrings() { return S().baseStrings; }
const StringSet& LocalizedStrings::CurrentStrings() { return S().currentStrings; }

}  // namespace foundation
