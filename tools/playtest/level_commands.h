#pragma once
#include "playtest.h"

namespace playtest {

/// `swipe`, `walk`, `until rest|complete|failed` and the level's state keys.
void AddLevelCommands(Player& player);

/// The points of `walk`: a finger at the field's centre that drags slowly along `direction`, then rests
/// until `seconds` have passed, one point a frame.
std::vector<engine::Vector2> WalkPoints(Player& player, engine::Vector2 direction, double seconds);
/// What `until rest` waits for: the level awaits input with nothing falling and nothing carried (the player and the
/// blocks have kept still for a physics step), or has been won or lost.
bool LevelAtRest();

/// Waits for the title, then enters level W-L whatever the progress, past its intro text, and
/// waits until it can be played. False with `error` set when that does not happen.
bool EnterLevel(Player& player, int world, int level, std::string& error);
/// Boots to the title, then loads the menu scene `buildIndex` as if the title had opened it. False, with the reason
/// in `error`, when the title does not come up or there is no such menu scene.
bool EnterScene(Player& p, int buildIndex, std::string& error);
/// Waits for the title, then opens every level of the first `worlds` worlds, extra levels too, and saves: a
/// player who has come that far. False with `error` set when the title does not come up.
bool OpenWorlds(Player& p, int worlds, std::string& error);
/// Reads "W-L".
bool ParseLevel(const std::string& text, int& world, int& level);

}  // namespace playtest
