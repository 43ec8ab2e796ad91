#pragma once
// One segment of a SegmentedButtonBar: turns clicks and submits into a selection, and puts the selected look back
// after the segment's own selectable has shown its state for a pointer or selection event.
#include "engine/core/color.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/ui_behaviour.h"

namespace ui_controls {

class SegmentedButtonBar;

class SegmentButton : public engine::ui::UIBehaviour,
                      public engine::ui::IPointerClickHandler,
                      public engine::ui::IPointerEnterHandler,
                      public engine::ui::IPointerExitHandler,
                      public engine::ui::IPointerDownHandler,
                      public engine::ui::IPointerUpHandler,
                      public engine::ui::ISelectHandler,
                      public engine::ui::IDeselectHandler,
                      public engine::ui::ISubmitHandler {
 public:
  static void Describe(engine::TypeInfo<SegmentButton>& type);

  SegmentedButtonBar* Bar() const;
  engine::ui::Selectable* Selectable() const;
  bool IsFirst() const { return Index == 0; }
  bool IsLast() const;
  bool IsSelected() const;
  void SetIsSelected(bool value) { SelectSegment(value); }
  /// Selects this segment (when active and interactable), or gives up the selection.
  void SelectSegment(bool value);
  /// Clears the bar's selection, shows the unselected look and raises the bar's event with -1.
  void Deselect();
  /// Shows the selected look at once, when this segment is the selected one.
  void RefreshSelectedVisual();
  void ApplyTransition() { DoStateTransition(false); }
  /// Shows the selected or unselected look by the transition of the segment's selectable.
  void DoStateTransition(bool instant);
  /// Remembers the label's colour for the unselected look.
  void StoreTextColor();

  void OnPointerClick(engine::ui::PointerEventData& eventData) override;
  void OnSubmit(engine::ui::BaseEventData& eventData) override;
  void OnPointerEnter(engine::ui::PointerEventData&) override { RefreshSelectedVisual(); }
  void OnPointerExit(engine::ui::PointerEventData&) override { RefreshSelectedVisual(); }
  void OnPointerDown(engine::ui::PointerEventData&) override { RefreshSelectedVisual(); }
  void OnPointerUp(engine::ui::PointerEventData&) override { RefreshSelectedVisual(); }
  void OnSelect(engine::ui::BaseEventData&) override { RefreshSelectedVisual(); }
  void OnDeselect(engine::ui::BaseEventData&) override { RefreshSelectedVisual(); }

  /// The segment's place in the bar, written by the bar.
  int Index = 0;
  engine::Color storedTextColor{0, 0, 0, 0};

 private:
  void TintTo(engine::Color graphic, engine::Color label, bool instant);
  void SetTrigger(const std::string& trigger);
};

}  // namespace ui_controls
