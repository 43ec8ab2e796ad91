#pragma once
// Moves the UI selection with Tab (forward) and Left Shift + Tab (backward).
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/events/event_system.h"

namespace ui_controls {

/// Sits on the event system's object. In automatic mode it follows the controls' own navigation links down and
/// up, wrapping between the first and the last control when `circularNavigation` is on; in manual mode it walks
/// `navigationOrder`, always wrapping. Whenever nothing is selected it selects the event system's first selected
/// object.
class TabKeyNavigator final : public engine::Behaviour {
 public:
  enum class NavigationMode { Automatic, Manual };

  static void Describe(engine::TypeInfo<TabKeyNavigator>& type);

  void Start() override;
  void Update() override;

  engine::Ref<engine::ui::EventSystem> eventSystem;
  engine::Ref<engine::ui::Selectable> firstSelectable;  ///< Where forward wrapping goes.
  engine::Ref<engine::ui::Selectable> lastSelectable;   ///< Where backward wrapping goes; found by walking down.
  std::vector<engine::Ref<engine::ui::Selectable>> navigationOrder;  ///< The order of manual mode.
  NavigationMode navigationMode = NavigationMode::Automatic;
  bool circularNavigation = false;

 private:
  bool manual() const { return navigationMode == NavigationMode::Manual && !navigationOrder.empty(); }
  /// The event system's first selected object's control, or null.
  engine::ui::Selectable* FirstSelected() const;
  /// The last control reached by following the links down from `start`; a cycle of links ends the walk.
  static engine::ui::Selectable* WalkDown(engine::ui::Selectable& start);
  /// The entry after (or before, going back) the one holding `current`, wrapping; null when none holds it.
  engine::ui::Selectable* NextInOrder(engine::GameObject* current, bool backward) const;
  void Select(engine::ui::Selectable* next);
};

}  // namespace ui_controls
