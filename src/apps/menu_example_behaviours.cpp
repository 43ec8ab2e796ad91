/*
 * Opens a chain of menus, from main to options to confirmation, and prints the open ones on a
 * label. The registered methods either ask for the next menu through its static Show or close
 * their own with Hide. The menu stack manager holds the list of open menus, and the report reads
 * it again on each frame.
 */
#include "menu_example_behaviours.h"

#include "engine/core/game_object.h"
#include "ui_controls/menus/menu_stack_manager.h"

namespace apps {

void ExampleMainMenu::Describe(engine::TypeInfo<ExampleMainMenu>& type) {
  type.Base<ui_controls::MenuScreen>().Method("OpenOptions", &ExampleMainMenu::OpenOptions);
}
void ExampleMainMenu::OpenOptions() { ExampleOptionsMenu::Show(); }

void ExampleOptionsMenu::Describe(engine::TypeInfo<ExampleOptionsMenu>& type) {
  type.Base<ui_controls::MenuScreen>()
      .Method("OpenConfirm", &ExampleOptionsMenu::OpenConfirm)
      .Method("Back", &ExampleOptionsMenu::Back);
}
void ExampleOptionsMenu::OpenConfirm() { ExampleConfirmMenu::Show(); }
void ExampleOptionsMenu::Back() { Hide(); }

void ExampleConfirmMenu::Describe(engine::TypeInfo<ExampleConfirmMenu>& type) {
  type.Base<ui_controls::MenuScreen>().Method("Close", &ExampleConfirmMenu::Close);
}
void ExampleConfirmMenu::Close() { Hide(); }

void MenuStackReport::Describe(engine::TypeInfo<MenuStackReport>& type) {
  type.Field("label", &MenuStackReport::label);
}

void MenuStackReport::Update() {
  ui_controls::MenuStackManager* manager = ui_controls::MenuStackManager::Instance();
  if (!label || !manager) return;
  std::string text = "Open:";
  for (ui_controls::MenuScreen* menu : manager->Menus()) {
    std::string name = menu->Type().name();
    // Cuts a type name down to its middle: "ExampleOptionsMenu" loses 7 characters in front and 4
    // behind and becomes "Options".
    if (name.starts_with("Example")) name = name.substr(7);
    if (name.ends_with("Menu")) name.resize(name.size() - 4);
    // At 5 characters the text is still the bare "Open:", so the first name follows a space and
    // later ones an arrow, as in "Open: Main > Options".
    text += (text.size() > 5 ? " > " : " ") + name;
  }
  label->SetText(text);
}

void RegisterMenuExampleTypes() {
  engine::RegisterTypes<ExampleMainMenu, ExampleOptionsMenu, ExampleConfirmMenu, MenuStackReport>();
}

}  // namespace apps
