#pragma once
// Walks the components above an object.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace ui_controls {

class ComponentTools {
 public:
  /// Calls `action` with every component of type T (a class or an interface) on the ancestors of `start`, from
  /// its parent up to the root, in component order on each object. `start`'s own object is left out. A component
  /// destroyed by an earlier call is passed over.
  template <class T, class F>
  static void ForEachInParents(const engine::Component& start, F&& action) {
    for (engine::Transform* t = start.transform().parent(); t; t = t->parent()) {
      std::vector<engine::Ref<engine::Component>> found;
      for (const auto& c : t->gameObject().components())
        if (engine::GameObject::Cast<T>(c.get())) found.emplace_back(c.get());
      for (const auto& ref : found)
        if (engine::Component* c = ref.Get()) action(*engine::GameObject::Cast<T>(c));
    }
  }
};

}  // namespace ui_controls
