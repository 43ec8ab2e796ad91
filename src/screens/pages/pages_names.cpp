/*
 * Builds the numbered names of cards and looks a base text up in the five translation tables.
 */
#include "screens/pages/pages_names.h"

#include "foundation/localisation/localized_strings.h"

namespace screens::pages {

std::string CardName(std::string_view prefix, int world, int level) {
  // World 2 and level 5 with the prefix "Card" give "Card2-5".
  return std::string(prefix) + std::to_string(world) + "-" + std::to_string(level);
}

std::string Translate(std::string_view key) {
  using foundation::LocalizedStrings;
  // The order counts: a key found in two tables gives the earlier table's word.
  for (const foundation::TranslationTable* table :
       {&LocalizedStrings::GetTranslationTable1(), &LocalizedStrings::GetTranslationTable2(),
        &LocalizedStrings::GetTranslationTable3(), &LocalizedStrings::GetTranslationTable4(),
        &LocalizedStrings::GetTranslationTable5()}) {
    auto it = table->find(key);
    if (it != table->end()) return it->second;
  }
  return {};
}

}  // namespace screens::pages
