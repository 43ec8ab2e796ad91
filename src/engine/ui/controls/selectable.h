#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/controls/animation_triggers.h"
#include "engine/ui/controls/color_block.h"
#include "engine/ui/controls/navigation.h"
#include "engine/ui/controls/sprite_state.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/ui_behaviour.h"

namespace engine::ui {

class Graphic;
class Image;

/// The base of the controls: something that can be selected, pressed and navigated to, and that shows its
/// state (normal, highlighted, pressed, selected, disabled) by a transition on its target graphic.
class Selectable : public UIBehaviour,
                   public IMoveHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  enum class Transition { None, ColorTint, SpriteSwap, Animation };
  enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

  static void Describe(TypeInfo<Selectable>& type);

  /// The enabled selectables, in the order they were enabled.
  static const std::vector<Selectable*>& allSelectablesArray();
  static int allSelectableCount() { return static_cast<int>(allSelectablesArray().size()); }

  const Navigation& navigation() const { return navigation_; }
  void SetNavigation(const Navigation& navigation) { navigation_ = navigation; }
  Transition transition() const { return transition_; }
  void SetTransition(Transition transition);
  const ColorBlock& colors() const { return colors_; }
  void SetColors(const ColorBlock& colors);
  const SpriteState& spriteState() const { return spriteState_; }
  void SetSpriteState(const SpriteState& state);
  /// Kept for objects that animate their states; the triggers fire only where an animator exists.
  const AnimationTriggers& animationTriggers() const { return animationTriggers_; }
  void SetAnimationTriggers(const AnimationTriggers& triggers) { animationTriggers_ = triggers; }
  Graphic* targetGraphic() const;
  void SetTargetGraphic(Graphic* graphic);
  /// The target graphic, when it is an image.
  Image* image() const;
  bool interactable() const { return interactable_; }
  void SetInteractable(bool value);

  /// Interactable, and allowed by the canvas groups above.
  virtual bool IsInteractable() const;
  /// The best selectable in a direction (world space): nearest to the line from this one's edge.
  virtual Selectable* FindSelectable(Vector3 direction);
  virtual Selectable* FindSelectableOnLeft();
  virtual Selectable* FindSelectableOnRight();
  virtual Selectable* FindSelectableOnUp();
  virtual Selectable* FindSelectableOnDown();
  /// Makes this the event system's selection.
  virtual void Select();

  void OnMove(AxisEventData& eventData) override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnCanvasGroupChanged() override;
  void OnTransformParentChanged() override;
  void OnDidApplyAnimationProperties() override;

  SelectionState currentSelectionState() const;
  bool IsHighlighted() const { return isPointerInside_; }
  bool IsPressed() const { return IsActive() && isPointerDown_; }
  /// Shows `state`, at once or by the transition's fade.
  /// Sets the state's trigger on an animator of this object (the animation transition).
  void TriggerAnimation(const std::string& trigger);
  virtual void DoStateTransition(SelectionState state, bool instant);
  /// Forgets pointer and selection state and shows the normal look at once.
  virtual void InstantClearState();
  void EvaluateAndTransitionToSelectionState();

  Navigation navigation_;
  Transition transition_ = Transition::ColorTint;
  ColorBlock colors_;
  SpriteState spriteState_;
  AnimationTriggers animationTriggers_;
  Ref<Graphic> targetGraphic_;
  bool interactable_ = true;

 private:
  void StartColorTween(Color target, bool instant);
  void DoSpriteSwap(Sprite* sprite);
  void Navigate(AxisEventData& eventData, Selectable* target);

  bool isPointerInside_ = false;
  bool isPointerDown_ = false;
  bool hasSelection_ = false;
  bool groupsAllowInteraction_ = true;
};

}  // namespace engine::ui
