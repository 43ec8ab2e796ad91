#pragma once
// A tab of the paged menu: a click shows its page and marks the tab selected; the others, told by
// ModeToggled, look unselected again.
#include "engine/core/behaviour.h"
#include "engine/core/color.h"
#include "engine/core/type_info.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/text.h"

namespace screens {

class MenuPagesScreen;

class ModeToggleButton final : public engine::Behaviour {
 public:
  static constexpr float kSelectedMinWidth = 500;
  /// The selected look of the second page's tab.
  static constexpr engine::Color kSecondPageColour{0.86320752f, 0.05282390f, 0, 1};

  static void Describe(engine::TypeInfo<ModeToggleButton>& type);

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnClick();
  void ResetLook();

  engine::Ref<engine::ui::LayoutElement> layoutElement;
  engine::Ref<engine::ui::Image> image;
  engine::Color selectedColour{0.13679250f, 0.94717610f, 1, 1};
  engine::Ref<MenuPagesScreen> pagesScreen;
  engine::Ref<engine::ui::Button> button;
  engine::Ref<engine::ui::Text> labelText;
  int pageIndex = 0;
};

}  // namespace screens
