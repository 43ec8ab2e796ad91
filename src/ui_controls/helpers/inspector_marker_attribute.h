#pragma once
// A marker for scene fields that editing tools show specially; it carries no data and does nothing at run time.

namespace ui_controls {

/// Put beside a field's declaration as `[[maybe_unused]] static constexpr InspectorMarkerAttribute kFieldMarker{};`
/// for tools that read the headers.
struct InspectorMarkerAttribute {};

}  // namespace ui_controls
