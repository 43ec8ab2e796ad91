#pragma once
// The texts of the base language and of the current one, and the tables that translate base texts.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/data/data_records.h"

namespace foundation {

using TranslationTable = std::map<std::string, std::string, std::less<>>;

class LocalizedStrings {
 public:
  static constexpr std::string_view kStringsFile = "strings";

  /// Reads the base and the current strings and pairs their five lists. False when either file failed.
  static bool Load();
  /// Element i of `keys` to element i of `values`; lists of different lengths (or a repeated key) log an error
  /// and give an empty table.
  static TranslationTable PairArrays(const std::vector<std::string>& keys, const std::vector<std::string>& values);

  static const std::string& GetHudCaption();
  static const std::string& GetLevelPanelCaption();
  static const std::string& GetLoadingText();
  static const std::string& GetLevelEndCaption();
  static const std::string& GetResultsCaption();
  static const std::string& GetBackDialogText();
  static const std::vector<std::string>& GetOptionLabels();

  static const TranslationTable& GetTranslationTable1();
  static const TranslationTable& GetTranslationTable2();
  static const TranslationTable& GetTranslationTable3();
  static const TranslationTable& GetTranslationTable4();
  static const TranslationTable& GetTranslationTable5();
  static void SetTranslationTable3(TranslationTable table);

  static const StringSet& BaseStrings();
  static const StringSet& CurrentStrings();
};

}  // namespace foundation
