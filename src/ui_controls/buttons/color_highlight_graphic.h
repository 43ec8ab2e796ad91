#pragma once
// Colours one graphic by the pointer's state: normal, highlighted while over it, pressed while down, and a
// disabled colour while not interactable. With click-to-hold, a click keeps the pressed colour until the next.
#include "engine/core/behaviour.h"
#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/graphic.h"

namespace ui_controls {

class ColorHighlightGraphic : public engine::Behaviour,
                              public engine::ui::IPointerEnterHandler,
                              public engine::ui::IPointerExitHandler,
                              public engine::ui::IPointerDownHandler,
                              public engine::ui::IPointerUpHandler {
 public:
  using InteractableChangedEvent = engine::Event<bool>;

  static void Describe(engine::TypeInfo<ColorHighlightGraphic>& type);

  bool Interactable() const { return interactable_; }
  /// Stores the value, shows its colour and raises InteractableChanged.
  void SetInteractable(bool value);
  /// Gives `graphic` the colour of the state: disabled, else highlighted, else normal.
  void ApplyStateColor(engine::ui::Graphic* graphic) const;

  void Awake() override;
  void OnPointerEnter(engine::ui::PointerEventData& eventData) override;
  void OnPointerExit(engine::ui::PointerEventData& eventData) override;
  void OnPointerDown(engine::ui::PointerEventData& eventData) override;
  void OnPointerUp(engine::ui::PointerEventData& eventData) override;

  bool ClickToHold = false;
  engine::Color NormalColor{0.5f, 0.5f, 0.5f, 1};
  engine::Color HighlightedColor = engine::Color::yellow();
  engine::Color PressedColor = engine::Color::green();
  engine::Color DisabledColor{0.5f, 0.5f, 0.5f, 1};
  InteractableChangedEvent InteractableChanged;

 private:
  void Paint(engine::Color color) const;

  engine::Ref<engine::ui::Graphic> targetGraphic;
  bool highlighted = false;
  bool held = false;
  bool interactable_ = true;
};

}  // namespace ui_controls
