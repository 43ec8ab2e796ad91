#pragma once
// An integer spinner of exactly two selectable children side by side: the first steps the value down, the second
// up. The value is clamped to its range (the side that cannot go further turns non-interactable) or wraps round,
// and every step raises ValueChanged. The sides are laid out and trimmed like a segmented bar's, on first use.
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_behaviour.h"

namespace ui_controls {

class PlusMinusStepper : public engine::ui::UIBehaviour {
 public:
  using ValueEvent = engine::Event<int>;

  static constexpr const char* kSidesError =
      "a plus-minus stepper needs exactly two selectable children: the minus side, then the plus side";
  static constexpr const char* kSeparatorName = "Separator";

  static void Describe(engine::TypeInfo<PlusMinusStepper>& type);

  engine::ui::Graphic* Separator() const { return separator_.Get(); }
  /// Stores the template, forgets the measured width and lays the sides out again.
  void SetSeparator(engine::ui::Graphic* separator);
  float SeparatorWidth();
  /// The two sides, collected on first use.
  const std::vector<engine::Ref<engine::ui::Selectable>>& Sides();
  /// The two selectable children, each with a PlusMinusStepperSide; updates their interactability (without wrap)
  /// and lays them out. Throws std::logic_error unless there are exactly two.
  std::vector<engine::Ref<engine::ui::Selectable>> CollectSides();
  void StepUp();
  void StepDown();
  /// Adds `amount`, wraps or clamps, and raises ValueChanged, also when the value stayed.
  void Step(int amount);
  void UpdateSideInteractability(const std::vector<engine::Ref<engine::ui::Selectable>>& sides) const;
  void LayoutSides(const std::vector<engine::Ref<engine::ui::Selectable>>& sides);
  void TrimSideSprites(const std::vector<engine::Ref<engine::ui::Selectable>>& sides);

  // Plain values: setting them neither clamps, nor raises the event, nor touches the sides.
  int Value = 0;
  int Minimum = 0;
  int Maximum = 100;
  int StepAmount = 1;
  /// Stepping past one end goes on at the other.
  bool Wrap = false;
  ValueEvent ValueChanged;

 private:
  void StepBy(long long amount);

  std::vector<engine::Ref<engine::ui::Selectable>> sides_;
  engine::Ref<engine::ui::Graphic> separator_;
  float separatorWidth_ = 0;
  std::vector<std::unique_ptr<engine::Sprite>> trimmedSprites_;
};

}  // namespace ui_controls
