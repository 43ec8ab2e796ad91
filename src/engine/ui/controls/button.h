#pragma once
#include "engine/core/event.h"
#include "engine/ui/controls/selectable.h"

namespace engine::ui {

/// Raises onClick when clicked (left button or a finger) or submitted, while interactable.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  static void Describe(TypeInfo<Button>& type);

  Event<> onClick;

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;
  /// Raises onClick as a click would.
  virtual void Press();

 private:
  Coroutine FinishSubmit();
};

}  // namespace engine::ui
