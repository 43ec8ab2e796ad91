/*
 * Copies the stored visibility, caption and position onto the item's objects in Start; SetCaption
 * and SetPosition only store their values, so they take effect when called before it.
 */
#include "screens/common/ui_hint_label.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace screens {

void UiHintLabel::Describe(engine::TypeInfo<UiHintLabel>& type) {
  type.Field("showTarget", &UiHintLabel::showTarget)
      .Field("targetObject", &UiHintLabel::targetObject)
      .Field("captionText", &UiHintLabel::captionText)
      .Field("caption", &UiHintLabel::caption)
      .Field("position", &UiHintLabel::position);
}

void UiHintLabel::Start() {
  targetObject->SetActive(showTarget);
  captionText->SetText(caption.empty() ? std::string(kFallbackCaption) : caption);
  auto& rect = *GetComponent<engine::ui::RectTransform>();
  rect.SetAnchoredPosition(position);
  // PlaceCells in GridLayoutBuilder writes the same two offsets from the same stored point.
  rect.SetOffsetMin(position);
  rect.SetOffsetMax(position);
}

}  // namespace screens
