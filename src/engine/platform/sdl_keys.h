#pragma once
// Internal to the platform: the window system's key symbols as the engine's key codes.
#include <cstdint>

#include "engine/input/key_code.h"

namespace engine {

/// `symbol` is the window system's key symbol (a layout-dependent key, not a scan code).
KeyCode KeyCodeFromSystemKey(int32_t symbol);

}  // namespace engine
