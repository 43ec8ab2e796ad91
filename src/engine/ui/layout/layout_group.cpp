#include "engine/ui/layout/layout_group.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout/layout_rebuilder.h"

namespace engine::ui {

void LayoutGroup::Describe(TypeInfo<LayoutGroup>& type) {
  type.Field("padding", &LayoutGroup::padding_).Field("childAlignment", &LayoutGroup::childAlignment_);
}

RectTransform& LayoutGroup::rectTransform() const {
  auto* rt = rectTransformOrNull();
  if (!rt) rt = &gameObject().AddComponent<RectTransform>();
  return *rt;
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
  rectChildren_.clear();
  const RectTransform& self = rectTransform();
  for (int i = 0; i < self.childCount(); ++i) {
    auto* child = dynamic_cast<RectTransform*>(&self.GetChild(i));
    if (!child || !child->gameObject().activeInHierarchy()) continue;
    bool ignored = false;
    for (const auto& c : child->gameObject().components()) {
      auto* ignorer = dynamic_cast<ILayoutIgnorer*>(c.get());
      if (!ignorer) continue;
      auto* b = dynamic_cast<Behaviour*>(c.get());
      if ((!b || b->isActiveAndEnabled()) && ignorer->ignoreLayout()) ignored = true;
    }
    if (!ignored) rectChildren_.push_back(child);
  }
  tracker_.Clear();
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  // The alignments run left to right along each row, the rows top to bottom.
  const int a = static_cast<int>(childAlignment_), row = a / 3, column = a % 3;
  return static_cast<float>(axis == 0 ? column : row) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float required =
      requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
  const float available = rectTransform().rect().size()[axis];
  const float surplus = available - required;
  return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
  totalMin_[axis] = totalMin;
  totalPreferred_[axis] = totalPreferred;
  totalFlexible_[axis] = totalFlexible;
}

namespace {
DrivenTransformProperties DrivenAlong(int axis) {
  return axis == 0 ? DrivenTransformProperties::AnchoredPositionX | DrivenTransformProperties::AnchorMinX |
                         DrivenTransformProperties::AnchorMaxX
                   : DrivenTransformProperties::AnchoredPositionY | DrivenTransformProperties::AnchorMinY |
                         DrivenTransformProperties::AnchorMaxY;
}
}  // namespace

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform& rect, int axis, float pos, float scaleFactor) {
  tracker_.Add(this, &rect, DrivenAlong(axis));
  SetChildAlongAxisWithScale(rect, axis, pos, rect.sizeDelta()[axis], scaleFactor);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform& rect, int axis, float pos, float size, float scaleFactor) {
  tracker_.Add(
      this, &rect,
      DrivenAlong(axis) | (axis == 0 ? DrivenTransformProperties::SizeDeltaX : DrivenTransformProperties::SizeDeltaY));
  Vector2 anchorMin = rect.anchorMin(), anchorMax = rect.anchorMax(), position = rect.anchoredPosition();
  Vector2 sizeDelta = rect.sizeDelta();
  const float anchor = axis == 0 ? 0.0f : 1.0f;  // left edge, or top edge
  anchorMin[axis] = anchor;
  anchorMax[axis] = anchor;
  sizeDelta[axis] = size;
  const float pivot = rect.pivot()[axis];
  position[axis] = axis == 0 ? pos + size * pivot * scaleFactor : -pos - size * (1 - pivot) * scaleFactor;
  rect.SetLayout(anchorMin, anchorMax, position, sizeDelta, rect.pivot());
}

bool LayoutGroup::isRootLayoutGroup() const {
  Transform* parent = transform().parent();
  if (!parent) return true;
  for (const auto& c : parent->gameObject().components()) {
    if (!dynamic_cast<ILayoutGroup*>(c.get())) continue;
    auto* b = dynamic_cast<Behaviour*>(c.get());
    if (!b || b->isActiveAndEnabled()) return false;
  }
  return true;
}

void LayoutGroup::OnEnable() { SetDirty(); }

void LayoutGroup::OnDisable() {
  tracker_.Clear();
  LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::OnRectTransformDimensionsChange() {
  if (isRootLayoutGroup()) SetDirty();
}

void LayoutGroup::SetDirty() {
  if (!IsActive()) return;
  LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

}  // namespace engine::ui
