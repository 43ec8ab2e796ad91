#pragma once
// A text field that shows the picker's colour in hexadecimal (#RRGGBB, or #RRGGBBAA with alpha) and sets it from
// what is typed once editing ends: 3, 4, 6 or 8 digits, with or without the leading #.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/core/type_info.h"

namespace engine::ui {
class InputField;
}  // namespace engine::ui

namespace ui_graphics {

class HsvColorPicker;

class HexColourInput final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<HexColourInput>& type);
  /// Logged (as information) for a text that is not a colour.
  static constexpr const char* kRefusedMessage = "not a hexadecimal colour; the colour stays as it was";

  void Awake() override;
  void OnDestroy() override;
  void ShowColorAsHex(engine::Color color);
  void ApplyHexText(std::string text);
  std::string FormatHexText(engine::Color32 color) const;
  /// False, with a clear colour, for a text that is not 3, 4, 6 or 8 hexadecimal digits after an optional #.
  static bool ParseHexText(const std::string& text, engine::Color32& out);

  engine::Ref<HsvColorPicker> picker;
  /// Shows and reads four bytes instead of three.
  bool includeAlpha = false;

 private:
  engine::Ref<engine::ui::InputField> inputField_;
};

}  // namespace ui_graphics
