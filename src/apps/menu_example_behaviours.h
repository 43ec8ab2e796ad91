#pragma once
// The three menus of the menu stack example, and a label that shows the stack.
#include "engine/core/behaviour.h"
#include "engine/ui/text.h"
#include "ui_controls/menus/menu_screen.h"

namespace apps {

/// The bottom menu: it opens the options.
class ExampleMainMenu final : public ui_controls::BasicMenuScreen<ExampleMainMenu> {
 public:
  static void Describe(engine::TypeInfo<ExampleMainMenu>& type);
  void OpenOptions();
  /// The bottom menu stays: the back key does nothing here.
  void OnBackPressed() override {}
};

/// Covers the main menu; opens the confirmation or goes back.
class ExampleOptionsMenu final : public ui_controls::BasicMenuScreen<ExampleOptionsMenu> {
 public:
  static void Describe(engine::TypeInfo<ExampleOptionsMenu>& type);
  void OpenConfirm();
  void Back();
};

/// A dialog over the options, which stay visible under it.
class ExampleConfirmMenu final : public ui_controls::BasicMenuScreen<ExampleConfirmMenu> {
 public:
  static void Describe(engine::TypeInfo<ExampleConfirmMenu>& type);
  void Close();
};

/// Shows the open menus, bottom first, every frame.
class MenuStackReport final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<MenuStackReport>& type);
  void Update() override;
  engine::Ref<engine::ui::Text> label;
};

void RegisterMenuExampleTypes();

}  // namespace apps
