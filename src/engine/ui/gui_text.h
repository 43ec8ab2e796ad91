#pragma once
// The legacy screen text: a line drawn over everything, placed by its object's position read as a fraction of
// the screen (x and y from 0 to 1, from the lower left), with its anchor at that point.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/color.h"
#include "engine/core/type_info.h"
#include "engine/graphics/text/text_generator.h"

namespace engine::ui {

class GuiText final : public Behaviour {
 public:
  static void Describe(TypeInfo<GuiText>& type);

  void OnGUI() override;

  std::string text;
  float fontSize = 36;
  Color color = Color::white();
  TextAnchor anchor = TextAnchor::UpperLeft;  ///< The point of the text that sits on the position.
  Vector2 pixelOffset;                        ///< Pixels added to the position.
};

}  // namespace engine::ui
