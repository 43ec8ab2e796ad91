/*
 * Joins two neighbouring main buttons of a grid with a line once both controllers report their
 * level unlocked. The line's own sibling index picks the pair, so connectors must stand in their
 * container in the same order as the buttons do in theirs.
 */
#include "screens/selection/level_connector_line.h"

#include "foundation/progress/game_manager.h"
#include "foundation/progress/progress_queries.h"
#include "screens/selection/level_panel_controller.h"
#include "screens/selection/selection_names.h"

namespace screens {

void LevelConnectorLine::Start() {
  engine::Transform* grid = transform().parent() ? transform().parent()->parent() : nullptr;
  if (grid) buttonsContainer = grid->Find(selection::kMainContainer);
  line = GetComponent<ui_graphics::PolylineGraphic>();
  points.clear();
  const int i = transform().GetSiblingIndex();
  if (!buttonsContainer || i + 1 >= buttonsContainer->childCount()) return;
  fromButton = &buttonsContainer->GetChild(i);
  toButton = &buttonsContainer->GetChild(i + 1);
  // With 10 main levels, indices 0 to 8 give a pair; index 9 has no successor.
  if (i >= foundation::GameManager::Instance()->ProgressQueries().GetMainLevelCountInCurrentWorld() - 1) return;
  points = {{fromButton->localPosition().x, fromButton->localPosition().y},
            {toButton->localPosition().x, toButton->localPosition().y}};
  if (line) line->SetPoints(points);
  fromController = fromButton->GetComponent<LevelPanelController>();
  toController = toButton->GetComponent<LevelPanelController>();
  // Unlocked() stays false until Setup has run on a controller.
  if (!(fromController && toController && fromController->Unlocked() && toController->Unlocked()))
    gameObject().SetActive(false);
}

}  // namespace screens
