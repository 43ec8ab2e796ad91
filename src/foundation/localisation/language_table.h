#pragma once
// The languages the game has, each with its fonts, and the current language's fonts once loaded.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/data/data_records.h"

namespace engine {
class Font;
}

namespace foundation {

class LanguageTable {
 public:
  /// The font names used for a language the table does not list.
  static constexpr std::string_view kFallbackLanguage = "English";

  /// Reads the language file and loads the current language's fonts.
  LanguageTable();
  ~LanguageTable();
  LanguageTable(const LanguageTable&) = delete;
  LanguageTable& operator=(const LanguageTable&) = delete;

  /// Whether the language file was read.
  bool Loaded() const { return loaded; }
  const std::vector<LanguageEntry>& Languages() const { return languages; }
  /// The language's font names (regular, then alternative); the fallback language's for an unknown one.
  const std::vector<std::string>& GetTable(const std::string& language) const;
  /// Loads a language's fonts by family name, as many as the default language has; a repeated language name
  /// in the file is ignored with an error.
  void LoadAssets(const std::string& language);
  const std::vector<std::unique_ptr<engine::Font>>& GetFonts() const { return fonts; }

 private:
  std::vector<LanguageEntry> languages;
  std::map<std::string, std::vector<std::string>, std::less<>> fontNamesByLanguage;
  std::vector<std::unique_ptr<engine::Font>> fonts;
  bool loaded = false;
};

}  // namespace foundation
