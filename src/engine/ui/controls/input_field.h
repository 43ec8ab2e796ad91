#pragma once
#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/ui/controls/selectable.h"

namespace engine {
class Camera;
}  // namespace engine

namespace engine::ui {

class InputFieldCaret;
class Text;

/// An editable line (or lines) of text shown through a text component. Selecting it starts editing: typed text
/// (UTF-8, from Input::inputString) goes in at the caret, the arrow keys, Home and End move it (with Shift they
/// select), Backspace and Delete remove, Return submits a single line and Escape cancels. Setting the text from
/// code raises onValueChanged at once, and only on a real change. Positions count code points.
class InputField : public Selectable,
                   public IUpdateSelectedHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IPointerClickHandler,
                   public ISubmitHandler {
 public:
  enum class ContentType {
    Standard,
    Autocorrected,
    IntegerNumber,
    DecimalNumber,
    Alphanumeric,
    Name,
    EmailAddress,
    Password,
    Pin,
  };
  enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

  static void Describe(TypeInfo<InputField>& type);
  InputField();
  ~InputField() override;

  std::string text() const;
  void SetText(std::string text) { SetTextInternal(std::move(text), true); }
  void SetTextWithoutNotify(std::string text) { SetTextInternal(std::move(text), false); }
  Text* textComponent() const;
  void SetTextComponent(Text* text);
  /// Shown while the text is empty.
  Graphic* placeholder() const;
  void SetPlaceholder(Graphic* graphic);
  /// Code points at most; 0 for no limit.
  int characterLimit = 0;
  ContentType contentType = ContentType::Standard;
  LineType lineType = LineType::SingleLine;
  bool readOnly = false;
  /// Shown in place of each character of a password or a pin.
  char32_t asteriskChar = U'*';
  /// Blinks a second; 0 keeps the caret on.
  float caretBlinkRate = 0.85f;
  float caretWidth = 2;
  Color caretColor{0.196f, 0.196f, 0.196f, 1};
  Color selectionColor{0.658f, 0.807f, 1, 0.752f};
  Event<std::string> onValueChanged;
  /// When editing ends, by submitting, cancelling or leaving the field.
  Event<std::string> onEndEdit;
  /// When a single line is submitted with Return.
  Event<std::string> onSubmit;
  /// Turns a typed character into the one inserted, or 0 to refuse it; after the content type's own rule.
  std::function<char32_t(const std::string& text, int index, char32_t added)> onValidateInput;

  bool isFocused() const { return focused_; }
  int caretPosition() const { return focus_; }
  void SetCaretPosition(int position);
  int selectionAnchorPosition() const { return anchor_; }
  int selectionFocusPosition() const { return focus_; }
  void SetSelection(int anchor, int focus);
  /// Whether the caret is drawn at this moment (it blinks).
  bool caretVisible() const { return focused_ && caretShown_; }
  bool multiLine() const { return lineType != LineType::SingleLine; }

  void ActivateInputField();
  void DeactivateInputField();
  void SelectAll() { SetSelection(0, length()); }

  void OnUpdateSelected(BaseEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;
  void OnPointerClick(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void LateUpdate() override;

  /// The code point index nearest a screen point, for the caret.
  int CharacterIndexAt(Vector2 screenPoint, const Camera* camera) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  /// The content type's rule for a typed character: what goes in, or 0 for nothing.
  virtual char32_t Validate(const std::u32string& text, int position, char32_t ch) const;
  /// Inserts a typed character at the caret (over the selection), within the limit.
  virtual void Insert(char32_t ch);
  /// Shows the text (masked for passwords) and the placeholder.
  virtual void UpdateLabel();

 private:
  int length() const { return static_cast<int>(text_.size()); }
  void SetTextInternal(std::string text, bool notify);
  void Changed();
  bool DeleteSelection();
  void Backspace();
  void ForwardSpace();
  void MoveCaret(int position, bool extend);
  void RefreshCaret();
  void SetTextInput(bool on);

  std::u32string text_;
  std::u32string original_;  ///< As it was when editing began, for Escape.
  Ref<Text> textComponent_;
  Ref<Graphic> placeholder_;
  Ref<InputFieldCaret> caret_;
  bool focused_ = false;
  bool caretShown_ = true;
  float blinkStart_ = 0;
  int anchor_ = 0;
  int focus_ = 0;
  int dragAnchor_ = 0;
};

}  // namespace engine::ui
