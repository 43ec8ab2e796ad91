#pragma once
// Writes a short report of every drop from the scene's drag-reorder lists on a label.
#include "engine/core/behaviour.h"
#include "engine/ui/text.h"
#include "ui_controls/dragging/drag_reorder_event_data.h"

namespace ui_controls {

class DragReorderDropReporter final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<DragReorderDropReporter>& type);

  void Start() override;
  void ReportDrop(DragReorderEventData record);

  engine::Ref<engine::ui::Text> reportText;
};

}  // namespace ui_controls
