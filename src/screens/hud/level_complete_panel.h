#pragma once
// The panel that opens once the goal is reached: the level's name and caption, the completion
// marks in the progress, a badge for a completed level, and the way on: the next level, back to
// the selection, a replay, or after the very last world a final overlay that returns to the
// selection by itself. Only the first choice of Next, Menu or Replay acts; the overlay's skip stays
// live.
#include "engine/core/coroutine.h"
#include "engine/ui/text.h"
#include "gameplay/level/world_content_picker.h"
#include "screens/hud/game_hud.h"

namespace screens {

class LevelCompletePanel final : public GameHud {
 public:
  static constexpr float kFinalOverlayTime = 5;  ///< Real seconds.
  static constexpr std::string_view kFinalOverlayRoutine = "FinalOverlayRoutine";

  static void Describe(engine::TypeInfo<LevelCompletePanel>& type);

  void Start() override;
  void Update() override { UpdateBackKey(); }
  void UpdateBackKey();

  void OnNextButton();
  void OnMenuButton();
  void OnReplayButton();
  void OpenSubPanel();
  void SkipFinalOverlay();
  void ShowFinalOverlay();
  engine::Coroutine FinalOverlayRoutine();

  /// Next, Menu or Replay has been chosen: later presses do nothing.
  bool Chosen() const { return chosen; }

  engine::Ref<engine::ui::Text> levelNameText;
  engine::Ref<engine::GameObject> completedBadge;
  engine::Ref<engine::GameObject> subPanel;
  engine::Ref<engine::GameObject> finalOverlay;
  engine::Ref<engine::ui::Text> captionText;
  engine::Ref<gameplay::WorldContentPicker> contentPicker;

 protected:
  /// The level's name, the caption and the result panel's texts.
  void PreparePanelTexts() override;

 private:
  /// True the first time only.
  bool Choose();
  /// Leaving for the selection through the final overlay: the level's course is over.
  static void LeaveThroughOverlay();

  bool chosen = false;
  bool overlayRunning = false;
};

}  // namespace screens
