/*
 * Lays the children of a group along a bending line, carrying one running position from child to
 * child. Because each place builds on the one before, child order matters and a change to one step
 * shifts all later ones. Enabling the group and both layout input passes rerun the whole
 * placement.
 */
#include "ui_controls/layout/curved_layout_group.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace ui_controls {

namespace ui = engine::ui;

void CurvedLayoutGroup::Describe(engine::TypeInfo<CurvedLayoutGroup>& type) {
  type.Base<ui::LayoutGroup>()
      .Field("bendOffset", &CurvedLayoutGroup::bendOffset)
      .Field("stepAxis", &CurvedLayoutGroup::stepAxis)
      .Field("stepLength", &CurvedLayoutGroup::stepLength)
      .Field("bendCentre", &CurvedLayoutGroup::bendCentre);
}

void CurvedLayoutGroup::OnEnable() {
  LayoutGroup::OnEnable();
  PlaceOnCurve();
}

void CurvedLayoutGroup::PlaceOnCurve() {
  tracker_.Clear();
  engine::Transform& self = transform();
  const int count = self.childCount();
  if (count == 0) return;
  const engine::Vector2 childPivot(GetAlignmentOnAxis(0), GetAlignmentOnAxis(1));
  // This is the point before the first child, which already lies one step and one bend away from
  // it.
  engine::Vector3 p(GetStartOffset(0, GetTotalPreferredSize(0)), GetStartOffset(1, GetTotalPreferredSize(1)), 0);
  const engine::Vector3 step = stepAxis.normalized() * stepLength;
  float t = 0;
  for (int i = 0; i < count; ++i) {
    auto* child = dynamic_cast<ui::RectTransform*>(&self.GetChild(i));
    if (!child) {
      engine::Debug::LogError("a curved layout can place only rect transforms; the children after this one stay put",
                              self.GetChild(i).DebugPath());
      return;
    }
    tracker_.Add(this, child,
                 ui::DrivenTransformProperties::Anchors | ui::DrivenTransformProperties::AnchoredPosition |
                     ui::DrivenTransformProperties::Pivot);
    // With four children and a centre of 0.5 the bend factors are -0.5, -0.25, 0 and 0.25, adding
    // up to -0.5, -0.75, -0.75 and -0.5.
    p = p + step + bendOffset * (t - bendCentre);
    child->SetLocalPosition(p);
    child->SetPivot(childPivot);
    child->SetAnchorMax({0.5f, 0.5f});
    child->SetAnchorMin({0.5f, 0.5f});
    // The last child gets (count - 1) / count, so t never reaches 1 for a placed child.
    t += 1.0f / static_cast<float>(count);
  }
}

}  // namespace ui_controls
