#pragma once
// An entry of the world-list popup: a world's label and icon; a tap shows that world. Its world is its
// place among the popup's entries.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/color.h"
#include "engine/core/type_info.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace screens {

class ChapterSelectScreen;
class WorldListPopup;

class SelectButton final : public engine::Behaviour {
 public:
  /// The icon's tint: white, slightly see-through.
  static constexpr engine::Color kIconColor{1, 1, 1, 0.882f};

  static void Describe(engine::TypeInfo<SelectButton>& type);

  void Awake() override { Bind(); }
  void Start() override;
  /// Shows the label and the icon (none is allowed) and makes a tap call OnClick.
  void Setup(const std::string& label, engine::Sprite* icon);
  void OnClick();

  engine::Ref<engine::ui::Text> labelText;
  engine::Ref<engine::ui::Button> button;
  engine::Ref<engine::ui::Image> iconImage;
  engine::Ref<ChapterSelectScreen> screen;
  engine::Ref<WorldListPopup> popup;

 private:
  /// The lookups of Awake; Setup runs them itself on an entry made under an inactive parent.
  void Bind();
  bool bound = false;
};

}  // namespace screens
