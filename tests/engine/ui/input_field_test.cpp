/*
 * Drives one InputField with simulated taps, keys and typed text, and checks the field, its label
 * and its two events together. SetUp wires the events to the vectors changes and ends, which the
 * tests then compare. Input is queued in InputBackend first and shows its effect once Frames has
 * run.
 */
#include "engine/ui/controls/input_field.h"

#include <vector>

#include "engine/ui/text.h"
#include "engine/ui/ui_event_fixture.h"
#include "support/log_guard.h"

using namespace engine;
using namespace engine::ui;
using fallwise::testing::UIEventTest;

namespace {

class InputFieldTest : public UIEventTest {
 protected:
  void SetUp() override {
    UIEventTest::SetUp();
    RawImage& body = Target("Field", Rect(100, 100, 500, 80));
    RectTransform& labelRect = Box("Text", Rect(), &body.gameObject());
    // The label stretches over the 500 x 80 body less 20 x 10, which makes it 480 x 70.
    labelRect.SetLayout({0, 0}, {1, 1}, {0, 0}, {-20, -10}, {0.5f, 0.5f});
    label = &labelRect.gameObject().AddComponent<Text>();
    label->SetFontSize(40);
    field = &body.gameObject().AddComponent<InputField>();
    field->SetTextComponent(label);
    field->onValueChanged.AddListener(Action<std::string>(
        nullptr, [this](std::string v) { changes.push_back(v); }, 1));
    field->onEndEdit.AddListener(Action<std::string>(
        nullptr, [this](std::string v) { ends.push_back(v); }, 2));
    Frames(1);
  }
  void Type(const char* utf8) {
    InputBackend::Text(utf8);
    Frames(1);
  }

  Text* label = nullptr;
  InputField* field = nullptr;
  std::vector<std::string> changes, ends;
};

TEST_F(InputFieldTest, TypingEditsAtTheCaretAndCodeSetsRaiseOnlyRealChanges) {
  Tap({300, 140});
  EXPECT_TRUE(field->isFocused());
  Type("héllo");
  EXPECT_EQ(field->text(), "héllo");
  EXPECT_EQ(label->text(), "héllo");
  EXPECT_EQ(field->caretPosition(), 5);
  Key(KeyCode::LeftArrow);
  Key(KeyCode::LeftArrow);
  // The arrows took the caret from 5 to 3, so backspace removes the first l and the exclamation
  // mark goes in at 2, right after the é.
  Type("\b!");  // backspace takes the é's neighbour before the caret
  EXPECT_EQ(field->text(), "hé!lo");
  EXPECT_EQ(changes.back(), "hé!lo");
  InputBackend::KeyDown(KeyCode::Return);
  // The key and its newline character arrive in the same frame; the edit must end once, with no
  // newline in the text.
  InputBackend::Text("\n");
  Frames(1);
  InputBackend::KeyUp(KeyCode::Return);
  Frames(1);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ends, (std::vector<std::string>{"hé!lo"}));

  changes.clear();
  field->SetText("abc");
  field->SetText("abc");
  field->SetTextWithoutNotify("xyz");
  EXPECT_EQ(changes, (std::vector<std::string>{"abc"}));
  EXPECT_EQ(label->text(), "xyz");
}

TEST_F(InputFieldTest, LimitsContentTypesMaskingAndEscape) {
  field->characterLimit = 4;
  field->contentType = InputField::ContentType::IntegerNumber;
  // The letter is dropped before the limit counts: the minus, 1, 2 and 3 fill the four places and
  // the 4 is cut off.
  field->SetText("-12a34");
  EXPECT_EQ(field->text(), "-123");
  field->SetText("");
  Tap({300, 140});
  Type("7-x8 9");
  EXPECT_EQ(field->text(), "789");
  Key(KeyCode::Escape);  // back to what it was when editing began
  EXPECT_EQ(field->text(), "");
  EXPECT_FALSE(field->isFocused());

  field->contentType = InputField::ContentType::Password;
  // With a limit of 0 all six letters get through.
  field->characterLimit = 0;
  field->SetText("secret");
  EXPECT_EQ(label->text(), "******");
  EXPECT_EQ(field->text(), "secret");
}

}  // namespace
