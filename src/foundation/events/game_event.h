/*
 * Defines the event ids once, as a macro list that is expanded wherever the ids or their names are
 * needed. Here it becomes the enum; in the source file it becomes the array of names behind
 * GameEventName. The bus then uses those names as the keys of its listener table, so an entry's
 * spelling and its number both matter.
 */
#pragma once
// The ids of the game's bus events. Events carry no data: a raiser writes what its listeners need
// into the level manager or the game manager just before it raises the id.
#include <cstdint>
#include <string_view>

namespace foundation {

// Each id must equal the entry's position counted from 0, because the name array is filled in list
// order and indexed by id: PlayerKilled is the eighteenth entry and has id 17. Removing or
// reordering entries without renumbering would give events each other's names, and the Reserved
// entries keep the numbering free of gaps. A new event goes at the end with id 77, and
// kGameEventCount then becomes 78.
#define FOUNDATION_GAME_EVENTS(X) \
  X(WalkNegativeRequested, 0)     \
  X(WalkPositiveRequested, 1)     \
  X(Reserved2, 2)                 \
  X(Reserved3, 3)                 \
  X(WalkStopRequested, 4)         \
  X(GravityLeftRequested, 5)      \
  X(GravityRightRequested, 6)     \
  X(GravityUpRequested, 7)        \
  X(GravityDownRequested, 8)      \
  X(ContinuePressed, 9)           \
  X(BackDialogClosed, 10)         \
  X(RestartPressed, 11)           \
  X(PausePressed, 12)             \
  X(TouchBegan, 13)               \
  X(Reserved14, 14)               \
  X(Reserved15, 15)               \
  X(GravityTurnFinished, 16)      \
  X(PlayerKilled, 17)             \
  X(GoalReached, 18)              \
  X(PlayerLanded, 19)             \
  X(Reserved20, 20)               \
  X(PlayerSettled, 21)            \
  X(BodyMoveStarted, 22)          \
  X(MovesChanged, 23)             \
  X(BodyMoveFinished, 24)         \
  X(GravityBodyNotice, 25)        \
  X(IntroZoomFinished, 26)        \
  X(IntroSequenceStart, 27)       \
  X(GameplayStarted, 28)          \
  X(PlayerEnteredZone, 29)        \
  X(PlayerLeftZone, 30)           \
  X(Reserved31, 31)               \
  X(GravitySwitchUsed, 32)        \
  X(BlockLanded, 33)              \
  X(BlocksRestartNotice, 34)      \
  X(BlockSettled, 35)             \
  X(PlayerWaterChanged, 36)       \
  X(GravityChanged, 37)           \
  X(GravityChangedCarriers, 38)   \
  X(LevelRestartNotice, 39)       \
  X(GravitySetNotice, 40)         \
  X(TransporterActivate, 41)      \
  X(BackDialogShow, 42)           \
  X(BackDialogHide, 43)           \
  X(SceneLeaving, 44)             \
  X(TutorialRewardPicked, 45)     \
  X(RewardPicked, 46)             \
  X(NextLevelRequested, 47)       \
  X(LevelStarted, 48)             \
  X(LevelBuilt, 49)               \
  X(IntroFinished, 50)            \
  X(TutorialStarted, 51)          \
  X(TutorialAdvance, 52)          \
  X(IntroOverlayOpen, 53)         \
  X(IntroOverlayClosed, 54)       \
  X(Reserved55, 55)               \
  X(LevelObjectsReady, 56)        \
  X(VariantToggled, 57)           \
  X(Reserved58, 58)               \
  X(Reserved59, 59)               \
  X(LevelCompleteClosed, 60)      \
  X(Reserved61, 61)               \
  X(Reserved62, 62)               \
  X(PlayStartNotice, 63)          \
  X(PauseOpened, 64)              \
  X(PauseClosed, 65)              \
  X(LevelCompleteCleared, 66)     \
  X(LevelCompleteExited, 67)      \
  X(LevelFailedOpened, 68)        \
  X(LevelFailedClosed, 69)        \
  X(FrozenWaitEntered, 70)        \
  X(FrozenWaitExited, 71)         \
  X(FirstIntroStarted, 72)        \
  X(IntroStarted, 73)             \
  X(FirstDrag, 74)                \
  X(TouchOutsideField, 75)        \
  X(ModeToggled, 76)

// The fixed underlying type lets GameEventName cast to int32_t and back-check values outside the
// list.
enum class GameEvent : int32_t {
#define FOUNDATION_EVENT_MEMBER(name, id) name = (id),
  FOUNDATION_GAME_EVENTS(FOUNDATION_EVENT_MEMBER)
#undef FOUNDATION_EVENT_MEMBER
};

// One more than the last id, 76. A count below the number of entries stops the name array from
// compiling; a larger one leaves empty names at its end, and events with those ids would share one
// key on the bus.
inline constexpr int kGameEventCount = 77;

/// The member's name ("PlayerKilled"); the bus keys its table by it. Empty for a value outside the ids.
std::string_view GameEventName(GameEvent id);

}  // namespace foundation
