/*
 * Builds the caret or selection mesh from the field's selection and the label's generated
 * characters and lines. A collapsed selection gives one thin quad while the blink shows it;
 * otherwise each line touched gets a box. Nothing is drawn unless the field is being edited.
 */
#include "engine/ui/controls/input_field_caret.h"

#include <algorithm>

#include "engine/ui/controls/input_field.h"
#include "engine/ui/image_geometry.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/vertex_helper.h"

namespace engine::ui {

void InputFieldCaret::SetField(InputField* field) {
  field_ = field;
  // It lies over the text and must not take pointer events meant for the field.
  SetRaycastTarget(false);
  SetVerticesDirty();
}

void InputFieldCaret::OnPopulateMesh(VertexHelper& vh) {
  InputField* field = field_.Get();
  Text* text = field ? field->textComponent() : nullptr;
  if (!field || !text || !field->isFocused()) return;
  const TextGenerator& gen = text->cachedTextGenerator();
  const auto& chars = gen.characters();
  const auto& lines = gen.lines();
  const float fallbackHeight = text->fontSize() * text->lineSpacing();
  // The line that holds the caret stop before code point `index` (the end counts as the last line).
  auto lineOf = [&](int index) {
    // With lines starting at 0, 6 and 12, index 6 belongs to the second line, not to the end of
    // the first.
    int line = 0;
    for (size_t i = 1; i < lines.size(); ++i)
      if (lines[i].startCharIdx <= index) line = static_cast<int>(i);
    return line;
  };
  auto stop = [&](int index) -> Vector2 {
    if (chars.empty()) {
      const Rect r = rectTransform().rect();
      // Without characters there is no cursor position, so the label's horizontal alignment picks
      // the left, centre or right of the rectangle.
      const int column = static_cast<int>(text->alignment()) % 3;
      return {column == 0 ? r.xMin() : (column == 1 ? r.center().x : r.xMax()), r.yMax()};
    }
    if (index < static_cast<int>(chars.size())) return chars[static_cast<size_t>(index)].cursorPos;
    const TextCharacter& last = chars.back();
    return {last.cursorPos.x + last.charWidth, last.cursorPos.y};
  };
  auto heightOf = [&](int line) {
    return line < static_cast<int>(lines.size()) ? lines[static_cast<size_t>(line)].height : fallbackHeight;
  };

  const int a = std::min(field->selectionAnchorPosition(), field->selectionFocusPosition());
  const int b = std::max(field->selectionAnchorPosition(), field->selectionFocusPosition());
  if (a == b) {
    if (!field->caretVisible()) return;
    const Vector2 at = stop(b);
    const float h = heightOf(lineOf(b));
    const float w = field->caretWidth;
    image_geometry::AddQuad(vh, {at.x - w * 0.5f, at.y - h}, {at.x + w * 0.5f, at.y}, field->caretColor, {0, 0},
                            {1, 1});
    return;
  }
  // One box for each line the selection touches.
  int start = a;
  while (start < b) {
    const int line = lineOf(start);
    const int nextLineStart =
        line + 1 < static_cast<int>(lines.size()) ? lines[static_cast<size_t>(line) + 1].startCharIdx : b;
    const int end = std::min(b, nextLineStart);
    const Vector2 from = stop(start);
    Vector2 to = stop(end);
    // When the selection runs on, stop(end) already lies on the next line, so the box ends at the
    // right edge of this line's last character. With lines starting at 0 and 6, a selection from 2
    // to 9 gives boxes for 2 to 6 and 6 to 9.
    if (end == nextLineStart && end < b && end > start) {
      const TextCharacter& c = chars[static_cast<size_t>(end - 1)];
      to = {c.cursorPos.x + c.charWidth, from.y};
    }
    image_geometry::AddQuad(vh, {from.x, from.y - heightOf(line)}, {to.x, from.y}, field->selectionColor, {0, 0},
                            {1, 1});
    if (end <= start) break;
    start = end;
  }
}

}  // namespace engine::ui
