#pragma once
#include "playtest.h"

namespace playtest {

/// `press`, `move` and `release`: a finger held down across other lines, so that a script can check what a
/// control does while it is held; `tilt` sets the device's acceleration; `expect-at` checks where an object stands,
/// `expect-absent` that it is not there, and `expect-data-file` what a file in the player's data folder holds.
void AddFingerCommands(Player& player);

}  // namespace playtest
