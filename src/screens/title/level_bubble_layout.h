#pragma once
// The title's ring of bubbles around its centre button: made from a prefab, flown out from the centre
// and grown over a third of a second, labelled and given their icons by index, and made clickable once
// the flight is over.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/task.h"
#include "engine/core/type_info.h"
#include "engine/core/vector.h"
#include "screens/title/level_bubble_button.h"

namespace screens {

class LevelBubbleLayout final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<LevelBubbleLayout>& type);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { ReleaseButtonArt(); }
  /// Sizes and places the ring and makes the bubbles at its centre.
  void Start() override;
  /// Runs the opening flight; the first frame after it wires the bubbles and frees the centre button.
  void Update() override;
  /// Draws the bubbles back toward the centre, `t` from 0 (on the ring) to 1 (at the centre).
  void Collapse(float t);
  /// SceneLeaving, or destruction before it: hands each bubble's icon back once.
  void ReleaseButtonArt();

  /// Where the flight puts bubble i of `count` for a centre of the given width and scale on a screen so wide.
  static std::vector<engine::Vector2> RingPositions(int count, float centreWidth, float centreScaleX, int screenWidth);

  int count = 3;
  engine::Ref<LevelBubbleButton> buttonPrefab;
  engine::Ref<engine::GameObject> centreObject;
  std::vector<engine::Ref<LevelBubbleButton>> buttons;
  engine::Vector2 centre;
  std::vector<engine::Vector2> startPositions;
  std::vector<engine::Vector2> targetPositions;
  engine::Vector3 startScale{0.2f, 0.2f, 1};
  engine::Vector3 endScale{1, 1, 1};
  float duration = 0.33f;  ///< Seconds of game time.
  float elapsed = 0;
  float progress = 0;
  bool opened = false;

 private:
  void InitScales();
  void InitPositions();
  void CreateButtons();
  void InstantiateButtons();
  void ApplyProgress(float t);
  /// Gives every bubble its side, mode and label: all of them before any icon is asked for.
  void AssignBubbles();
  engine::Task<> LoadButtonArt();
  void FinishOpening();

  bool artStarted = false;
};

}  // namespace screens
