/*
 * Fills three texts from the first translation table and offers two methods by name: one quits the
 * application, the other hides the dialog's object.
 */
#include "screens/title/quit_confirm_dialog.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/services/application.h"
#include "foundation/localisation/localized_strings.h"
#include "screens/title/title_names.h"

namespace screens {

namespace {
/// The first table's word for `key`; empty when the language has none.
std::string Word(std::string_view key) {
  const foundation::TranslationTable& table = foundation::LocalizedStrings::GetTranslationTable1();
  auto it = table.find(key);
  return it == table.end() ? std::string() : it->second;
}
}  // namespace

void QuitConfirmDialog::Describe(engine::TypeInfo<QuitConfirmDialog>& type) {
  type.Field("firstText", &QuitConfirmDialog::firstText)
      .Field("secondText", &QuitConfirmDialog::secondText)
      .Field("thirdText", &QuitConfirmDialog::thirdText)
      .Method("Quit", &QuitConfirmDialog::Quit)
      .Method("Cancel", &QuitConfirmDialog::Cancel);
}

// The words are looked up here and not again, so a language change while the dialog exists leaves
// the old ones standing.
void QuitConfirmDialog::Start() {
  firstText->SetText(Word(title_names::kQuitQuestionKey));
  secondText->SetText(Word(title_names::kQuitKey));
  thirdText->SetText(Word(title_names::kStayKey));
}

void QuitConfirmDialog::Quit() { engine::Application::Quit(); }

// Deactivates the object instead of destroying it, so it can be activated again with its texts in
// place.
void QuitConfirmDialog::Cancel() { gameObject().SetActive(false); }

}  // namespace screens
