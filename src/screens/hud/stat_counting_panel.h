#pragma once
// A results panel of the gameplay scene: the level's name, a caption and the moves made, with a
// replay that counts as a restart.
#include <string>
#include <string_view>

#include "engine/ui/text.h"
#include "screens/hud/game_hud.h"

namespace screens {

class StatCountingPanel final : public GameHud {
 public:
  /// The child whose text shows the moves.
  static constexpr std::string_view kMovesChild = "Card/MovesText";
  /// The string-table key of the word before the count, and what stands between them.
  static constexpr std::string_view kMovesKey = "Moves";
  static constexpr std::string_view kSeparator = ": ";

  static void Describe(engine::TypeInfo<StatCountingPanel>& type);

  void Start() override;
  void Update() override;
  void OnReplayButton();
  void ClearFailedFlag();

  engine::Ref<engine::ui::Text> levelNameText;
  engine::Ref<engine::ui::Text> captionText;
  engine::Ref<engine::ui::Text> movesText;

 protected:
  /// The level's name, the caption and the moves line with every count.
  void PreparePanelTexts() override;

 private:
  /// The moves line up to the count.
  static std::string MovesPrefix();
};

}  // namespace screens
