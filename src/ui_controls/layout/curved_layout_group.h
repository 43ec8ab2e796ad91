#pragma once
// Places children along a line that bends by an offset growing with each step: a fanned hand of cards.
#include "engine/core/vector.h"
#include "engine/ui/layout/layout_group.h"

namespace ui_controls {

/// Each child is one step (`stepAxis` x `stepLength`) on from the one before, plus (t - `bendCentre`) x
/// `bendOffset`, where t runs from 0 by 1 / count. The offsets add up, so the line first bends against
/// `bendOffset` and then with it. The group places its children itself and reports no layout sizes.
class CurvedLayoutGroup : public engine::ui::LayoutGroup {
 public:
  static void Describe(engine::TypeInfo<CurvedLayoutGroup>& type);

  void CalculateLayoutInputHorizontal() override { PlaceOnCurve(); }
  void CalculateLayoutInputVertical() override { PlaceOnCurve(); }
  void SetLayoutHorizontal() override {}
  void SetLayoutVertical() override {}
  void PlaceOnCurve();

  engine::Vector3 bendOffset;  ///< Added per step, scaled by the child's place along the line.
  engine::Vector3 stepAxis;    ///< Direction from one child to the next; normalised before use.
  float stepLength = 0;
  float bendCentre = 0.5f;  ///< Place along the line (0 to 1) where the bend changes sign.

 protected:
  void OnEnable() override;
};

}  // namespace ui_controls
