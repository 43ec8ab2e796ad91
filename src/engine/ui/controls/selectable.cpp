/*
 * Turns pointer, focus and interactability changes into one visual state, and moves focus between
 * controls. Event handlers update flags, currentSelectionState ranks them into a single state, and
 * DoStateTransition shows it as a tint, a sprite or an animator trigger. Enabled controls sit in
 * one shared list, which FindSelectable searches when a move event arrives. Focus is requested
 * from the EventSystem; OnSelect and OnDeselect then record it in hasSelection_.
 */
#include "engine/ui/controls/selectable.h"

#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {
// Holds plain pointers and owns nothing. OnEnable adds and OnDisable removes, so an entry stands
// for a control that is enabled now.
std::vector<Selectable*>& All() {
  static std::vector<Selectable*> all;
  return all;
}

/// The point where a ray from the centre of `rect` in direction `dir` leaves it (local space).
Vector3 PointOnRectEdge(const RectTransform* rect, Vector2 dir) {
  // Without a rectangle the transform's own origin is the starting point.
  if (!rect) return {};
  // Scales the larger component to 1 so the point lands on an edge: (0.6, 0.8) becomes (0.75, 1),
  // which in a 100 by 40 rectangle is 37.5 right of and 20 above the centre. A zero direction
  // skips the division and gives the centre.
  if (dir.sqrMagnitude() > 0) dir = dir / Mathf::Max(Mathf::Abs(dir.x), Mathf::Abs(dir.y));
  const Rect r = rect->rect();
  return r.center() + Vector2::Scale(r.size(), dir * 0.5f);
}
}  // namespace

// interactable is bound through its setter, which also gives up focus and updates the look; the
// other values are bound as plain fields.
void Selectable::Describe(TypeInfo<Selectable>& type) {
  type.Field("navigation", &Selectable::navigation_)
      .Field("transition", &Selectable::transition_)
      .Field("colors", &Selectable::colors_)
      .Field("spriteState", &Selectable::spriteState_)
      .Field("animationTriggers", &Selectable::animationTriggers_)
      .Field("targetGraphic", &Selectable::targetGraphic_)
      .Property("interactable", &Selectable::interactable, &Selectable::SetInteractable)
      .Method("Select", &Selectable::Select);
}

const std::vector<Selectable*>& Selectable::allSelectablesArray() { return All(); }

Graphic* Selectable::targetGraphic() const { return targetGraphic_.Get(); }

void Selectable::SetTargetGraphic(Graphic* graphic) {
  if (graphic == targetGraphic_.Get()) return;
  targetGraphic_ = graphic;
  EvaluateAndTransitionToSelectionState();
}

Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic()); }

void Selectable::SetTransition(Transition transition) {
  if (transition == transition_) return;
  transition_ = transition;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::SetColors(const ColorBlock& colors) {
  if (colors == colors_) return;
  colors_ = colors;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::SetSpriteState(const SpriteState& state) {
  spriteState_ = state;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::SetInteractable(bool value) {
  if (value == interactable_) return;
  interactable_ = value;
  // A control that can't be used must not keep the focus. interactable_ is already false here, so
  // a transition run during the deselection resolves to Disabled.
  if (!interactable_) {
    EventSystem* system = EventSystem::current();
    if (system && system->currentSelectedGameObject() == &gameObject()) system->SetSelectedGameObject(nullptr);
  }
  EvaluateAndTransitionToSelectionState();
}

// Needs both the control's own switch and the cached answer of the canvas groups, which OnEnable
// and OnCanvasGroupChanged refresh.
bool Selectable::IsInteractable() const { return interactable_ && groupsAllowInteraction_; }

void Selectable::Awake() {
  // A graphic that was assigned wins over the one on this object.
  if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

// The group answer and the focus are read again before the state is worked out: groups may have
// changed while the control was disabled, and OnDisable cleared hasSelection_. The state is
// applied without a fade.
void Selectable::OnEnable() {
  All().push_back(this);
  groupsAllowInteraction_ = CanvasGroup::AllowsInteraction(gameObject());
  EventSystem* system = EventSystem::current();
  hasSelection_ = system && system->currentSelectedGameObject() == &gameObject();
  DoStateTransition(currentSelectionState(), true);
}

// An override must call this, as Scrollbar does, or the shared list keeps a pointer to a control
// that may be gone.
void Selectable::OnDisable() {
  std::erase(All(), this);
  InstantClearState();
}

void Selectable::OnCanvasGroupChanged() {
  const bool allowed = CanvasGroup::AllowsInteraction(gameObject());
  if (allowed == groupsAllowInteraction_) return;
  groupsAllowInteraction_ = allowed;
  EvaluateAndTransitionToSelectionState();
}

// A new parent can put the control under different canvas groups.
void Selectable::OnTransformParentChanged() { OnCanvasGroupChanged(); }

void Selectable::OnDidApplyAnimationProperties() { OnCanvasGroupChanged(); }

// The order of the tests is the ranking. A focused control under the pointer shows Selected, not
// Highlighted, and a held press stays Pressed after the pointer slides off, since isPointerInside_
// is tested last.
Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (isPointerDown_) return SelectionState::Pressed;
  if (hasSelection_) return SelectionState::Selected;
  if (isPointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::EvaluateAndTransitionToSelectionState() {
  // The flags still change while inactive; only the display is skipped, and OnEnable applies the
  // current state later.
  if (!IsActive()) return;
  DoStateTransition(currentSelectionState(), false);
}

// Resets the graphic directly, because DoStateTransition does nothing once the object is inactive
// in the hierarchy, which it can be during OnDisable. White and a null override undo the tint and
// the sprite; an animator gets no trigger.
void Selectable::InstantClearState() {
  isPointerInside_ = false;
  isPointerDown_ = false;
  hasSelection_ = false;
  switch (transition_) {
    case Transition::ColorTint:
      StartColorTween(Color::white(), true);
      break;
    case Transition::SpriteSwap:
      DoSpriteSwap(nullptr);
      break;
    case Transition::Animation:
    case Transition::None:
      break;
  }
}

// Picks the tint, sprite and trigger for the state, then uses the one that transition_ calls for.
// Normal leaves the sprite null, which takes the override off the image. Only the tint makes use
// of `instant`.
void Selectable::DoStateTransition(SelectionState state, bool instant) {
  if (!gameObject().activeInHierarchy()) return;
  Color tint;
  Sprite* sprite = nullptr;
  const std::string* trigger = &animationTriggers_.normalTrigger;
  switch (state) {
    case SelectionState::Normal:
      tint = colors_.normalColor;
      break;
    case SelectionState::Highlighted:
      tint = colors_.highlightedColor;
      sprite = spriteState_.highlightedSprite.Get();
      trigger = &animationTriggers_.highlightedTrigger;
      break;
    case SelectionState::Pressed:
      tint = colors_.pressedColor;
      sprite = spriteState_.pressedSprite.Get();
      trigger = &animationTriggers_.pressedTrigger;
      break;
    case SelectionState::Selected:
      tint = colors_.selectedColor;
      sprite = spriteState_.selectedSprite.Get();
      trigger = &animationTriggers_.selectedTrigger;
      break;
    case SelectionState::Disabled:
      tint = colors_.disabledColor;
      sprite = spriteState_.disabledSprite.Get();
      trigger = &animationTriggers_.disabledTrigger;
      break;
  }
  switch (transition_) {
    case Transition::ColorTint:
      StartColorTween(tint * colors_.colorMultiplier, instant);
      break;
    case Transition::SpriteSwap:
      DoSpriteSwap(sprite);
      break;
    case Transition::Animation:
      TriggerAnimation(*trigger);
      break;
    case Transition::None:
      break;
  }
}

void Selectable::TriggerAnimation(const std::string& trigger) {
  // Played by an animator on the object, when it has one with a controller.
  Animator* animator = GetComponent<Animator>();
  if (!animator || !animator->isActiveAndEnabled() || !animator->controller() || trigger.empty()) return;
  // All five are reset first, so a trigger still pending from an earlier state can't fire after
  // the new one.
  for (const std::string* t :
       {&animationTriggers_.normalTrigger, &animationTriggers_.highlightedTrigger, &animationTriggers_.pressedTrigger,
        &animationTriggers_.selectedTrigger, &animationTriggers_.disabledTrigger})
    animator->ResetTrigger(*t);
  animator->SetTrigger(trigger);
}

void Selectable::StartColorTween(Color target, bool instant) {
  if (Graphic* g = targetGraphic()) g->CrossFadeColor(target, instant ? 0 : colors_.fadeDuration, true, true);
}

void Selectable::DoSpriteSwap(Sprite* sprite) {
  // Has an effect only when the target graphic is an Image.
  if (Image* img = image()) img->SetOverrideSprite(sprite);
}

// Takes a world-space direction and returns the best control ahead, else the farthest one behind
// when wrapping is on, else null.
Selectable* Selectable::FindSelectable(Vector3 direction) {
  direction = direction.normalized();
  // The edge point is worked out in local space, so the direction is first turned back by the
  // control's rotation.
  const Vector3 localDir = Quaternion::Inverse(transform().rotation()) * direction;
  const Vector3 from = transform().TransformPoint(PointOnRectEdge(rectTransformOrNull(), localDir));
  Selectable* best = nullptr;
  float bestScore = 0;
  Selectable* farthest = nullptr;
  float farthestScore = 0;
  for (Selectable* s : All()) {
    // Mode None also keeps a control from being found by others, not just from searching itself.
    if (s == this || !s->IsInteractable() || s->navigation_.mode == Navigation::Mode::None) continue;
    auto* rt = s->rectTransformOrNull();
    const Vector3 centre = rt ? rt->TransformPoint(rt->rect().center()) : s->transform().position();
    const Vector3 toward = centre - from;
    const float along = Vector3::Dot(direction, toward);
    if (along > 0) {
      // Nearer and closer to the line score higher.
      const float score = along / toward.sqrMagnitude();
      // The score is the cosine of the angle divided by the distance. Moving along (1, 0), a
      // centre at (2, 0) scores 2 / 4 = 0.5 and one at (2, 2) scores 2 / 8 = 0.25. On a tie the
      // control listed first stays.
      if (score > bestScore) {
        bestScore = score;
        best = s;
      }
    } else if (navigation_.wrapAround && -along > farthestScore) {
      // Distance behind the starting edge, so moving right from the end of a row can wrap to its
      // leftmost control.
      farthestScore = -along;
      farthest = s;
    }
  }
  return best ? best : farthest;
}

// Explicit mode returns the assigned target even when it is null and never falls back to a search.
// Otherwise the mode is tested as bits, and the direction follows the control's own rotation, not
// the screen.
Selectable* Selectable::FindSelectableOnLeft() {
  if (navigation_.mode == Navigation::Mode::Explicit) return navigation_.selectOnLeft.Get();
  if (static_cast<int>(navigation_.mode) & static_cast<int>(Navigation::Mode::Horizontal))
    return FindSelectable(transform().rotation() * Vector3::left());
  return nullptr;
}

Selectable* Selectable::FindSelectableOnRight() {
  if (navigation_.mode == Navigation::Mode::Explicit) return navigation_.selectOnRight.Get();
  if (static_cast<int>(navigation_.mode) & static_cast<int>(Navigation::Mode::Horizontal))
    return FindSelectable(transform().rotation() * Vector3::right());
  return nullptr;
}

// Works as for left and right, but on the Vertical bit.
Selectable* Selectable::FindSelectableOnUp() {
  if (navigation_.mode == Navigation::Mode::Explicit) return navigation_.selectOnUp.Get();
  if (static_cast<int>(navigation_.mode) & static_cast<int>(Navigation::Mode::Vertical))
    return FindSelectable(transform().rotation() * Vector3::up());
  return nullptr;
}

Selectable* Selectable::FindSelectableOnDown() {
  if (navigation_.mode == Navigation::Mode::Explicit) return navigation_.selectOnDown.Get();
  if (static_cast<int>(navigation_.mode) & static_cast<int>(Navigation::Mode::Vertical))
    return FindSelectable(transform().rotation() * Vector3::down());
  return nullptr;
}

void Selectable::Navigate(AxisEventData& eventData, Selectable* target) {
  // An explicit target may be inactive; the focus then stays where it is.
  if (target && target->IsActive()) eventData.SetSelectedObject(&target->gameObject());
}

void Selectable::OnMove(AxisEventData& eventData) {
  switch (eventData.moveDir) {
    case MoveDirection::Right:
      Navigate(eventData, FindSelectableOnRight());
      break;
    case MoveDirection::Up:
      Navigate(eventData, FindSelectableOnUp());
      break;
    case MoveDirection::Left:
      Navigate(eventData, FindSelectableOnLeft());
      break;
    case MoveDirection::Down:
      Navigate(eventData, FindSelectableOnDown());
      break;
    case MoveDirection::None:
      break;
  }
}

void Selectable::Select() {
  EventSystem* system = EventSystem::current();
  // A call made while the event system is changing the selection is dropped, not queued.
  if (!system || system->alreadySelecting()) return;
  system->SetSelectedGameObject(&gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  EventSystem* system = eventData.eventSystem();
  if (IsInteractable() && navigation_.mode != Navigation::Mode::None && system)
    system->SetSelectedGameObject(&gameObject(), eventData);
  // Set even when the control isn't interactable; Disabled outranks it, so the press shows only if
  // interaction is allowed again before release.
  isPointerDown_ = true;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  // If the press gave the control focus, it now shows Selected, even with the pointer still over
  // it.
  isPointerDown_ = false;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  isPointerInside_ = true;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
  isPointerInside_ = false;
  EvaluateAndTransitionToSelectionState();
}

// Only records the focus and updates the look. It asks the event system for nothing, so it starts
// no further selection change.
void Selectable::OnSelect(BaseEventData&) {
  hasSelection_ = true;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(BaseEventData&) {
  hasSelection_ = false;
  EvaluateAndTransitionToSelectionState();
}

}  // namespace engine::ui
