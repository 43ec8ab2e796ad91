#pragma once
// The gameplay scene's controller and the level's blackboard. It is the level's state machine,
// whose states sit on its own object, and it holds what the states, devices, bodies, input and
// screens share: the gravity direction, the world and level, the flags of the level's course, the
// player, the death record and the tutorial kind. The bus carries no payload, so a raiser writes
// the fields its listeners read just before it raises the event.
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/type_info.h"
#include "engine/graphics/sprite.h"
#include "foundation/states/game_state_machine.h"
#include "gameplay/building/level_builder.h"
#include "gameplay/level/level_session.h"
#include "gameplay/player/player_controller.h"

namespace gameplay {

class LevelManager final : public foundation::GameStateMachine {
 public:
  static void Describe(engine::TypeInfo<LevelManager>& type);
  static LevelManager* Instance() { return instance_.Get(); }

  /// The first manager of the scene is the instance; a second one destroys its own object.
  void Awake() override;
  /// Finds and starts the level session, copies the world and level, and enters the loading state.
  void Start() override;
  /// Both keep the physics gravity along the current direction (codes outside 0..3 leave it alone):
  /// the fixed step too, so that the bodies' first step after a turn already falls the new way.
  void Update() override;
  void FixedUpdate() override { ApplyGravity(); }
  void OnDestroy() override;
  void ApplyGravity();
  /// The reset before a level is built, with time stopped.
  void ResetState();
  /// Builds the level, waits for the builder and the hint arrows, then announces the level.
  engine::Coroutine LevelStartRoutine();
  void SetOverlayActive(bool active);
  /// The current level's display name, or a fallback text when the tables have no entry.
  std::string GetLevelName() const;
  void Pause();

  int Gravity() const { return gravity; }
  void SetGravity(int value) { gravity = value; }
  float WaitTime() const { return waitTime; }
  void SetWaitTime(float value) { waitTime = value; }
  LevelSession* CurrentLevelSession() const { return levelSession.Get(); }
  void SetCurrentLevelSession(LevelSession* session);
  const std::string& LevelName() const { return levelName; }
  bool FirstCompletion() const { return firstCompletion; }
  void SetFirstCompletion(bool value) { firstCompletion = value; }
  bool AllWorldsFinished() const { return allWorldsFinished; }
  void SetAllWorldsFinished(bool value) { allWorldsFinished = value; }
  engine::Sprite* GoalSprite() const { return goalSprite.Get(); }
  /// Takes over one keyed load of the collectible's sprite; it is handed back when replaced and
  /// when the manager is destroyed.
  void SetGoalSprite(engine::Sprite* sprite);

  /// World 0's levels 0 to 5 have tutorial kinds 1, 2, 3, none, 4 and 5; every other level none.
  static int TutorialKindFor(int world, int level);

  // Scene fields.
  engine::Ref<engine::GameObject> levelRoot;    ///< Carries the LevelBuilder and the overlay child.
  engine::Ref<engine::AudioSource> levelAudio;  ///< Its clip is the click the complete state waits for.

  // The blackboard.
  engine::Ref<engine::GameObject> playerObject;
  engine::Ref<PlayerController> character;
  engine::Ref<LevelBuilder> levelBuilder;
  int world = 0;
  int level = 0;
  int mainLevelCount = 0;
  bool pausedFromPlay = true;      ///< The pause came from playing or landed (resume to playing), not falling.
  bool resumingFromPause = false;  ///< Just resumed: swipes are ignored and the entry notices skipped.
  bool goalReached = false;
  bool playerFailed = false;
  bool levelCompleted = false;
  bool gravityChangePending = false;  ///< A gravity turn is under way.
  bool builderReady = false;          ///< First half of the ready handshake.
  bool arrowsReady = false;           ///< Second half: the hint arrows have their art.
  bool inputBlocked = true;
  bool introRunning = false;
  bool hazardDeath = false;  ///< Which of the player's two death sounds plays.
  std::string killerName;
  std::string killerPosition;  ///< The killer's position as vector text.
  int tutorialIndex = 0;       ///< 0 none, 1 to 5.
  int gravity = 0;             ///< The current gravity direction code.
  float waitTime = 0;          ///< Seconds the landed state waits before play resumes.
  engine::Ref<LevelSession> levelSession;
  std::string levelName;
  bool firstCompletion = false;
  bool allWorldsFinished = false;
  engine::Ref<engine::GameObject> overlayObject;
  engine::Ref<engine::Sprite> goalSprite;

 private:
  static inline engine::Ref<LevelManager> instance_;
};

}  // namespace gameplay
