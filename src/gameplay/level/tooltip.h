#pragma once
// A tooltip: one view in the scene, shown at a point with a text by any number of triggers. The view
// hides itself when it wakes and keeps its last text and place while hidden.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/type_info.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/text.h"

namespace gameplay {

class TooltipView final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<TooltipView>& type) {
    type.Field("label", &TooltipView::label).Field("offset", &TooltipView::offset);
  }
  /// The live view: the last one that woke, else the first found in the scene.
  static TooltipView* Instance();

  void Awake() override;
  void Show(const std::string& text, engine::Vector3 position);
  void Hide();
  bool IsShown() const;

  engine::Ref<engine::ui::Text> label;  ///< Scene; else the first text on the object or below it.
  engine::Vector3 offset;               ///< Scene: added to every point it is shown at.

 private:
  static inline engine::Ref<TooltipView> instance_;
};

class TooltipTrigger final : public engine::Behaviour,
                             public engine::ui::IPointerEnterHandler,
                             public engine::ui::IPointerExitHandler,
                             public engine::ui::ISelectHandler,
                             public engine::ui::IDeselectHandler {
 public:
  static void Describe(engine::TypeInfo<TooltipTrigger>& type) {
    type.Field("text", &TooltipTrigger::text)
        .Field("useEventPosition", &TooltipTrigger::useEventPosition)
        .Field("offset", &TooltipTrigger::offset);
  }

  /// At the trigger plus its offset, or at the pointer's screen point when `useEventPosition`.
  void OnPointerEnter(engine::ui::PointerEventData& eventData) override;
  void OnPointerExit(engine::ui::PointerEventData& eventData) override;
  /// At the trigger itself, without the offset.
  void OnSelect(engine::ui::BaseEventData& eventData) override;
  void OnDeselect(engine::ui::BaseEventData& eventData) override;
  void ShowAt(engine::Vector3 point);
  void HideTooltip();

  std::string text;               ///< Scene.
  bool useEventPosition = false;  ///< Scene.
  engine::Vector3 offset;         ///< Scene.
};

}  // namespace gameplay
