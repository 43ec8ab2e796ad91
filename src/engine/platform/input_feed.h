#pragma once
#include "engine/platform/platform_event.h"

namespace engine {

/// Hands one window-system event to the input backend. Returns false for events that are not
/// input (quit, resize, minimise...), which the frame loop handles itself.
bool FeedInput(const PlatformEvent& event);

}  // namespace engine
