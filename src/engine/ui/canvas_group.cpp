/*
 * Applies changes to a group's settings and answers questions about them. Setters return early
 * when the value stays the same; otherwise they mark the canvas's draw list dirty, and all but the
 * alpha setter also notify the behaviours below. Interaction is not cached here: it is worked out
 * by walking up the parents on each query.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"

namespace engine::ui {

namespace {
// Depth first, the object's own components before its children, and on through nested groups. Both
// loops index and reread the size at each step, because a handler may change the lists while they
// are walked.
void SendGroupChanged(GameObject& object) {
  const auto& components = object.components();
  for (size_t i = 0; i < components.size(); ++i) {
    auto* b = dynamic_cast<Behaviour*>(components[i].get());
    if (b && b->isActiveAndEnabled()) World::Guard(*b, [b] { b->OnCanvasGroupChanged(); });
  }
  for (size_t i = 0; i < object.children().size(); ++i) SendGroupChanged(*object.children()[i]);
}
}  // namespace

void CanvasGroup::Describe(TypeInfo<CanvasGroup>& type) {
  type.Property("alpha", &CanvasGroup::alpha, &CanvasGroup::SetAlpha)
      .Property("interactable", &CanvasGroup::interactable, &CanvasGroup::SetInteractable)
      .Property("blocksRaycasts", &CanvasGroup::blocksRaycasts, &CanvasGroup::SetBlocksRaycasts)
      .Property("ignoreParentGroups", &CanvasGroup::ignoreParentGroups, &CanvasGroup::SetIgnoreParentGroups);
}

void CanvasGroup::SetAlpha(float alpha) {
  // NaN and infinities become 1, so a bad value shows the group instead of hiding it; 2.5 clamps
  // to 1.
  alpha = Mathf::IsFinite(alpha) ? Mathf::Clamp01(alpha) : 1.0f;
  if (alpha == alpha_) return;
  alpha_ = alpha;
  if (isActiveAndEnabled()) Canvas::MarkBatchDirtyFor(gameObject());
}

void CanvasGroup::SetInteractable(bool value) {
  if (value == interactable_) return;
  interactable_ = value;
  Changed();
}

void CanvasGroup::SetBlocksRaycasts(bool value) {
  if (value == blocksRaycasts_) return;
  blocksRaycasts_ = value;
  Changed();
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
  if (value == ignoreParentGroups_) return;
  ignoreParentGroups_ = value;
  Changed();
}

void CanvasGroup::Changed() {
  // A disabled group has no effect, so its new value is only stored; OnEnable announces it later.
  if (!isActiveAndEnabled()) return;
  Canvas::MarkBatchDirtyFor(gameObject());
  SendGroupChanged(gameObject());
}

void CanvasGroup::OnEnable() {
  Canvas::MarkBatchDirtyFor(gameObject());
  SendGroupChanged(gameObject());
}

void CanvasGroup::OnDisable() {
  Canvas::MarkBatchDirtyFor(gameObject());
  SendGroupChanged(gameObject());
}

void CanvasGroup::OnTransformParentChanged() { Changed(); }

bool CanvasGroup::IsRaycastLocationValid(Vector2, const Camera*) { return blocksRaycasts_; }

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent()) {
    for (const auto& c : o->components()) {
      auto* group = GameObject::Cast<CanvasGroup>(c.get());
      if (!group || !group->isActiveAndEnabled()) continue;
      if (!group->interactable_) return false;
      // Checked after interactable_, so a group that ignores its parents can still refuse by
      // itself. Returning here keeps groups higher up from being asked.
      if (group->ignoreParentGroups_) return true;
    }
  }
  return true;
}

}  // namespace engine::ui
