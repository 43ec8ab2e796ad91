#include "engine/ui/layout/horizontal_or_vertical_layout_group.h"

#include "engine/ui/layout/layout_utility.h"

namespace engine::ui {

void HorizontalOrVerticalLayoutGroup::Describe(TypeInfo<HorizontalOrVerticalLayoutGroup>& type) {
  using G = HorizontalOrVerticalLayoutGroup;
  type.Base<LayoutGroup>()
      .Field("spacing", &G::spacing_)
      .Field("childForceExpandWidth", &G::childForceExpandWidth_)
      .Field("childForceExpandHeight", &G::childForceExpandHeight_)
      .Field("childControlWidth", &G::childControlWidth_)
      .Field("childControlHeight", &G::childControlHeight_)
      .Field("childScaleWidth", &G::childScaleWidth_)
      .Field("childScaleHeight", &G::childScaleHeight_)
      .Field("reverseArrangement", &G::reverseArrangement_);
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
  if (!controlSize) {
    min = child.sizeDelta()[axis];
    preferred = min;
    flexible = 0;
  } else {
    min = LayoutUtility::GetMinSize(child, axis);
    preferred = LayoutUtility::GetPreferredSize(child, axis);
    flexible = LayoutUtility::GetFlexibleSize(child, axis);
  }
  if (forceExpand) flexible = Mathf::Max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  const float padding = static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
  const bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
  const bool useScale = axis == 0 ? childScaleWidth_ : childScaleHeight_;
  const bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
  const bool across = isVertical != (axis == 1);
  float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
  const auto& children = rectChildren();
  const size_t count = children.size();
  for (size_t i = 0; i < count; ++i) {
    const RectTransform& child = *children[reverseArrangement_ ? count - 1 - i : i];
    float min, preferred, flexible;
    GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
    if (useScale) {
      const float s = child.localScale()[axis];
      min *= s;
      preferred *= s;
      flexible *= s;
    }
    if (across) {
      totalMin = Mathf::Max(min + padding, totalMin);
      totalPreferred = Mathf::Max(preferred + padding, totalPreferred);
      totalFlexible = Mathf::Max(flexible, totalFlexible);
    } else {
      totalMin += min + spacing_;
      totalPreferred += preferred + spacing_;
      totalFlexible += flexible;
    }
  }
  if (!across && count > 0) {
    totalMin -= spacing_;
    totalPreferred -= spacing_;
  }
  totalPreferred = Mathf::Max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  const float size = rectTransform().rect().size()[axis];
  const float padding = static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
  const bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
  const bool useScale = axis == 0 ? childScaleWidth_ : childScaleHeight_;
  const bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
  const float alignment = GetAlignmentOnAxis(axis);
  const bool across = isVertical != (axis == 1);
  const auto& children = rectChildren();
  const size_t count = children.size();
  auto childAt = [&](size_t i) -> RectTransform& { return *children[reverseArrangement_ ? count - 1 - i : i]; };

  if (across) {
    const float inner = size - padding;
    for (size_t i = 0; i < count; ++i) {
      RectTransform& child = childAt(i);
      float min, preferred, flexible;
      GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
      const float scale = useScale ? child.localScale()[axis] : 1.0f;
      const float required = Mathf::Clamp(inner, min, flexible > 0 ? size : preferred);
      const float start = GetStartOffset(axis, required * scale);
      if (controlSize) {
        SetChildAlongAxisWithScale(child, axis, start, required, scale);
      } else {
        const float offsetInCell = (required - child.sizeDelta()[axis]) * alignment;
        SetChildAlongAxisWithScale(child, axis, start + offsetInCell, scale);
      }
    }
    return;
  }

  float pos = static_cast<float>(axis == 0 ? padding_.left : padding_.top);
  float flexibleShare = 0;
  const float totalPreferred = GetTotalPreferredSize(axis);
  const float totalFlexible = GetTotalFlexibleSize(axis);
  const float totalMin = GetTotalMinSize(axis);
  const float surplus = size - totalPreferred;
  if (surplus > 0) {
    if (totalFlexible == 0)
      pos = GetStartOffset(axis, totalPreferred - padding);
    else if (totalFlexible > 0)
      flexibleShare = surplus / totalFlexible;
  }
  float minToPreferred = 0;
  if (totalMin != totalPreferred) minToPreferred = Mathf::Clamp01((size - totalMin) / (totalPreferred - totalMin));
  for (size_t i = 0; i < count; ++i) {
    RectTransform& child = childAt(i);
    float min, preferred, flexible;
    GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
    const float scale = useScale ? child.localScale()[axis] : 1.0f;
    const float childSize = Mathf::Lerp(min, preferred, minToPreferred) + flexible * flexibleShare;
    if (controlSize) {
      SetChildAlongAxisWithScale(child, axis, pos, childSize, scale);
    } else {
      const float offsetInCell = (childSize - child.sizeDelta()[axis]) * alignment;
      SetChildAlongAxisWithScale(child, axis, pos + offsetInCell, scale);
    }
    pos += childSize * scale + spacing_;
  }
}

}  // namespace engine::ui
