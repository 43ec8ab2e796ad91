#include "engine/ui/layout/content_size_fitter.h"

#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/layout/layout_utility.h"

namespace engine::ui {

void ContentSizeFitter::Describe(TypeInfo<ContentSizeFitter>& type) {
  type.Field("horizontalFit", &ContentSizeFitter::horizontalFit_)
      .Field("verticalFit", &ContentSizeFitter::verticalFit_);
}

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
  if (mode == horizontalFit_) return;
  horizontalFit_ = mode;
  SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
  if (mode == verticalFit_) return;
  verticalFit_ = mode;
  SetDirty();
}

void ContentSizeFitter::OnDisable() {
  tracker_.Clear();
  if (auto* rt = rectTransformOrNull()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

void ContentSizeFitter::SetDirty() {
  if (!IsActive()) return;
  if (auto* rt = rectTransformOrNull()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

void ContentSizeFitter::Fit(int axis) {
  auto* rt = rectTransformOrNull();
  if (!rt) return;
  if (axis == 0) tracker_.Clear();
  const FitMode mode = axis == 0 ? horizontalFit_ : verticalFit_;
  if (mode == FitMode::Unconstrained) return;
  tracker_.Add(this, rt, axis == 0 ? DrivenTransformProperties::SizeDeltaX : DrivenTransformProperties::SizeDeltaY);
  const float size =
      mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis) : LayoutUtility::GetPreferredSize(*rt, axis);
  rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace engine::ui
