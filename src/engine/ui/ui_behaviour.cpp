/*
 * Finds a UI component's rect transform and passes canvas changes down an object tree, each
 * object's own components before its children. Disabled components are skipped, but their children
 * are still visited.
 */
#include "engine/ui/ui_behaviour.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

RectTransform* UIBehaviour::rectTransformOrNull() const { return dynamic_cast<RectTransform*>(&transform()); }

void UIBehaviour::SendCanvasHierarchyChanged(GameObject& object) {
  const auto& components = object.components();
  // Indexing and rereading the size keep the loop valid if a handler adds components.
  for (size_t i = 0; i < components.size(); ++i) {
    auto* b = dynamic_cast<UIBehaviour*>(components[i].get());
    if (b && b->isActiveAndEnabled()) World::Guard(*b, [b] { b->OnCanvasHierarchyChanged(); });
  }
  for (size_t i = 0; i < object.children().size(); ++i) SendCanvasHierarchyChanged(*object.children()[i]);
}

}  // namespace engine::ui
