#pragma once
#include "engine/ui/i_canvas_raycast_filter.h"
#include "engine/ui/ui_behaviour.h"

namespace engine::ui {

/// Fades, disables and lets rays through everything below it at once. Groups nest: alphas multiply, and any
/// group that is not interactable or lets rays through decides for everything below, unless a group below
/// ignores the groups above it.
class CanvasGroup final : public UIBehaviour, public ICanvasRaycastFilter {
 public:
  static void Describe(TypeInfo<CanvasGroup>& type);

  float alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  bool interactable() const { return interactable_; }
  void SetInteractable(bool value);
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool value);
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool value);

  bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) override;

  /// Whether the groups above `object` (and on it) leave it interactable.
  static bool AllowsInteraction(const GameObject& object);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;

 private:
  void Changed();

  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine::ui
