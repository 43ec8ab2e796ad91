#pragma once
#include "playtest.h"

namespace playtest {

/// `alive mark` / `alive check` and the `alive` state key: the engine objects and the unreleased
/// keyed loads that exist now, for scripts that look for leaks.
void AddLifetimeCommands(Player& player);

}  // namespace playtest
