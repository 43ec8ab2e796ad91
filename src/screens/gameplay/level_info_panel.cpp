/*
 * Fills a panel with the current level's picture and description, then compares text height with
 * scroll position each frame to switch a hint on or off. Start must bind the text's rect and its
 * parent, the viewport, before Update can measure them.
 */
#include "screens/gameplay/level_info_panel.h"

#include <string>

#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/services/application.h"
#include "foundation/progress/completion_queries.h"
#include "foundation/progress/game_manager.h"
#include "gameplay/level/level_manager.h"

namespace screens {

namespace {

// Reports a missing child by path and parent name, so a renamed scene object can be found from the
// error.
engine::Transform& ChildAt(const engine::Transform& parent, std::string_view path) {
  engine::Transform* child = parent.Find(path);
  if (!child)
    throw engine::NullReferenceError("LevelInfoPanel: no child " + std::string(path) + " under " +
                                     parent.gameObject().name());
  return *child;
}

}  // namespace

void LevelInfoPanel::Describe(engine::TypeInfo<LevelInfoPanel>& type) {
  type.Field("revealOnClose", &LevelInfoPanel::revealOnClose)
      .Field("descriptionText", &LevelInfoPanel::descriptionText)
      .Field("backButton", &LevelInfoPanel::backButton)
      .Method("Close", &LevelInfoPanel::Close);
}

void LevelInfoPanel::Start() {
  pictureImage = ChildAt(transform(), kPicturePath).GetComponent<engine::ui::Image>();
  scrollHint = &ChildAt(transform(), kScrollHintPath).gameObject();
  textRect = descriptionText->GetComponent<engine::ui::RectTransform>();
  viewport = textRect->parent()->GetComponent<engine::ui::RectTransform>();
  // Outside a level (an example scene) the panel keeps what its scene shows.
  if (gameplay::LevelManager* manager = gameplay::LevelManager::Instance())
    pictureImage->SetSprite(manager->GoalSprite());
  if (foundation::GameManager* game = foundation::GameManager::Instance())
    if (const foundation::LevelDefinition* level = game->CompletionQueries().GetCurrentLevelDefinition())
      descriptionText->SetText(level->description);
}

void LevelInfoPanel::Update() {
  // Android delivers its back key as Escape. The press runs the button's own handlers, and the
  // return skips the hint for that frame, since they may have closed the panel.
  if (engine::Application::Platform() == engine::RuntimePlatform::Android &&
      engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
    backButton->onClick.Invoke();
    return;
  }
  const float textHeight = textRect->sizeDelta().y;
  const float viewHeight = viewport->rect().height;
  // More text than the view holds, and its end not scrolled into view yet.
  const bool more = textHeight > viewHeight && viewHeight < textHeight - textRect->localPosition().y;
  // With text 900 high in a view of 400, the hint shows while the text is scrolled up by less than
  // 500. SetActive is called only on a change.
  if (scrollHint->activeSelf() != more) scrollHint->SetActive(more);
}

void LevelInfoPanel::Close() {
  scrollHint->SetActive(false);
  revealOnClose->SetActive(true);
  gameObject().SetActive(false);
}

}  // namespace screens
