#pragma once
// A level's result: its star rating as three stars, the best moves, what the next star asks for and, in the
// gameplay scene, the moves just made. Under a parent whose name carries the saving marker it also stores the
// new best moves and stars. The selection's level panel rebinds it to show a chosen level, saving nothing.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/transform.h"
#include "engine/core/type_info.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/level/level_session.h"

namespace screens {

class LevelResultPanel final : public engine::Behaviour {
 public:
  // Fixed names below the panel.
  static constexpr std::string_view kViewAPath = "Summary";
  static constexpr std::string_view kViewBPath = "Detail";
  static constexpr std::string_view kStarRowPath = "Summary/Stars";
  static constexpr std::string_view kBestGroup = "Best";
  static constexpr std::string_view kNextStarGroup = "Next";
  static constexpr std::string_view kCurrentGroup = "Moves";
  static constexpr std::string_view kValueChild = "Value";
  static constexpr std::string_view kLabelChild = "Label";
  /// A parent whose name holds this saves the result.
  static constexpr std::string_view kSavingMarker = "Saving";
  // Base-language keys and the literals around them.
  static constexpr std::string_view kMovesKey = "moves";      ///< third table
  static constexpr std::string_view kAnyKey = "any";          ///< third table
  static constexpr std::string_view kPerfectKey = "Perfect";  ///< fourth table
  static constexpr std::string_view kFourStarsText = "";
  static constexpr std::string_view kJoiner = " \u00b7 ";
  static constexpr std::string_view kNextStarFormat = "\u2605{} \u00b7 ";
  static constexpr std::string_view kFirstStarText = "\u26051 \u00b7 ";
  /// Where the best and current groups stand when the next-star group has nothing to say.
  static constexpr float kFourStarOffsetX = 150;

  static void Describe(engine::TypeInfo<LevelResultPanel>& type);

  void Start() override;
  /// Shows the stars once the menu root's star sprite is in, whichever of the two came first.
  void Update() override;
  void Rebind() { Start(); }
  void ShowLevel(int level) { Refresh(false, level); }
  void ShowCurrent(bool save) { Refresh(save, -1); }
  /// Shows (and with `save`, for the level just played, stores) the result; a negative level is the one
  /// just played.
  void Refresh(bool save, int level);
  void ShowViewA();
  void ShowViewB();
  /// Lays out every string the panel may show for the level just played, while it is still closed: the labels,
  /// the counts and each of the next star's captions.
  void PrepareTexts() const;

  int ShownStars() const { return shownStars; }

  engine::Ref<engine::Transform> viewA;
  engine::Ref<engine::Transform> viewB;
  engine::Ref<engine::Transform> starRow;
  engine::Ref<engine::ui::Text> currentMovesText;
  engine::Ref<engine::ui::Text> bestMovesText;
  engine::Ref<engine::ui::Text> nextStarCaptionText;
  engine::Ref<engine::ui::Text> nextStarValueText;
  bool inGameplayScene = false;
  std::array<engine::Ref<engine::ui::Image>, 3> starImages;
  /// For the perfect rating, an earned star and a missing one.
  std::array<engine::Ref<engine::Sprite>, 3> starSprites;
  engine::Ref<gameplay::LevelSession> levelSession;
  int shownStars = 0;
  std::string movesLabel;

 private:
  engine::Ref<engine::Transform> Child(std::string_view path) const;
  void TakeStarSprites();
  void ApplyStars();
  void ShowNextStar(const std::vector<int>& thresholds);
  /// What the next-star group's caption says at a rating of `stars`.
  static std::string NextStarCaption(int stars, const std::string& movesLabel);
};

}  // namespace screens
