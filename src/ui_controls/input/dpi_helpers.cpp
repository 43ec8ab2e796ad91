/*
 * Turns the screen's density into a drag threshold once at start, and prints that density on a
 * label every frame. The two behaviours share no state and work without each other.
 */
#include "ui_controls/input/dpi_helpers.h"

#include <fmt/format.h>

#include <cstdint>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/mathf.h"
#include "engine/graphics/screen.h"
#include "engine/ui/events/event_system.h"

namespace ui_controls {

namespace {
constexpr const char* kDpiPrefix = "Screen density: ";
}  // namespace

void DpiDragThreshold::Describe(engine::TypeInfo<DpiDragThreshold>& type) {
  type.Field("baseDragThreshold", &DpiDragThreshold::baseDragThreshold)
      .Field("referenceDpi", &DpiDragThreshold::referenceDpi);
}

int DpiDragThreshold::ScaledThreshold(int base, float dpi, int reference) {
  // Guards the division below; a threshold of 0 is the answer here, not an error.
  if (reference == 0) return 0;
  // Multiplying in 64 bits before dividing keeps the product from overflowing and the fraction
  // from being lost early: 6 at 326.7 dpi over 210 is 6 x 326 / 210 = 1956 / 210, which gives 9.
  const std::int64_t scaled =
      static_cast<std::int64_t>(base) * engine::Mathf::ToIntSafe(dpi) / static_cast<std::int64_t>(reference);
  constexpr std::int64_t kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  // Results beyond the range of int stop at its ends instead of wrapping.
  return static_cast<int>(scaled > kMax ? kMax : (scaled < kMin ? kMin : scaled));
}

void DpiDragThreshold::Start() {
  dragThreshold = ScaledThreshold(baseDragThreshold, engine::Screen::dpi(), referenceDpi);
  if (auto* events = GetComponent<engine::ui::EventSystem>()) events->pixelDragThreshold = dragThreshold;
}

void DpiReadout::Describe(engine::TypeInfo<DpiReadout>&) {}

void DpiReadout::Start() { label = GetComponent<engine::ui::Text>(); }

void DpiReadout::Update() {
  if (label) label->SetText(fmt::format("{}{}", kDpiPrefix, engine::Screen::dpi()));
}

}  // namespace ui_controls
