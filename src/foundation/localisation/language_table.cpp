/*
 * Loads the list of languages with their font names, indexes it by language name, and turns the
 * current language's names into font objects. The constructor fills the index before it calls
 * LoadAssets, which looks up both the default and the wanted language in it. When the file cannot
 * be loaded the object stays empty and Loaded() is false.
 */
#include "foundation/localisation/language_table.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/graphics/text/font.h"
#include "foundation/data/data_file_loader.h"
#include "foundation/localisation/language_settings.h"

namespace foundation {

LanguageTable::LanguageTable() {
  std::optional<LanguageFile> file = DataFileLoader::Load<LanguageFile>(DataFileLoader::kLanguageFile);
  if (!file) return;
  loaded = true;
  languages = std::move(file->languages);
  for (const LanguageEntry& entry : languages) {
    if (!fontNamesByLanguage.emplace(entry.name, entry.fonts).second)
      engine::Debug::LogError(fmt::format("the language file lists {} twice; the first is kept", entry.name));
  }
  LoadAssets(LanguageSettings::Current());
}

LanguageTable::~LanguageTable() = default;

const std::vector<std::string>& LanguageTable::GetTable(const std::string& language) const {
  // Static, so the reference stays valid after the call when neither the language nor the fallback
  // is listed.
  static const std::vector<std::string> kNone;
  auto it = fontNamesByLanguage.find(language);
  if (it == fontNamesByLanguage.end()) it = fontNamesByLanguage.find(kFallbackLanguage);
  return it == fontNamesByLanguage.end() ? kNone : it->second;
}

void LanguageTable::LoadAssets(const std::string& language) {
  const std::vector<std::string>& defaults = GetTable(std::string(LanguageSettings::kDefaultLanguage));
  const std::vector<std::string>& names = GetTable(language);
  fonts.clear();
  // The default language's list sets the count: with two names there, a third name of this
  // language is ignored, and a language with one name gets one font and an error.
  for (size_t i = 0; i < defaults.size(); ++i) {
    if (i >= names.size()) {
      engine::Debug::LogError(fmt::format("the language {} lists {} fonts, fewer than the default language's {}",
                                          language, names.size(), defaults.size()));
      break;
    }
    fonts.push_back(engine::Font::Find(names[i]));
  }
}

}  // namespace foundation
