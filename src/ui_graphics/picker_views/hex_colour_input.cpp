/*
 * Converts between the picker's colour and hexadecimal text in an input field. The picker's colour
 * event formats the colour into the field, and the end of an edit parses the text and sets the
 * picker. Parsing checks the whole text against a pattern first, so the digit handling after it
 * can rely on the length and the characters.
 */
#include "ui_graphics/picker_views/hex_colour_input.h"

#include <fmt/format.h>

#include <regex>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/controls/input_field.h"
#include "ui_graphics/color_picker/hsv_color_picker.h"

namespace ui_graphics {

using engine::Color32;

namespace {
constexpr char kPrefix = '#';

// The pattern is compiled on the first call and kept, as building a regex costs far more than
// matching a short text.
const std::regex& HexPattern() {
  static const std::regex pattern("^#?([0-9a-fA-F]{3,4}|[0-9a-fA-F]{6}|[0-9a-fA-F]{8})$");
  return pattern;
}

// Needs digits that already passed the pattern, since stoi throws on text it cannot read. Two
// digits give at most 255, which fits the byte.
uint8_t HexByte(const std::string& digits) { return static_cast<uint8_t>(std::stoi(digits, nullptr, 16)); }
}  // namespace

void HexColourInput::Describe(engine::TypeInfo<HexColourInput>& type) {
  type.Field("picker", &HexColourInput::picker)
      .Field("includeAlpha", &HexColourInput::includeAlpha)
      .Method("ApplyHexText", &HexColourInput::ApplyHexText);
}

void HexColourInput::Awake() {
  inputField_ = gameObject().GetComponent<engine::ui::InputField>();
  inputField_->onEndEdit.AddListener({this, &HexColourInput::ApplyHexText});
  picker->colorChangedEvent.AddListener({this, &HexColourInput::ShowColorAsHex});
}

void HexColourInput::OnDestroy() {
  if (inputField_) inputField_->onEndEdit.RemoveListener({this, &HexColourInput::ApplyHexText});
  if (picker) picker->colorChangedEvent.RemoveListener({this, &HexColourInput::ShowColorAsHex});
}

void HexColourInput::ShowColorAsHex(engine::Color color) { inputField_->SetText(FormatHexText(color)); }

void HexColourInput::ApplyHexText(std::string text) {
  Color32 parsed;
  if (!ParseHexText(text, parsed)) {
    engine::Debug::Log(kRefusedMessage, DebugPath());
    return;
  }
  // Bytes become fractions of 255: 51 gives 0.2 and 255 gives exactly 1.
  picker->SetPickedColor(engine::Color(parsed.r / 255.0f, parsed.g / 255.0f, parsed.b / 255.0f, parsed.a / 255.0f));
}

std::string HexColourInput::FormatHexText(Color32 c) const {
  // Two digits with a leading zero for each byte, so 5 is written 05 and the length stays fixed.
  if (includeAlpha) return fmt::format("#{:02X}{:02X}{:02X}{:02X}", c.r, c.g, c.b, c.a);
  return fmt::format("#{:02X}{:02X}{:02X}", c.r, c.g, c.b);
}

bool HexColourInput::ParseHexText(const std::string& text, Color32& out) {
  // Set before the check, so a refused text still leaves the caller a defined value.
  out = Color32(0, 0, 0, 0);
  if (!std::regex_match(text, HexPattern())) return false;
  const size_t p = !text.empty() && text[0] == kPrefix ? 1 : 0;
  const size_t length = text.size() - p;
  auto pair = [&](size_t at) { return HexByte(text.substr(p + at, 2)); };
  // Short forms repeat each digit: F80 reads as FF, 88, 00.
  auto doubled = [&](size_t at) { return HexByte(std::string(2, text[p + at])); };
  if (length == 8) {
    out = Color32(pair(0), pair(2), pair(4), pair(6));
  } else if (length == 6) {
    out = Color32(pair(0), pair(2), pair(4), 255);
  } else {
    // Only 3 or 4 digits can get here, as the pattern refuses 5 and 7. Without a fourth digit the
    // colour is opaque.
    out = Color32(doubled(0), doubled(1), doubled(2), length == 4 ? doubled(3) : 255);
  }
  return true;
}

}  // namespace ui_graphics
