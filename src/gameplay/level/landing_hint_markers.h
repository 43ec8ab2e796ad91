#pragma once
// Where the player would come to rest under each of the other gravity directions. A while after the
// player stops, a ray is cast from it along each direction but the current one, and a marker is put on
// the first thing it meets; the markers follow the player each frame until it moves, turns or lands.
// The options' landing-hint switch is read on every refresh, and world 0's tutorial levels show none.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/type_info.h"
#include "engine/core/vector.h"

namespace gameplay {

class PlayerController;

class LandingHintMarkers final : public engine::Behaviour {
 public:
  /// Seconds of game time between the player stopping and the markers showing.
  static constexpr float kShowDelay = 2;
  /// World 0's levels below this one never show markers.
  static constexpr int kFirstLevelWithHints = 6;

  static void Describe(engine::TypeInfo<LandingHintMarkers>& type);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void OnGameplayStarted();
  /// Asks for the markers of every direction but `gravity`, after the delay; nothing while already asked.
  void Show(int gravity);
  /// Cancels a pending show and hides every marker; harmless at any time.
  void Hide();
  void Refresh();
  /// Puts `marker` on the first obstacle along `direction`; whether there was one.
  bool PlaceMarker(engine::GameObject& marker, int direction);

  bool IsVisible() const { return visible; }

  std::vector<engine::Ref<engine::GameObject>> markers;  ///< One for each direction but the skipped one.
  int skippedDirection = 0;
  engine::CoroutineHandle showRoutine;
  bool visible = false;  ///< Refreshed every frame.
  bool showing = false;  ///< Asked for and not yet cancelled.
  engine::Vector2 playerPosition;
  int directionCount = 0;
  engine::Ref<PlayerController> player;

 private:
  engine::Coroutine ShowRoutine();
  void HideAll();
};

}  // namespace gameplay
