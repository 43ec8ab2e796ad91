#pragma once
#include "ui_controls/pages/page_snap_base.h"

namespace ui_controls {

/// A pager whose pages are stacked from the bottom up. Its glide runs on scaled time.
class VerticalPageSnap final : public PageSnapBase, public engine::ui::IEndDragHandler {
 public:
  void OnEndDrag(engine::ui::PointerEventData&) override { EndDrag(); }

 protected:
  void SetupAxis() override;
  /// The view's own height, read afresh.
  float PanelLength() const override;
  engine::Vector2 PagePosition(int index) const override;
  engine::Vector2 ContainerOffsetMax(engine::Vector2 last) const override { return {0, last.y}; }
  float GlideDeltaTime() const override;
  bool IsSwipe(float distance) const override;
};

}  // namespace ui_controls
