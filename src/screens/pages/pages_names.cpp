#include "screens/pages/pages_names.h"

#include "foundation/localisation/localized_strings.h"

namespace screens::pages {

std::string Translate(std::string_view key) {
  using foundation::LocalizedStrings;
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
