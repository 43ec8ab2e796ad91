#include "ui_controls/helpers/rect_transform_space_helper.h"

#include "engine/ui/rect_transform_utility.h"

namespace ui_controls {

namespace ui = engine::ui;
using engine::Vector2;

namespace {
/// The pivot's offset from the rectangle's local origin: its lower left plus pivot times its size.
Vector2 PivotOffset(const ui::RectTransform& r) {
  const engine::Rect rect = r.rect();
  return {rect.width * r.pivot().x + rect.xMin(), rect.height * r.pivot().y + rect.yMin()};
}
}  // namespace

Vector2 RectTransformSpaceHelper::PivotPositionIn(const ui::RectTransform& from, const ui::RectTransform& to) {
  const Vector2 s = ui::RectTransformUtility::WorldToScreenPoint(nullptr, from.position()) + PivotOffset(from);
  Vector2 local;
  ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(to, s, nullptr, local);
  return to.anchoredPosition() + local - PivotOffset(to);
}

}  // namespace ui_controls
