#include "engine/ui/layout/layout_element.h"

#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void LayoutElement::Describe(TypeInfo<LayoutElement>& type) {
  type.Field("ignoreLayout", &LayoutElement::ignoreLayout_)
      .Field("minWidth", &LayoutElement::minWidth_)
      .Field("minHeight", &LayoutElement::minHeight_)
      .Field("preferredWidth", &LayoutElement::preferredWidth_)
      .Field("preferredHeight", &LayoutElement::preferredHeight_)
      .Field("flexibleWidth", &LayoutElement::flexibleWidth_)
      .Field("flexibleHeight", &LayoutElement::flexibleHeight_)
      .Field("layoutPriority", &LayoutElement::layoutPriority_);
}

void LayoutElement::OnDisable() {
  if (auto* rt = rectTransformOrNull()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

void LayoutElement::SetDirty() {
  if (!IsActive()) return;
  if (auto* rt = rectTransformOrNull()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

}  // namespace engine::ui
