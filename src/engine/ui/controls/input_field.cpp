/*
 * Holds the text as code points with a selection between anchor_ and focus_; focus_ is the caret,
 * and the two are equal when nothing is selected. Editing runs from ActivateInputField to
 * DeactivateInputField, which switch focused_ and the window's text input. In between,
 * OnUpdateSelected turns keys and typed characters into caret moves and edits, and an edit that
 * goes through ends in Changed, which repaints the label and raises onValueChanged. The pointer
 * handlers find their indices with CharacterIndexAt. The InputFieldCaret reads this state back
 * when it draws, so changes to it go through RefreshCaret.
 */
#include "engine/ui/controls/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/graphics/text/utf8.h"
#include "engine/input/input.h"
#include "engine/platform/runtime.h"
#include "engine/ui/controls/input_field_caret.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/text.h"

namespace engine::ui {

namespace {
bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
// Every code point past ASCII counts as a letter, so accented and non-Latin text passes the Name,
// Alphanumeric and EmailAddress rules.
bool IsLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c > 0x7F; }
}  // namespace

void InputField::Describe(TypeInfo<InputField>& type) {
  using F = InputField;
  // Text written through this property raises no onValueChanged. The text component and
  // placeholder are written straight to their fields, past their setters, and OnEnable's
  // UpdateLabel then brings them up to date.
  type.Base<Selectable>()
      .Property("text", &F::text, &F::SetTextWithoutNotify)
      .Field("textComponent", &F::textComponent_)
      .Field("placeholder", &F::placeholder_)
      .Field("characterLimit", &F::characterLimit)
      .Field("contentType", &F::contentType)
      .Field("lineType", &F::lineType)
      .Field("readOnly", &F::readOnly)
      .Field("caretBlinkRate", &F::caretBlinkRate)
      .Field("caretWidth", &F::caretWidth)
      .Field("caretColor", &F::caretColor)
      .Field("selectionColor", &F::selectionColor)
      .Field("onValueChanged", &F::onValueChanged)
      .Field("onEndEdit", &F::onEndEdit)
      .Field("onSubmit", &F::onSubmit)
      .Method("SetText", &F::SetText)
      .Method("ActivateInputField", &F::ActivateInputField)
      .Method("DeactivateInputField", &F::DeactivateInputField);
}

InputField::InputField() = default;
InputField::~InputField() = default;

std::string InputField::text() const { return EncodeUtf8(text_); }

Text* InputField::textComponent() const { return textComponent_.Get(); }

void InputField::SetTextComponent(Text* text) {
  textComponent_ = text;
  if (text) text->SetSupportRichText(false);  // typed markup is shown as typed
  UpdateLabel();
}

Graphic* InputField::placeholder() const { return placeholder_.Get(); }

void InputField::SetPlaceholder(Graphic* graphic) {
  placeholder_ = graphic;
  UpdateLabel();
}

char32_t InputField::Validate(const std::u32string& text, int position, char32_t ch) const {
  // Control characters are refused for all content types. A line break gets past this test only
  // with MultiLineNewline, and must still pass the type's own rule below.
  if (ch < 0x20 && !(ch == U'\n' && lineType == LineType::MultiLineNewline)) return 0;
  const auto has = [&](char32_t c) { return text.find(c) != std::u32string::npos; };
  switch (contentType) {
    case ContentType::Standard:
    case ContentType::Autocorrected:
    case ContentType::Password:
      return ch;
    case ContentType::IntegerNumber:
      if (IsDigit(ch)) return ch;
      return ch == U'-' && position == 0 && !has(U'-') ? ch : 0;
    case ContentType::DecimalNumber:
      if (IsDigit(ch)) return ch;
      if (ch == U'-' && position == 0 && !has(U'-')) return ch;
      return ch == U'.' && !has(U'.') ? ch : 0;
    case ContentType::Pin:
      return IsDigit(ch) ? ch : 0;
    case ContentType::Alphanumeric:
      return IsDigit(ch) || IsLetter(ch) ? ch : 0;
    case ContentType::Name: {
      if (!IsLetter(ch) && ch != U' ' && ch != U'\'') return 0;
      // The start of the text counts as following a space, so a leading space is refused and the
      // first letter is raised. Fed one by one, "ann  lee" becomes "Ann Lee": the second space is
      // dropped and the l is raised.
      const char32_t before = position > 0 ? text[static_cast<size_t>(position) - 1] : U' ';
      if (ch == U' ' && before == U' ') return 0;
      // Words start with a capital.
      if (before == U' ' && ch >= U'a' && ch <= U'z') return ch - U'a' + U'A';
      return ch;
    }
    case ContentType::EmailAddress:
      if (IsDigit(ch) || IsLetter(ch)) return ch;
      if (ch == U'@') return has(U'@') ? 0 : ch;
      return std::u32string_view(U"!#$%&'*+-/=?^_`{|}~.").find(ch) != std::u32string_view::npos ? ch : 0;
  }
  return ch;
}

void InputField::SetTextInternal(std::string value, bool notify) {
  std::u32string next;
  const std::u32string typed = DecodeUtf8(value);
  for (char32_t c : typed) {
    if (characterLimit > 0 && static_cast<int>(next.size()) >= characterLimit) break;
    // Each character is checked against what has been kept so far, as if typed at the end: "1-2"
    // as an IntegerNumber gives "12", because the minus is not at position 0. Standard text skips
    // Validate, so code can set line breaks even in a single-line field.
    const char32_t kept = contentType == ContentType::Standard ? c : Validate(next, static_cast<int>(next.size()), c);
    if (kept) next.push_back(kept);
  }
  if (next == text_) return;
  text_ = std::move(next);
  // Shorter text pulls the selection back inside it: a caret at 8 moves to 3 when three characters
  // remain.
  anchor_ = std::min(anchor_, length());
  focus_ = std::min(focus_, length());
  UpdateLabel();
  if (notify) onValueChanged.Invoke(text());
}

void InputField::Changed() {
  UpdateLabel();
  onValueChanged.Invoke(text());
}

void InputField::SetCaretPosition(int position) { SetSelection(position, position); }

void InputField::SetSelection(int anchor, int focus) {
  anchor_ = Mathf::Clamp(anchor, 0, length());
  focus_ = Mathf::Clamp(focus, 0, length());
  RefreshCaret();
}

void InputField::MoveCaret(int position, bool extend) {
  position = Mathf::Clamp(position, 0, length());
  focus_ = position;
  if (!extend) anchor_ = position;
  RefreshCaret();
}

// Changes only the text and the selection. Callers follow it with Changed, or with the insertion
// that leads there, so that the label and listeners see one finished edit.
bool InputField::DeleteSelection() {
  if (anchor_ == focus_) return false;
  const int a = std::min(anchor_, focus_), b = std::max(anchor_, focus_);
  text_.erase(static_cast<size_t>(a), static_cast<size_t>(b - a));
  anchor_ = focus_ = a;
  return true;
}

void InputField::Insert(char32_t ch) {
  if (readOnly) return;
  // The rules and the limit are tested on the text as it would be without the selection, so a full
  // field still accepts a character typed over selected ones. With a limit of 5 and two characters
  // of "hello" selected, 3 remain and the character fits.
  std::u32string without = text_;
  const int a = std::min(anchor_, focus_), b = std::max(anchor_, focus_);
  without.erase(static_cast<size_t>(a), static_cast<size_t>(b - a));
  if (characterLimit > 0 && static_cast<int>(without.size()) >= characterLimit) return;
  char32_t kept = Validate(without, a, ch);
  if (kept && onValidateInput) kept = onValidateInput(EncodeUtf8(without), a, kept);
  if (!kept) return;
  // The selection goes only once the character has been accepted, so a refused one leaves it in
  // place. Afterwards focus_ is the start of the gap, which is the index the rules were given.
  DeleteSelection();
  text_.insert(text_.begin() + focus_, kept);
  anchor_ = focus_ = focus_ + 1;
  Changed();
}

void InputField::Backspace() {
  if (readOnly) return;
  // A selection is removed on its own, without the character before it. At the start of the text
  // with nothing selected, nothing changes and no event is raised.
  if (!DeleteSelection()) {
    if (focus_ == 0) return;
    text_.erase(static_cast<size_t>(focus_) - 1, 1);
    anchor_ = focus_ = focus_ - 1;
  }
  Changed();
}

void InputField::ForwardSpace() {
  if (readOnly) return;
  if (!DeleteSelection()) {
    if (focus_ >= length()) return;
    text_.erase(static_cast<size_t>(focus_), 1);
  }
  Changed();
}

void InputField::UpdateLabel() {
  if (Text* label = textComponent()) {
    std::u32string shown = text_;
    // One mask character stands for each code point, so indices into the label's characters still
    // match indices into text_.
    if (contentType == ContentType::Password || contentType == ContentType::Pin)
      shown.assign(text_.size(), asteriskChar);
    label->SetText(EncodeUtf8(shown));
  }
  if (Graphic* p = placeholder()) p->SetEnabled(text_.empty());
  RefreshCaret();
}

void InputField::RefreshCaret() {
  // Starts the blink again in its visible half, so the caret stays solid while it is being moved
  // or typed with.
  caretShown_ = true;
  blinkStart_ = Time::unscaledTime();
  if (InputFieldCaret* c = caret_.Get()) c->SetVerticesDirty();
}

void InputField::SetTextInput(bool on) {
  if (Runtime* runtime = Runtime::Current()) runtime->window().SetTextInput(on);
}

void InputField::ActivateInputField() {
  Text* label = textComponent();
  // Both selecting and clicking the field lead here, so a call while already editing must do
  // nothing; otherwise it would replace original_ with half-edited text and move the caret.
  if (focused_ || !label || !IsActive() || !IsInteractable()) return;
  if (!caret_) {
    // The caret shares the text's rectangle and space, drawn over it.
    GameObject& object = GameObject::Create(gameObject().name() + " Caret");
    auto& rt = object.AddComponent<RectTransform>();
    rt.SetParent(&label->transform(), false);
    // Stretched over the label with the same pivot, the caret has the label's local space, so
    // positions from the label's text generator can be used in its mesh unchanged.
    rt.SetLayout(Vector2::zero(), Vector2::one(), Vector2::zero(), Vector2::zero(), label->rectTransform().pivot());
    InputFieldCaret& caret = object.AddComponent<InputFieldCaret>();
    caret.SetField(this);
    caret_ = &caret;
  }
  focused_ = true;
  original_ = text_;
  anchor_ = focus_ = length();
  SetTextInput(true);
  RefreshCaret();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event below, so a listener that causes another deactivation returns at the
  // check above and onEndEdit is raised once for each editing session.
  focused_ = false;
  anchor_ = focus_;
  SetTextInput(false);
  RefreshCaret();
  onEndEdit.Invoke(text());
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  UpdateLabel();
}

void InputField::OnDisable() {
  // Editing ends while the base class is still enabled, so text input is switched off and
  // onEndEdit is raised for a field disabled in mid-edit.
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::LateUpdate() {
  if (!focused_ || caretBlinkRate <= 0) return;
  const float period = 1.0f / caretBlinkRate;
  // Visible for the first half of each period. At a rate of 0.85 the period is about 1.18 seconds,
  // so the caret shows for about 0.59 seconds and then hides as long.
  const bool shown = std::fmod(Time::unscaledTime() - blinkStart_, period) < period * 0.5f;
  if (shown == caretShown_) return;
  caretShown_ = shown;
  if (InputFieldCaret* c = caret_.Get()) c->SetVerticesDirty();
}

void InputField::OnUpdateSelected(BaseEventData& eventData) {
  if (!focused_) return;
  eventData.Use();
  const bool shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
  if (Input::GetKeyDown(KeyCode::Escape)) {
    // Restored before editing ends, so onEndEdit carries the text as it was at activation.
    text_ = original_;
    anchor_ = focus_ = length();
    UpdateLabel();
    DeactivateInputField();
    return;
  }
  if (Input::GetKeyDown(KeyCode::LeftArrow)) MoveCaret(focus_ - 1, shift);
  if (Input::GetKeyDown(KeyCode::RightArrow)) MoveCaret(focus_ + 1, shift);
  if (Input::GetKeyDown(KeyCode::Home)) MoveCaret(0, shift);
  if (Input::GetKeyDown(KeyCode::End)) MoveCaret(length(), shift);
  if (Input::GetKeyDown(KeyCode::Delete)) ForwardSpace();
  for (char32_t c : DecodeUtf8(Input::inputString())) {
    if (c == U'\b') {
      Backspace();
    } else if (c == U'\n' && lineType != LineType::MultiLineNewline) {
      // Copied first because onEndEdit listeners run inside DeactivateInputField and may change
      // the text; onSubmit still gets what was entered. The return drops any characters that came
      // after the line break.
      const std::string submitted = text();
      DeactivateInputField();
      onSubmit.Invoke(submitted);
      return;
    } else {
      Insert(c);
    }
  }
}

void InputField::OnSelect(BaseEventData& eventData) {
  Selectable::OnSelect(eventData);
  ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
  DeactivateInputField();
  Selectable::OnDeselect(eventData);
}

void InputField::OnSubmit(BaseEventData&) {
  if (!IsActive() || !IsInteractable()) return;
  // Starts editing again on a field that is still selected after Return or Escape ended it. The
  // onSubmit event is raised in OnUpdateSelected, not here.
  if (!focused_) ActivateInputField();
}

int InputField::CharacterIndexAt(Vector2 screenPoint, const Camera* camera) const {
  Text* label = textComponent();
  if (!label) return 0;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(label->rectTransform(), screenPoint, camera, local))
    return focus_;
  const TextGenerator& gen = label->cachedTextGenerator();
  const auto& chars = gen.characters();
  const auto& lines = gen.lines();
  if (chars.empty() || lines.empty()) return 0;
  size_t line = 0;
  // Takes the last line whose top is at or above the point. With tops at 0, -20 and -40, a y of
  // -25 gives the second line; points above the text give the first and points below it the last.
  for (size_t i = 0; i < lines.size(); ++i)
    if (local.y <= lines[i].topY) line = i;
  const int first = lines[line].startCharIdx;
  const int end = line + 1 < lines.size() ? lines[line + 1].startCharIdx : static_cast<int>(chars.size());
  for (int i = first; i < end; ++i) {
    const TextCharacter& c = chars[static_cast<size_t>(i)];
    // The middle of a character decides: one at x 10 and 8 wide puts the caret before it for x
    // below 14, and otherwise the search goes on.
    if (local.x < c.cursorPos.x + c.charWidth * 0.5f) return i;
  }
  // Past the end of a line that a line break ends: before the break.
  return line + 1 < lines.size() ? std::max(first, end - 1) : end;
}

void InputField::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  ActivateInputField();
  // A click that ends a drag is left out, as placing the caret would collapse the selection just
  // made.
  if (focused_ && !e.dragging) SetCaretPosition(CharacterIndexAt(e.position, e.pressEventCamera()));
}

void InputField::OnBeginDrag(PointerEventData& e) {
  if (!focused_ || e.button != PointerEventData::InputButton::Left) return;
  // Anchored where the button went down, not where the pointer was when the drag was recognised,
  // so the first characters passed over are selected too.
  dragAnchor_ = CharacterIndexAt(e.pressPosition, e.pressEventCamera());
  SetSelection(dragAnchor_, CharacterIndexAt(e.position, e.pressEventCamera()));
}

void InputField::OnDrag(PointerEventData& e) {
  if (!focused_ || e.button != PointerEventData::InputButton::Left) return;
  SetSelection(dragAnchor_, CharacterIndexAt(e.position, e.pressEventCamera()));
}

// Nothing is left to finish, since the selection is updated during the drag.
void InputField::OnEndDrag(PointerEventData&) {}

}  // namespace engine::ui
