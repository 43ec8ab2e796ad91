#include "engine/ui/layout/aspect_ratio_fitter.h"

#include "engine/ui/layout/layout_rebuilder.h"

namespace engine::ui {

void AspectRatioFitter::Describe(TypeInfo<AspectRatioFitter>& type) {
  type.Property("aspectMode", &AspectRatioFitter::aspectMode, &AspectRatioFitter::SetAspectMode)
      .Property("aspectRatio", &AspectRatioFitter::aspectRatio, &AspectRatioFitter::SetAspectRatio);
}

void AspectRatioFitter::SetAspectMode(AspectMode mode) {
  if (mode == aspectMode_) return;
  aspectMode_ = mode;
  UpdateRect();
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
  ratio = Mathf::IsFinite(ratio) ? Mathf::Clamp(ratio, kMinRatio, kMaxRatio) : 1.0f;
  if (ratio == aspectRatio_) return;
  aspectRatio_ = ratio;
  UpdateRect();
}

void AspectRatioFitter::OnDisable() {
  tracker_.Clear();
  if (auto* rt = rectTransformOrNull()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

void AspectRatioFitter::UpdateRect() {
  auto* rt = rectTransformOrNull();
  if (!rt || !IsActive() || updating_) return;
  updating_ = true;
  tracker_.Clear();
  const Rect r = rt->rect();
  switch (aspectMode_) {
    case AspectMode::None:
      break;
    case AspectMode::HeightControlsWidth:
      tracker_.Add(this, rt, DrivenTransformProperties::SizeDeltaX);
      rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, r.height * aspectRatio_);
      break;
    case AspectMode::WidthControlsHeight:
      tracker_.Add(this, rt, DrivenTransformProperties::SizeDeltaY);
      rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, r.width / aspectRatio_);
      break;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
      tracker_.Add(this, rt,
                   DrivenTransformProperties::Anchors | DrivenTransformProperties::AnchoredPosition |
                       DrivenTransformProperties::SizeDelta);
      auto* parent = dynamic_cast<RectTransform*>(rt->parent());
      const Vector2 parentSize = parent ? parent->rect().size() : Vector2();
      Vector2 sizeDelta;
      // Fitting keeps the whole of the ratio inside the parent; enveloping covers the parent with it.
      const bool widthDecides =
          (parentSize.y * aspectRatio_ < parentSize.x) != (aspectMode_ == AspectMode::FitInParent);
      if (widthDecides)
        sizeDelta.y = parentSize.x / aspectRatio_ - parentSize.y;
      else
        sizeDelta.x = parentSize.y * aspectRatio_ - parentSize.x;
      rt->SetLayout(Vector2::zero(), Vector2::one(), Vector2::zero(), sizeDelta, rt->pivot());
      break;
    }
  }
  updating_ = false;
}

}  // namespace engine::ui
