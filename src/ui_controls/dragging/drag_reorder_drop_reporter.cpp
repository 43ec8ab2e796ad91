/*
 * Shows the latest drop as text. Start subscribes to the lists found at that moment, so lists
 * created later are not reported. Each itemDropped event then replaces the whole text.
 */
#include "ui_controls/dragging/drag_reorder_drop_reporter.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "ui_controls/dragging/drag_reorder_list.h"

namespace ui_controls {

namespace {
std::string NameOf(const engine::Object* o) { return o ? o->name() : std::string("nothing"); }
}  // namespace

void DragReorderDropReporter::Describe(engine::TypeInfo<DragReorderDropReporter>& type) {
  type.Field("reportText", &DragReorderDropReporter::reportText);
}

// Needs the lists to exist already; it subscribes once and does not look again.
void DragReorderDropReporter::Start() {
  for (DragReorderList* list : engine::FindObjectsOfType<DragReorderList>())
    list->itemDropped.AddListener({this, &DragReorderDropReporter::ReportDrop});
}

// The event comes before the item is placed, so a drop that another listener vetoes can still be
// reported.
void DragReorderDropReporter::ReportDrop(DragReorderEventData r) {
  if (!reportText) return;
  std::string text;
  text += "Dropped: " + NameOf(r.item.Get()) + "\n";
  text += std::string("Copy: ") + (r.isCopy ? "yes" : "no") + "\n";
  if (r.isCopy) text += "Copied from: " + NameOf(r.originalItem.Get()) + "\n";
  text += fmt::format("From {} at {}", NameOf(r.sourceList.Get()), r.sourceIndex);
  // A drop outside any list has no target, and its index of 0 would mean nothing, so this part is
  // left out.
  if (r.targetList) text += fmt::format(", to {} at {}", NameOf(r.targetList.Get()), r.targetIndex);
  reportText->SetText(text);
}

}  // namespace ui_controls
