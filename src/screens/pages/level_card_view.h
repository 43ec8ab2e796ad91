#pragma once
// A full-size level card of the paged menu's carousel: a level button that can be highlighted
// (scaled by 1.3 and shifted left by half its growth, so it stays centred on its pager page).
#include "engine/core/type_info.h"
#include "screens/selection/level_button.h"

namespace screens {

class LevelCardView final : public LevelButton {
 public:
  static constexpr float kHighlightScale = 1.3f;

  static void Describe(engine::TypeInfo<LevelCardView>& type) { type.Base<LevelButton>(); }

  /// Scales the card up; a card already highlighted stays where it is.
  void Highlight();
  void Normal();
  bool IsHighlighted() const;

 private:
  /// Half the width the card gains when highlighted, in its parent's units.
  float Shift() const;
  /// Where the card stands when not highlighted: its pager page's place, or else its own.
  float RestingX() const;
};

}  // namespace screens
