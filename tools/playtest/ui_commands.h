#pragma once
#include "playtest.h"

namespace playtest {

/// `click NAME`, `monkey S` and the `buttons` state key: the player's way through the UI.
void AddUiCommands(Player& player);

}  // namespace playtest
