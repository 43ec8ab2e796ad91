/*
 * Start walks the transforms below this object and swaps the fonts of their UI texts for those
 * loaded in the manager's language table. Without a manager the texts keep their fonts.
 */
#include "foundation/localisation/localized_text_root.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/graphics/text/font.h"
#include "engine/ui/text.h"
#include "foundation/localisation/language_settings.h"
#include "foundation/progress/game_manager.h"

namespace foundation {

void LocalizedTextRoot::Start() {
  GameManager* manager = GameManager::Instance();
  if (manager) fontNames = manager->LanguageTable().GetTable(LanguageSettings::Current());
  ApplyRecursive(transform());
}

void LocalizedTextRoot::ApplyRecursive(engine::Transform& root) {
  if (LanguageSettings::Current() == LanguageSettings::kDefaultLanguage) return;
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  const auto& fonts = manager->LanguageTable().GetFonts();
  for (int i = 0; i < root.childCount(); ++i) {
    engine::Transform& child = root.GetChild(i);
    if (auto* text = child.gameObject().GetComponent<engine::ui::Text>(); text && !fonts.empty()) {
      // Read before SetFont, since the old font's name decides: a text in kAlternativeFontName
      // takes fonts[1] if there are two or more fonts, otherwise fonts[0].
      const bool alternative = text->font() && text->font()->name() == kAlternativeFontName && fonts.size() > 1;
      text->SetFont(fonts[alternative ? 1 : 0].get());
    }
    // Runs for a child without a text too, as texts may sit deeper down.
    ApplyRecursive(child);
  }
}

}  // namespace foundation
