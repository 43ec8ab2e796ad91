#pragma once
// A marker for scene fields that editing tools show specially.

namespace ui_controls {

/// Carries no data and drives nothing while the program runs: a class may declare one beside a field for tools that
/// read its description.
struct InspectorMarkerAttribute {};

}  // namespace ui_controls
