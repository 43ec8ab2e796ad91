#pragma once
// One world's page of the selection: its level buttons in two containers (main and extra levels), a connector
// line between consecutive main buttons, and the switch between the two sets.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/type_info.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace screens {

class LevelConnectorLine;
class LevelPanelController;

class LevelGridPanel final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<LevelGridPanel>& type);

  void Awake() override;
  /// The buttons of a grid hidden since the scene began never woke: their sprites go back with the grid.
  void OnDestroy() override;
  void Hide() { gameObject().SetActive(false); }
  void SetVariantView(bool variant);
  /// The button of a level for scrolling; in the main view an index without a button throws out_of_range.
  engine::ui::RectTransform* GetLevelButton(int index, bool variant) const;

  const std::vector<engine::Ref<LevelConnectorLine>>& Connectors() const { return connectors; }
  const std::vector<engine::Ref<engine::GameObject>>& MainObjects() const { return mainObjects; }
  const std::vector<engine::Ref<LevelPanelController>>& MainControllers() const { return mainControllers; }
  const std::vector<engine::Ref<engine::ui::Button>>& MainButtons() const { return mainButtons; }
  const std::vector<engine::Ref<engine::ui::Text>>& MainNumberTexts() const { return mainNumberTexts; }
  int World() const { return world; }

  engine::Ref<engine::GameObject> connectorPrefab;
  engine::Ref<engine::Transform> connectorContainer;
  engine::Ref<engine::Transform> mainContainer;
  engine::Ref<engine::Transform> extraContainer;
  std::vector<engine::Ref<LevelConnectorLine>> connectors;
  std::vector<engine::Ref<engine::GameObject>> mainObjects;
  std::vector<engine::Ref<LevelPanelController>> mainControllers;
  std::vector<engine::Ref<engine::ui::Button>> mainButtons;
  std::vector<engine::Ref<engine::ui::Text>> mainNumberTexts;
  std::vector<engine::Ref<engine::GameObject>> extraObjects;
  std::vector<engine::Ref<LevelPanelController>> extraControllers;
  std::vector<engine::Ref<engine::ui::Button>> extraButtons;
  std::vector<engine::Ref<engine::ui::Text>> extraNumberTexts;
  int world = 0;

 private:
  static void ShowSet(std::vector<engine::Ref<engine::ui::Button>>& buttons,
                      std::vector<engine::Ref<engine::ui::Text>>& texts);
};

}  // namespace screens
