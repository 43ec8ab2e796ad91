/*
 * Spreads the children of a layout group around a circle by stepping an angle from child to child.
 * Placement runs when the group is enabled and again from both layout input passes, each time
 * recomputing everything from the fields, so no result is carried over.
 */
#include "ui_controls/layout/circular_child_layout.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace ui_controls {

namespace ui = engine::ui;

namespace {
constexpr float kDegreesToRadians = 0.017453292f;
}  // namespace

void CircularChildLayout::Describe(engine::TypeInfo<CircularChildLayout>& type) {
  type.Base<ui::LayoutGroup>()
      .Field("radius", &CircularChildLayout::radius)
      .Field("angleRangeStart", &CircularChildLayout::angleRangeStart)
      .Field("angleRangeEnd", &CircularChildLayout::angleRangeEnd)
      .Field("firstAngle", &CircularChildLayout::firstAngle);
}

void CircularChildLayout::OnEnable() {
  LayoutGroup::OnEnable();
  PlaceOnCircle();
}

void CircularChildLayout::PlaceOnCircle() {
  // Drops the children recorded by the previous placement, so one that has since left the group is
  // no longer held as driven.
  tracker_.Clear();
  engine::Transform& self = transform();
  const int count = self.childCount();
  if (count == 0) return;
  float angle = firstAngle;
  // Dividing by the count, not the count less one, keeps a full circle from putting the last child
  // on the first: 0 to 360 with four children gives 0, 90, 180 and 270. An end below the start
  // steps clockwise.
  const float step = (angleRangeEnd - angleRangeStart) / static_cast<float>(count);
  for (int i = 0; i < count; ++i) {
    auto* child = dynamic_cast<ui::RectTransform*>(&self.GetChild(i));
    if (!child) {
      engine::Debug::LogError("a circular layout can place only rect transforms; the children after this one stay put",
                              self.GetChild(i).DebugPath());
      return;
    }
    tracker_.Add(this, child,
                 ui::DrivenTransformProperties::Anchors | ui::DrivenTransformProperties::AnchoredPosition |
                     ui::DrivenTransformProperties::Pivot);
    const float a = angle * kDegreesToRadians;
    child->SetLocalPosition(engine::Vector3(std::cos(a), std::sin(a), 0) * radius);
    child->SetPivot({0.5f, 0.5f});
    child->SetAnchorMax({0.5f, 0.5f});
    child->SetAnchorMin({0.5f, 0.5f});
    angle += step;
  }
}

}  // namespace ui_controls
