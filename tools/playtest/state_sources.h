#pragma once
#include "playtest.h"

namespace playtest {

/// `state` keys and `until` conditions of the program as a whole: the scene, the loading cover and the frame.
void AddEngineState(Player& player);

}  // namespace playtest
