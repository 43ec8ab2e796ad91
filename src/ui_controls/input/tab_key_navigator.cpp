/*
 * Picks the next control for Tab each frame and hands it to the event system as the new selection.
 * Update chooses the candidate from the manual order, the controls' own links or the event
 * system's first object, and Select applies it. Start must find the event system first, since
 * Update does nothing without it. The first and last controls are remembered between frames as the
 * targets of wrapping.
 */
#include "ui_controls/input/tab_key_navigator.h"

#include <set>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/events/pointer_event_data.h"

namespace ui_controls {

namespace ui = engine::ui;
using engine::Input;
using engine::KeyCode;

void TabKeyNavigator::Describe(engine::TypeInfo<TabKeyNavigator>& type) {
  type.Field("firstSelectable", &TabKeyNavigator::firstSelectable)
      .Field("lastSelectable", &TabKeyNavigator::lastSelectable)
      .Field("navigationOrder", &TabKeyNavigator::navigationOrder)
      .Field("navigationMode", &TabKeyNavigator::navigationMode)
      .Field("circularNavigation", &TabKeyNavigator::circularNavigation);
}

void TabKeyNavigator::Start() {
  eventSystem = GetComponent<ui::EventSystem>();
  if (!eventSystem)
    engine::Debug::LogError("a tab key navigator needs an event system on its object; Tab will do nothing",
                            DebugPath());
  // manual() is true only for a list with entries, so front() is valid; the entry itself may still
  // be null. In manual mode it replaces a first control set beforehand.
  if (manual() && navigationOrder.front()) firstSelectable = navigationOrder.front()->GetComponent<ui::Selectable>();
  if (!firstSelectable && circularNavigation) firstSelectable = FirstSelected();
}

ui::Selectable* TabKeyNavigator::FirstSelected() const {
  engine::GameObject* first = eventSystem ? eventSystem->firstSelectedGameObject.Get() : nullptr;
  return first ? first->GetComponent<ui::Selectable>() : nullptr;
}

ui::Selectable* TabKeyNavigator::WalkDown(ui::Selectable& start) {
  ui::Selectable* last = nullptr;
  // The start counts as visited, so links A to B to C and back to A end the walk at C. A start
  // with no link down gives null.
  std::set<ui::Selectable*> visited{&start};
  for (ui::Selectable* s = start.FindSelectableOnDown(); s && visited.insert(s).second; s = s->FindSelectableOnDown())
    last = s;
  return last;
}

ui::Selectable* TabKeyNavigator::NextInOrder(engine::GameObject* current, bool backward) const {
  const int n = static_cast<int>(navigationOrder.size());
  for (int k = 0; k < n; ++k) {
    // Going back scans from the end, so a control listed twice is matched at its last place going
    // back and at its first going forward.
    const int i = backward ? n - 1 - k : k;
    ui::Selectable* entry = navigationOrder[i].Get();
    if (!entry || &entry->gameObject() != current) continue;
    // With three entries, forward from 2 gives 0 and backward from 0 gives 2.
    const int next = backward ? (i == 0 ? n - 1 : i - 1) : (i == n - 1 ? 0 : i + 1);
    return navigationOrder[next].Get();
  }
  return nullptr;
}

void TabKeyNavigator::Update() {
  if (!eventSystem) return;
  engine::GameObject* current = eventSystem->currentSelectedGameObject();
  ui::Selectable* currentSelectable = current ? current->GetComponent<ui::Selectable>() : nullptr;
  ui::Selectable* next = nullptr;
  // Runs without waiting for Tab: the end of the chain is looked up from whatever is selected,
  // then kept for as long as that reference holds.
  if (!lastSelectable && currentSelectable) {
    if (ui::Selectable* last = WalkDown(*currentSelectable)) lastSelectable = last;
  }
  const bool tab = Input::GetKeyDown(KeyCode::Tab);
  if (tab) {
    const bool backward = Input::GetKey(KeyCode::LeftShift);
    if (manual()) {
      next = NextInOrder(current, backward);
    } else if (currentSelectable) {
      next = backward ? currentSelectable->FindSelectableOnUp() : currentSelectable->FindSelectableOnDown();
      // Wrapping is tried only where the link in that direction is missing.
      if (!next && circularNavigation) next = backward ? lastSelectable.Get() : firstSelectable.Get();
    } else if (!current) {
      next = FirstSelected();
    }
  } else if (!current) {
    next = FirstSelected();
  }
  // With no first control known, the first candidate found takes that role.
  if (circularNavigation && !firstSelectable) firstSelectable = next;
  Select(next);
}

void TabKeyNavigator::Select(ui::Selectable* next) {
  // A request made while the event system is still changing its selection is dropped.
  if (!next || eventSystem->alreadySelecting()) return;
  // An input field also gets a click, as it would from a pointer, before it is selected.
  if (auto* field = next->GetComponent<ui::InputField>()) {
    ui::PointerEventData click(eventSystem.Get());
    field->OnPointerClick(click);
  }
  ui::BaseEventData data(eventSystem.Get());
  eventSystem->SetSelectedGameObject(&next->gameObject(), data);
}

}  // namespace ui_controls
