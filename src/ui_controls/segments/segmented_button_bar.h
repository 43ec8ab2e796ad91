#pragma once
// Turns the selectable children of one object into a row of joined segments of which at most one is selected:
// lays them side by side across its width with optional separators between them, trims the inner end caps of
// their sprites, and reports the selected index. Each segment gets a SegmentButton that holds its selected look.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_behaviour.h"

namespace ui_controls {

class SegmentedButtonBar : public engine::ui::UIBehaviour {
 public:
  using SelectedEvent = engine::Event<int>;

  static constexpr const char* kTooFewSegmentsError =
      "a segmented button bar needs at least two selectable children; add segments under it";
  /// Separator i (from 1) is the child called this followed by i.
  static constexpr const char* kSeparatorPrefix = "Separator ";

  static void Describe(engine::TypeInfo<SegmentedButtonBar>& type);

  /// The segments, collected on first use (and again whenever none are held).
  const std::vector<engine::Ref<engine::ui::Selectable>>& Segments();
  int SegmentCount() { return static_cast<int>(Segments().size()); }
  engine::ui::Graphic* Separator() const { return separator_.Get(); }
  /// Stores the template, forgets the measured width and lays the segments out again.
  void SetSeparator(engine::ui::Graphic* separator);
  /// The separator's width, measured once until SetSeparator; 0 without a separator.
  float SeparatorWidth();
  /// The selected segment's position, or -1.
  int SelectedIndex();
  /// Clamps to -1 .. count - 1 and selects that segment; -1 clears the selection.
  void SetSelectedIndex(int index);
  /// The selectable children (active ones, in hierarchy order), each with a SegmentButton that knows its index.
  /// Throws std::logic_error with fewer than two.
  std::vector<engine::Ref<engine::ui::Selectable>> CollectSegments();
  void LayoutSegments();
  void TrimSegmentSprites();
  /// Forgets the selected segment without a change of look or an event.
  void ForgetSelectedSegment() { selectedSegment = nullptr; }

  void Start() override;

  bool AllowSwitchOff = false;
  /// Raised with the index of a newly selected segment, or -1 when a segment clears the selection.
  SelectedEvent SegmentSelected;
  /// The selected segment's tint under the colour-tint transition.
  engine::Color SelectedColor{0, 0, 0, 0};
  engine::Ref<engine::ui::Selectable> selectedSegment;

 private:
  std::vector<engine::Ref<engine::ui::Selectable>> segments_;
  engine::Ref<engine::ui::Graphic> separator_;
  float separatorWidth_ = 0;
  /// The index to select at start, then the last index set.
  int selectedIndex_ = -1;
  std::vector<std::unique_ptr<engine::Sprite>> trimmedSprites_;
};

}  // namespace ui_controls
