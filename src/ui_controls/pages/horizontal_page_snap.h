#pragma once
#include "ui_controls/pages/page_snap_base.h"

namespace ui_controls {

/// A pager whose pages stand side by side. Its glide runs on unscaled time, so it moves while the game is paused.
class HorizontalPageSnap final : public PageSnapBase, public engine::ui::IEndDragHandler {
 public:
  void OnEndDrag(engine::ui::PointerEventData&) override { EndDrag(); }

 protected:
  void SetupAxis() override;
  float PanelLength() const override { return panelRect.width; }
  engine::Vector2 PagePosition(int index) const override;
  engine::Vector2 ContainerOffsetMax(engine::Vector2 last) const override { return {last.x, 0}; }
  float GlideDeltaTime() const override;
  bool IsSwipe(float distance) const override;
};

}  // namespace ui_controls
