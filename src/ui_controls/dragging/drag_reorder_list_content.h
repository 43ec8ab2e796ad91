#pragma once
// Added to a drag-reorder list's content: gives every child an element to drag by, as children come and go.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/ui/rect_transform.h"

namespace ui_controls {

class DragReorderElement;
class DragReorderList;

class DragReorderListContent final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<DragReorderListContent>& type);

  void Attach(DragReorderList& list);
  /// Attaches every child to the list (adding elements where missing), then, a frame later, forgets the
  /// children that are gone.
  engine::Coroutine RefreshChildren();

  void OnEnable() override;
  void OnTransformChildrenChanged() override;

  std::vector<engine::Ref<engine::Transform>> knownChildren;
  std::vector<engine::Ref<DragReorderElement>> knownElements;  ///< Index for index with knownChildren.
  engine::Ref<DragReorderElement> lastElement;                 ///< The element being equipped.
  engine::Ref<DragReorderList> ownerList;
  engine::Ref<engine::ui::RectTransform> rect;
};

}  // namespace ui_controls
