#pragma once
// A scroll rect that follows only the pointer that began the drag: while one drag runs, another finger's begin,
// moves and end are ignored; after it, any pointer may begin the next.
#include "engine/ui/controls/scroll_rect.h"

namespace ui_controls {

class SinglePointerScrollRect : public engine::ui::ScrollRect {
 public:
  /// The pointer id that means no drag is in progress.
  static constexpr int kNoPointer = -100;

  static void Describe(engine::TypeInfo<SinglePointerScrollRect>& type) { type.Base<engine::ui::ScrollRect>(); }

  void OnBeginDrag(engine::ui::PointerEventData& eventData) override;
  void OnDrag(engine::ui::PointerEventData& eventData) override;
  void OnEndDrag(engine::ui::PointerEventData& eventData) override;
  int ActivePointerId() const { return activePointerId; }

 protected:
  /// A drag cut short by disabling leaves no pointer behind.
  void OnDisable() override;

 private:
  int activePointerId = kNoPointer;
};

}  // namespace ui_controls
