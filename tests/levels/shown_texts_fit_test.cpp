// The longer texts of the tables, laid out in the very labels that show them, in every language and with its
// fonts: a label cuts off what runs past its last line, so a line too long for it loses its end without a word.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content_check.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/screen.h"
#include "engine/platform/window.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/localisation/language_settings.h"
#include "foundation/progress/game_manager.h"
#include "level_fixture.h"
#include "screens/gameplay/intro_overlay_panel.h"

namespace levels::testing {
namespace {

using foundation::GameManager;

class ShownTextsFitTest : public LevelTest {
 protected:
  /// The design screen of the game's window, or of no window.
  static void SetScreen(engine::Vector2Int size) {
    if (engine::GraphicsDevice* device = engine::GraphicsDevice::Current())
      device->window().SetDesignSize(size);
    else
      engine::Screen::SetDesignSize(size);
  }

  void TearDown() override {
    SetScreen({1080, 1920});
    GameManager::Instance()->ChangeLanguage(std::string(foundation::LanguageSettings::kDefaultLanguage));
    LevelTest::TearDown();
  }
};

TEST_F(ShownTextsFitTest, EveryIntroFitsTheIntroOverlayInEveryLanguage) {
  ASSERT_TRUE(RunUntil([] { return GameManager::Instance() != nullptr; }));
  std::vector<std::string> languages;
  for (const foundation::LanguageEntry& entry : GameManager::Instance()->LanguageTable().Languages())
    languages.push_back(entry.name);
  ASSERT_GE(languages.size(), 3u);
  int checked = 0;
  for (const engine::Vector2Int screen :
       {engine::Vector2Int{1080, 1920}, engine::Vector2Int{1125, 2436}, engine::Vector2Int{1536, 2048}})
    for (const std::string& language : languages) {
      SetScreen(screen);
      GameManager::Instance()->ChangeLanguage(language);
      // A level's scene puts the language's fonts on its overlay as it starts.
      std::vector<std::string> rows(17, "............");
      rows[8] = "..######....";
      rows[9] = "..#P..G#....";
      rows[10] = "..######....";
      ASSERT_NE(Play(LevelJson(rows)), nullptr) << language;
      engine::GameObject* hud = engine::GameObject::Find("Hud");
      ASSERT_NE(hud, nullptr) << language;
      engine::Transform* labelObject =
          hud->transform().Find("IntroOverlay/" + std::string(screens::IntroOverlayPanel::kLabelChild));
      ASSERT_NE(labelObject, nullptr);
      auto* label = labelObject->GetComponent<engine::ui::Text>();
      ASSERT_NE(label, nullptr);
      const float room = label->rectTransform().rect().height;
      ASSERT_GT(room, 0);
      const std::vector<foundation::IntroTextWorld>& intros = GameManager::Instance()->LevelIntroTextTable();
      for (size_t w = 0; w < intros.size(); ++w)
        for (size_t l = 0; l < intros[w].texts.size(); ++l) {
          label->SetText(intros[w].texts[l]);
          EXPECT_LE(label->preferredHeight(), room)
              << screen.x << "x" << screen.y << " " << language << " " << content::LevelId(w, l)
              << " runs past the overlay's last line: " << intros[w].texts[l];
          ++checked;
        }
    }
  EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace levels::testing
