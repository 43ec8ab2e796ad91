/*
 * Shows a level's stars, its best move count and what the next star takes. Start binds the child
 * texts and images; in the gameplay scene it then calls Refresh for the level being played, while
 * elsewhere Refresh has to be called with a level's number. Refresh settles shownStars first, and
 * ApplyStars and ShowNextStar draw from it. Update covers the case where the star picture arrives
 * after the stars were drawn.
 */
#include "screens/results/level_result_panel.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/assets/scene_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "foundation/localisation/localized_strings.h"
#include "foundation/progress/game_manager.h"
#include "screens/common/prepared_counts.h"
#include "screens/hud/hud_names.h"
#include "screens/title/menu_screen_root.h"

namespace screens {

using engine::Color;
using foundation::GameManager;

namespace {

/// The table's word for `key`; empty when the language has none.
std::string Word(const foundation::TranslationTable& table, std::string_view key) {
  auto it = table.find(key);
  return it == table.end() ? std::string() : it->second;
}

engine::Ref<engine::ui::Text> TextOf(engine::Ref<engine::Transform> object) {
  return object->GetComponent<engine::ui::Text>();
}

/// Moves a group's rect to (x, y) in its parent, keeping z at 0.
void MoveGroup(engine::Ref<engine::Transform> group, float x, float y) {
  // A null group and a plain transform both fail the cast and end in the exception below.
  engine::ui::RectTransform* rect = dynamic_cast<engine::ui::RectTransform*>(group.Get());
  if (!rect) throw std::invalid_argument("LevelResultPanel: a value group is not a rect");
  rect->SetLocalPosition({x, y, 0});
}

}  // namespace

void LevelResultPanel::Describe(engine::TypeInfo<LevelResultPanel>& type) {
  type.Field("levelSession", &LevelResultPanel::levelSession)
      .Method("ShowViewA", &LevelResultPanel::ShowViewA)
      .Method("ShowViewB", &LevelResultPanel::ShowViewB)
      .Method("Rebind", &LevelResultPanel::Rebind);
}

engine::Ref<engine::Transform> LevelResultPanel::Child(std::string_view path) const { return transform().Find(path); }

void LevelResultPanel::Start() {
  // A session that is already assigned is kept; the search is only the fallback.
  if (!levelSession) levelSession = engine::FindObjectOfType<gameplay::LevelSession>();
  inGameplayScene = false;
  const foundation::TranslationTable& third = foundation::LocalizedStrings::GetTranslationTable3();
  movesLabel = Word(third, kMovesKey);
  bool saveFlag = false;
  if (engine::SceneManager::GetActiveScene().buildIndex() == GameManager::GameplaySceneIndex()) {
    inGameplayScene = true;
    engine::Transform* parent = transform().parent();
    // The parent object's name decides whether this panel records the result or only displays it.
    // Renaming that object can therefore change what gets saved.
    saveFlag = parent && parent->gameObject().name().find(kSavingMarker) != std::string::npos;
  }
  viewA = Child(kViewAPath);
  viewB = Child(kViewBPath);
  starRow = Child(kStarRowPath);
  engine::Ref<engine::Transform> best = Child(kBestGroup);
  engine::Ref<engine::Transform> next = Child(kNextStarGroup);
  bestMovesText = TextOf(best->Find(kValueChild));
  nextStarCaptionText = TextOf(next->Find(kNextStarGroup));
  nextStarValueText = TextOf(next->Find(kValueChild));
  // The group's object name doubles as its key in the third table, so a renamed group loses its
  // label unless the table has the new name.
  TextOf(best->Find(kLabelChild))->SetText(Word(third, best->gameObject().name()));
  for (size_t i = 0; i < starImages.size(); ++i)
    starImages[i] = starRow->Find(hud_names::kStarNames[i])->GetComponent<engine::ui::Image>();
  TakeStarSprites();
  // Outside the gameplay scene currentMovesText stays unbound here. A Refresh with a negative
  // level writes to that text, so it belongs to the gameplay scene.
  if (!inGameplayScene) return;
  engine::Ref<engine::Transform> current = Child(kCurrentGroup);
  currentMovesText = TextOf(current->Find(kValueChild));
  TextOf(current->Find(kLabelChild))->SetText(Word(third, current->gameObject().name()));
  // A level of -1 stands for the one being played.
  Refresh(saveFlag, -1);
}

void LevelResultPanel::TakeStarSprites() {
  engine::Ref<MenuScreenRoot> root = MenuScreenRoot::Instance();
  // Every slot gets the same picture, so earned, missing and four-star looks differ by colour
  // alone. The picture may still be null at this point.
  for (engine::Ref<engine::Sprite>& sprite : starSprites) sprite = root->SecondSprite();
}

// The first image stands for the whole row, because ApplyStars sets them all in one pass. Once it
// has a sprite, each later frame stops at the first check.
void LevelResultPanel::Update() {
  // The menu root loads its star by key. Stars drawn before it arrived take it now, whether the panel was bound
  // before the star came in or after (a level page is refreshed when it is made and bound again at its start).
  if (!starImages[0] || starImages[0]->sprite()) return;
  if (!starSprites[0]) {
    MenuScreenRoot* root = MenuScreenRoot::Instance();
    if (!root || !root->SecondSprite()) return;
    TakeStarSprites();
  }
  ApplyStars();
}

// A negative level takes moves and thresholds from the running session, and save then chooses
// between recording the result and only reading the stars. A level of 0 or more shows that level
// of the current world, and save is ignored.
void LevelResultPanel::Refresh(bool save, int level) {
  engine::Ref<GameManager> game = GameManager::Instance();
  foundation::ProgressQueries& progress = game->ProgressQueries();
  std::vector<int> thresholds;
  if (level < 0) {
    if (save) {
      shownStars = levelSession->RecordResult();
    } else {
      shownStars = progress.GetCurrentLevelStars();
      levelSession->GetBestMoves(game->currentLevel, false);
    }
    // Four stars put the two move groups at mirrored x offsets. Both use the best group's height,
    // so they end up level with each other.
    if (shownStars == 4) {
      engine::Ref<engine::Transform> bestGroup = bestMovesText->transform().parent();
      engine::Ref<engine::Transform> currentGroup = currentMovesText->transform().parent();
      const float y = bestGroup->localPosition().y;
      MoveGroup(bestGroup, kFourStarOffsetX, y);
      MoveGroup(currentGroup, -kFourStarOffsetX, y);
    }
    currentMovesText->SetText(std::to_string(levelSession->moves));
    thresholds = levelSession->starThresholds;
  } else {
    shownStars = progress.GetStarsInCurrentWorld(level);
    if (shownStars == 4) {
      engine::Ref<engine::Transform> bestGroup = bestMovesText->transform().parent();
      // The best group goes to the middle on its own, since the current-moves group is bound only
      // in the gameplay scene.
      MoveGroup(bestGroup, 0, bestGroup->localPosition().y);
    }
    levelSession->GetBestMoves(level, false);
    thresholds = game->LevelCatalog().GetLevelThresholds(level);
  }
  bestMovesText->SetText(levelSession->GetBestMovesText());
  // Both calls read shownStars, so they have to follow the branches that set it.
  ApplyStars();
  ShowNextStar(thresholds);
}

void LevelResultPanel::ApplyStars() {
  const bool variant = engine::Ref<GameManager>(GameManager::Instance())->worldVariant;
  for (size_t i = 0; i < starImages.size(); ++i) {
    Color color;
    engine::Ref<engine::Sprite> sprite;
    if (shownStars == 4) {
      sprite = starSprites[0];
      // Four stars colour the whole row cyan instead of counting images.
      color = {0, 1, 1, 1};
    } else if (static_cast<int>(i) < shownStars) {
      sprite = starSprites[1];
      color = Color::white();
    } else {
      sprite = starSprites[2];
      color = {0.5f, 0.5f, 0.5f, 1};
    }
    const bool keepWhite = inGameplayScene && color.Equals(Color::white());
    // The variant inverts the colour and keeps alpha: cyan {0, 1, 1} becomes red {1, 0, 0}, while
    // the 0.5 grey comes out unchanged. White earned stars stay white in the gameplay scene but
    // turn black elsewhere.
    if (variant && !keepWhite) color = {1 - color.r, 1 - color.g, 1 - color.b, color.a};
    starImages[i]->SetSprite(sprite.Get());
    starImages[i]->SetColor(color);
  }
}

// Works from its arguments and the string tables, not from the panel's state, so PrepareTexts can
// ask for captions of star counts that are not on show.
std::string LevelResultPanel::NextStarCaption(int stars, const std::string& movesLabel) {
  if (stars >= 4) return std::string(kFourStarsText);
  if (stars == 3)
    return Word(foundation::LocalizedStrings::GetTranslationTable4(), kPerfectKey) + std::string(kJoiner) + movesLabel;
  // The number named is the star to be won next: two stars give 3.
  if (stars >= 1) return fmt::format(fmt::runtime(std::string(kNextStarFormat) + movesLabel), stars + 1);
  return std::string(kFirstStarText) + movesLabel;
}

// Entry n - 1 of the thresholds belongs to the star after n. With {30, 24, 20}, one star shows 30,
// two show 24 and three show 20; no stars show the table's word instead. A list too short for the
// star count makes at() throw.
void LevelResultPanel::ShowNextStar(const std::vector<int>& thresholds) {
  std::string value;
  if (shownStars >= 4)
    value = std::string(kFourStarsText);
  else if (shownStars == 3)
    value = std::to_string(thresholds.at(2));
  else if (shownStars >= 1)
    value = std::to_string(thresholds.at(static_cast<size_t>(shownStars - 1)));
  else
    value = Word(foundation::LocalizedStrings::GetTranslationTable3(), kAnyKey);
  nextStarCaptionText->SetText(NextStarCaption(shownStars, movesLabel));
  nextStarValueText->SetText(value);
}

// Passes the texts' Prepare the strings that the panel may show later. It looks the children and
// the moves label up itself instead of using the fields, so it does not depend on Start having
// run.
void LevelResultPanel::PrepareTexts() const {
  const foundation::TranslationTable& third = foundation::LocalizedStrings::GetTranslationTable3();
  for (std::string_view group : {kBestGroup, kCurrentGroup}) {
    engine::Ref<engine::Transform> values = Child(group);
    TextOf(values->Find(kLabelChild))->Prepare(Word(third, values->gameObject().name()));
    PrepareCounts(*TextOf(values->Find(kValueChild)));
  }
  TextOf(Child(kBestGroup)->Find(kValueChild))->Prepare(gameplay::LevelSession::kNoBestMoves);
  engine::Ref<engine::Transform> next = Child(kNextStarGroup);
  const std::string label = Word(third, kMovesKey);
  // Stops at three because the four-star caption is a fixed text that needs neither the label nor
  // a number.
  for (int stars = 0; stars < 4; ++stars) TextOf(next->Find(kNextStarGroup))->Prepare(NextStarCaption(stars, label));
  PrepareCounts(*TextOf(next->Find(kValueChild)));
  TextOf(next->Find(kValueChild))->Prepare(Word(third, kAnyKey));
}

// Both views are bound in Start, so neither switch may be called earlier. The other view is hidden
// first, so the two are not active together.
void LevelResultPanel::ShowViewA() {
  viewB->gameObject().SetActive(false);
  viewA->gameObject().SetActive(true);
}

void LevelResultPanel::ShowViewB() {
  viewA->gameObject().SetActive(false);
  viewB->gameObject().SetActive(true);
}

}  // namespace screens
