#pragma once
#include "playtest.h"

namespace playtest {

/// `state` keys and `until` conditions that need only the engine: the scene and the frame.
void AddEngineState(Player& player);

}  // namespace playtest
