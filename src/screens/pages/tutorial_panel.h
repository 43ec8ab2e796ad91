#pragma once
// The selection screen's one-time notices. After world 0's fifth level it points at the paged-menu
// button; after the last main level of world 1 it walks the player in two steps to the variant
// toggle. Closing it writes both markers to the preferences and clears both pending flags, so each
// notice shows once. Its texts come from a table of hint entries, each a list of step texts.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/type_info.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "gameplay/tutorial/tutorial_records.h"

namespace screens {

class TutorialPanel final : public engine::Behaviour {
 public:
  /// The table of hints: entry 0 the paged-menu hint, entry 1 the variant hint.
  static constexpr std::string_view kHintFile = "selection_hints";
  static constexpr int kWorldHintEntry = 0;
  static constexpr int kVariantHintEntry = 1;
  /// Under each step page: the text box, and the text in it.
  static constexpr std::string_view kStepTextPath = "Box/Text";
  /// Siblings of the panel: the variant toggle and the paged-menu button.
  static constexpr std::string_view kVariantToggleName = "VariantToggle";
  static constexpr std::string_view kPagedMenuButtonName = "PagedMenuButton";
  /// The pointer's hand, a sibling of the text box and the text box's tap cue.
  static constexpr std::string_view kPointerHandName = "Hand";
  static constexpr std::string_view kBoxArrowName = "Arrow";
  static constexpr std::string_view kRevealName = "Tap";
  static constexpr float kRevealDelay = 1.5f;  ///< Seconds of game time before the hint can be closed.

  static void Describe(engine::TypeInfo<TutorialPanel>& type);

  void Start() override;
  void OnDisable() override;
  /// Shows the next step of the variant hint.
  void Next();
  void ShowWorldHint();
  void ApplyUnlockMarkers();
  void Close();

  engine::Ref<engine::GameObject> pointer;
  std::vector<engine::Ref<engine::GameObject>> stepPages;
  std::vector<engine::Ref<engine::ui::Text>> stepTexts;
  engine::Ref<engine::ui::Button> targetButton;
  int step = 0;
  bool movedBack = false;  ///< The panel stepped one sibling down and goes back up on close.
  std::vector<gameplay::TutorialEntry> hintEntries;
  std::optional<gameplay::TutorialEntry> currentEntry;

 private:
  engine::Coroutine RevealRoutine(engine::Ref<engine::ui::Button> button, engine::Ref<engine::GameObject> shown);
  const gameplay::TutorialEntry& Entry(int index) const;
};

}  // namespace screens
