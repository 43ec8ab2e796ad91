#pragma once
// World 0's lessons. The tutorial prefab carries this controller; the intro state creates it in a
// level with a tutorial kind. It shows the kind's step texts from the tutorial data file in a text
// panel, moves a pointing hand between fixed places on the screen, and goes to the next step on game
// events. In the marker lesson (kind 2) it lays a trail of markers instead, and reaching one shows its
// step. The swipe input's gesture filter follows the same steps through TutorialStarted and
// TutorialAdvance.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/type_info.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "gameplay/tutorial/tutorial_records.h"

namespace gameplay {

class TutorialController final : public engine::Behaviour {
 public:
  /// The tutorial kinds: which lesson of world 0 a level carries.
  enum Kind : int { kNoTutorial = 0, kSwipes = 1, kMarkers = 2, kWalking = 3, kCollectible = 4, kLastWords = 5 };

  /// The data file with the step texts, in the language's folder.
  static constexpr std::string_view kDataFile = "tutorial";
  // Fixed paths inside the prefab.
  static constexpr std::string_view kCanvasPath = "Canvas";
  static constexpr std::string_view kPanelPath = "Canvas/Panel";
  static constexpr std::string_view kTextPanelName = "TextPanel";
  static constexpr std::string_view kTextName = "Label";
  // The HUD buttons of the collectible lesson: pressing the first hides the hand, the second shows it again.
  static constexpr std::string_view kHudTag = "Hud";
  static constexpr std::string_view kHideHandButtonPath = "CompletePanel/Buttons/LevelSelectButton";
  static constexpr std::string_view kShowHandButtonPath = "CompletePanel/Buttons/ReplayButton";
  /// Where kind 2's markers go, in this object's space, in trail order.
  static constexpr engine::Vector3 kMarkerTrail[] = {
      {-2.5f, 4.5f, 0}, {-2.5f, 0.5f, 0}, {2.5f, 0.5f, 0}, {2.5f, 4.5f, 0}, {-0.5f, 4.5f, 0}};
  // Text panel heights on the canvas.
  static constexpr float kPanelLow = -655;
  static constexpr float kPanelHigh = 510;
  static constexpr float kMarkerPanelHigh = 450;
  static constexpr float kMarkerPanelLow = -530;
  /// The collectible lesson's canvas sorts above the HUD's complete panel.
  static constexpr int kAboveHudOrder = 2;

  static void Describe(engine::TypeInfo<TutorialController>& type);
  /// Every kind's entry from the data file of the current language. The file is read once: a level played again
  /// reads nothing. Empty, after a logged error, when the file cannot be used; it is tried again next time.
  static const std::vector<TutorialEntry>& Entries();

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void OnStep();
  void HidePanel();
  void ShowPanel();
  void RemoveTutorial();
  void HideHand();
  void ShowHand();
  /// Kind 2: shows the step of marker `i`, with the text panel and the hand where that step wants them.
  void ShowArrowAt(int i);

  const TutorialEntry* Entry() const { return entry ? &*entry : nullptr; }

  engine::Ref<engine::Transform> handParent;
  engine::Ref<engine::GameObject> hiddenObjectA;  ///< Hidden at start in kinds 2, 4 and 5.
  engine::Ref<engine::GameObject> hiddenObjectB;  ///< Likewise.
  engine::Ref<engine::GameObject> handPrefab;
  engine::Ref<engine::GameObject> markerSpawnerPrefab;
  engine::Ref<engine::GameObject> hand;
  engine::Ref<engine::GameObject> panelRoot;
  engine::Ref<engine::ui::RectTransform> textPanel;
  engine::Ref<engine::ui::Text> stepText;
  int step = 0;
  int kind = kNoTutorial;
  std::vector<TutorialEntry> entries;
  std::optional<TutorialEntry> entry;  ///< entries[kind - 1]; none when the file has no entry for the kind.

 private:
  /// Lays out every step text of the entry on the label, so that no step rasterises a glyph in the middle of play.
  void PrepareStepTexts() const;
  /// Shows step text `i` when the entry has one; otherwise the text stays.
  void SetStepText(int i);
  void SetPanelHeight(float y);
  void PlaceHand(engine::Vector3 position, float angle);
  void WireHudButtons();
};

}  // namespace gameplay
