#pragma once
// Places children on a circle around the group's pivot.
#include "engine/ui/layout/layout_group.h"

namespace ui_controls {

/// Child k sits at `firstAngle` + k x (range / count) degrees, counter-clockwise from +x, `radius` from the
/// pivot. The range only sets the step: a range of 0 to 180 with two children gives 0 and 90. The group places
/// its children itself and reports no layout sizes.
class CircularChildLayout : public engine::ui::LayoutGroup {
 public:
  static void Describe(engine::TypeInfo<CircularChildLayout>& type);

  void CalculateLayoutInputHorizontal() override { PlaceOnCircle(); }
  void CalculateLayoutInputVertical() override { PlaceOnCircle(); }
  void SetLayoutHorizontal() override {}
  void SetLayoutVertical() override {}
  void PlaceOnCircle();

  float radius = 0;
  float angleRangeStart = 0;  ///< Degrees.
  float angleRangeEnd = 0;    ///< Degrees.
  float firstAngle = 0;       ///< Degrees counter-clockwise from +x.

 protected:
  void OnEnable() override;
};

}  // namespace ui_controls
