/*
 * Collects the level buttons of one world's grid, sets up their controllers and shows either the
 * main or the extra set. Awake fills parallel lists, adds the connectors and ends by hiding the
 * grid. SetVariantView later brings it back with one set visible, while GetLevelButton turns a
 * level index into a button's rectangle. On destruction the grid makes its controllers give up
 * their sprites.
 */
#include "screens/selection/level_grid_panel.h"

#include <stdexcept>

#include "engine/core/world.h"
#include "foundation/progress/game_manager.h"
#include "foundation/progress/progress_queries.h"
#include "screens/selection/level_connector_line.h"
#include "screens/selection/level_panel_controller.h"
#include "screens/selection/selection_names.h"

namespace screens {

void LevelGridPanel::Describe(engine::TypeInfo<LevelGridPanel>& type) {
  type.Field("connectorPrefab", &LevelGridPanel::connectorPrefab);
}

void LevelGridPanel::Awake() {
  connectorContainer = transform().Find(selection::kConnectorContainer);
  mainContainer = transform().Find(selection::kMainContainer);
  extraContainer = transform().Find(selection::kExtraContainer);
  // Grids must stand under their parent in world order, because this position is the world number
  // given to the controllers.
  world = transform().GetSiblingIndex();
  const int mainCount = mainContainer->childCount();
  for (int i = 0; i < mainCount; ++i) {
    engine::Transform& child = mainContainer->GetChild(i);
    LevelPanelController* controller = child.GetComponent<LevelPanelController>();
    controller->Setup(world);
    mainObjects.emplace_back(&child.gameObject());
    mainControllers.emplace_back(controller);
    mainButtons.emplace_back(child.GetComponent<engine::ui::Button>());
    engine::Transform* number = child.Find(selection::kNumberText);
    // A button without a number text still adds a null entry, so index i means the same button in
    // the parallel lists.
    mainNumberTexts.emplace_back(number ? number->GetComponent<engine::ui::Text>() : nullptr);
    // Connector i joins buttons i and i + 1, so 10 buttons give 9 connectors. If the container
    // starts empty, appending in this order gives each one the sibling index by which it finds its
    // pair.
    if (i + 1 < mainCount && connectorPrefab) {
      engine::GameObject& connector = engine::Instantiate(*connectorPrefab, connectorContainer.Get(), false);
      connectors.emplace_back(connector.GetComponent<LevelConnectorLine>());
    }
  }
  if (extraContainer) {
    for (int i = 0; i < extraContainer->childCount(); ++i) {
      engine::Transform& child = extraContainer->GetChild(i);
      LevelPanelController* controller = child.GetComponent<LevelPanelController>();
      controller->Setup(world);
      extraObjects.emplace_back(&child.gameObject());
      extraControllers.emplace_back(controller);
      extraButtons.emplace_back(child.GetComponent<engine::ui::Button>());
      engine::Transform* number = child.Find(selection::kNumberText);
      extraNumberTexts.emplace_back(number ? number->GetComponent<engine::ui::Text>() : nullptr);
    }
  }
  Hide();
}

void LevelGridPanel::OnDestroy() {
  for (auto* list : {&mainControllers, &extraControllers})
    for (const engine::Ref<LevelPanelController>& controller : *list)
      if (controller) controller->ReleaseSprites();
}

void LevelGridPanel::ShowSet(std::vector<engine::Ref<engine::ui::Button>>& buttons,
                             std::vector<engine::Ref<engine::ui::Text>>& texts) {
  for (auto& button : buttons)
    if (button) button->SetInteractable(true);
  for (auto& text : texts)
    if (text) text->SetEnabled(true);
}

void LevelGridPanel::SetVariantView(bool variant) {
  gameObject().SetActive(true);
  if (extraContainer) extraContainer->gameObject().SetActive(variant);
  mainContainer->gameObject().SetActive(!variant);
  // The connectors follow the main set, as they join main buttons.
  if (connectorContainer) connectorContainer->gameObject().SetActive(!variant);
  if (variant)
    ShowSet(extraButtons, extraNumberTexts);
  else
    ShowSet(mainButtons, mainNumberTexts);
}

engine::ui::RectTransform* LevelGridPanel::GetLevelButton(int index, bool variant) const {
  if (!variant) {
    if (index < 0 || index >= static_cast<int>(mainObjects.size()))
      throw std::out_of_range("level " + std::to_string(index) + " has no button in its grid");
    return mainObjects[static_cast<size_t>(index)]->GetComponent<engine::ui::RectTransform>();
  }
  const int mainCount = foundation::GameManager::Instance()->ProgressQueries().GetMainLevelCount(world);
  // Extra buttons count from 0 in their own container: with 10 main levels, index 12 is extra slot
  // 2.
  const int at = index - mainCount;
  if (at >= 0 && at < static_cast<int>(extraObjects.size()) && extraObjects[static_cast<size_t>(at)])
    return extraObjects[static_cast<size_t>(at)]->GetComponent<engine::ui::RectTransform>();
  // An extra level without a button falls back to the first main button, so this view throws only
  // when there are no main buttons.
  if (mainObjects.empty()) throw std::out_of_range("the grid has no buttons");
  return mainObjects.front()->GetComponent<engine::ui::RectTransform>();
}

}  // namespace screens
