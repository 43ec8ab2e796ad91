/*
 * Builds the name table from the same list that makes the enum, so a name can be found by using
 * the id as an index.
 */
#include "foundation/events/game_event.h"

#include <array>

namespace foundation {

namespace {
constexpr std::array<std::string_view, kGameEventCount> kNames = {
#define FOUNDATION_EVENT_NAME(name, id) #name,
    FOUNDATION_GAME_EVENTS(FOUNDATION_EVENT_NAME)
#undef FOUNDATION_EVENT_NAME
};
}  // namespace

std::string_view GameEventName(GameEvent id) {
  auto index = static_cast<int32_t>(id);
  // An enum variable can hold a number that is no member, so the range is checked before the array
  // is indexed.
  if (index < 0 || index >= kGameEventCount) return {};
  return kNames[static_cast<size_t>(index)];
}

}  // namespace foundation
