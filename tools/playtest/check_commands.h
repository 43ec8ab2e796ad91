#pragma once
#include "playtest.h"

namespace playtest {

/// `expect-value`, `expect-pref` and `expect-mixer`: what a control, a stored setting and the mixer
/// show, so that a script can check the settings it changed.
void AddCheckCommands(Player& player);

}  // namespace playtest
