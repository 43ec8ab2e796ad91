/*
 * Keeps open menus in a vector whose back is the top, and turns opening and closing into
 * activation, sorting order and destruction. Awake publishes the instance and opens the start
 * menu; later menus arrive through OpenMenu and leave through CloseMenu or CloseTopMenu. The stack
 * holds weak references, so the methods that use it first call DropDestroyed.
 */
#include "ui_controls/menus/menu_stack_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "ui_controls/menus/menu_screen.h"

namespace ui_controls {

namespace {
// A menu without a canvas counts as order 0, so one opened on top of it gets 1.
int SortingOrderOf(const MenuScreen& menu) {
  auto* canvas = menu.GetComponent<engine::ui::Canvas>();
  return canvas ? canvas->sortingOrder : 0;
}
}  // namespace

void MenuScreen::Describe(engine::TypeInfo<MenuScreen>& type) {
  type.Field("destroyWhenClosed", &MenuScreen::destroyWhenClosed)
      .Field("disableMenusUnderneath", &MenuScreen::disableMenusUnderneath);
}

void MenuStackManager::Describe(engine::TypeInfo<MenuStackManager>& type) {
  type.Field("menuPrefabs", &MenuStackManager::menuPrefabs).Field("startMenuIndex", &MenuStackManager::startMenuIndex);
}

void MenuStackManager::Awake() {
  instance_ = this;
  // The range tests come first, so that a bad index is never used to read the vector.
  if (startMenuIndex < 0 || startMenuIndex >= static_cast<int>(menuPrefabs.size()) || !menuPrefabs[startMenuIndex]) {
    engine::Debug::LogError("the menu stack's start menu index names no menu prefab; no menu is opened", DebugPath());
    return;
  }
  engine::GameObject& created = CreateInstance(menuPrefabs[startMenuIndex]->gameObject().name());
  if (auto* menu = created.GetComponent<MenuScreen>()) OpenMenu(*menu);
}

void MenuStackManager::OnDestroy() {
  // Another manager may have taken the slot since, and its registration must survive.
  if (instance_.Get() == this) instance_ = nullptr;
}

void MenuStackManager::Update() {
  // Runs before back() is read, as the top menu may have been destroyed without being closed.
  DropDestroyed();
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && !menuStack_.empty()) menuStack_.back()->OnBackPressed();
}

engine::GameObject& MenuStackManager::GetPrefab(const std::string& name) const {
  for (const auto& prefab : menuPrefabs)
    if (prefab && prefab->gameObject().name() == name) return prefab->gameObject();
  throw std::runtime_error("the menu stack has no menu prefab called " + name);
}

engine::GameObject& MenuStackManager::CreateInstance(const std::string& name) {
  return engine::Instantiate(GetPrefab(name), &transform());
}

void MenuStackManager::DropDestroyed() {
  std::erase_if(menuStack_, [](const engine::Ref<MenuScreen>& m) { return !m; });
}

std::vector<MenuScreen*> MenuStackManager::Menus() {
  DropDestroyed();
  std::vector<MenuScreen*> out;
  for (const auto& m : menuStack_) out.push_back(m.Get());
  return out;
}

void MenuStackManager::OpenMenu(MenuScreen& menu) {
  DropDestroyed();
  // A second entry for the same menu would need a second close, so the stack is left as it is.
  if (std::any_of(menuStack_.begin(), menuStack_.end(), [&](const auto& m) { return m.Get() == &menu; })) return;
  if (menuStack_.empty()) {
    menuStack_.emplace_back(&menu);
    return;
  }
  if (menu.disableMenusUnderneath) {
    // Say A hides what is below and B does not: opening C over A and B deactivates B, then A, and
    // stops. Menus under A were already hidden when A opened.
    for (auto it = menuStack_.rbegin(); it != menuStack_.rend(); ++it) {
      (*it)->gameObject().SetActive(false);
      if ((*it)->disableMenusUnderneath) break;
    }
  }
  // Must come before the push, while back() is still the menu underneath. The first menu on an
  // empty stack returns earlier and keeps its own order.
  if (auto* canvas = menu.GetComponent<engine::ui::Canvas>())
    canvas->sortingOrder = SortingOrderOf(*menuStack_.back()) + 1;
  menuStack_.emplace_back(&menu);
}

void MenuStackManager::CloseMenu(MenuScreen& menu) {
  DropDestroyed();
  const std::string type = menu.Type().name();
  if (menuStack_.empty()) {
    engine::Debug::LogError(fmt::format("cannot close {}: no menu is open", type), menu.DebugPath());
    return;
  }
  if (menuStack_.back().Get() != &menu) {
    engine::Debug::LogError(fmt::format("cannot close {}: it is not the top menu", type), menu.DebugPath());
    return;
  }
  CloseTopMenu();
}

void MenuStackManager::CloseTopMenu() {
  DropDestroyed();
  if (menuStack_.empty()) {
    engine::Debug::LogError("cannot close the top menu: no menu is open", DebugPath());
    return;
  }
  MenuScreen& top = *menuStack_.back();
  // Popped before the loop below, which must start at the menu that is now on top. The reference
  // stays usable, since popping drops just the stack's entry.
  menuStack_.pop_back();
  if (top.destroyWhenClosed)
    engine::Destroy(top.gameObject());
  else
    top.gameObject().SetActive(false);
  // Mirrors the walk in OpenMenu: with A and B left from that example, B and then A come back, and
  // menus under A stay hidden.
  for (auto it = menuStack_.rbegin(); it != menuStack_.rend(); ++it) {
    (*it)->gameObject().SetActive(true);
    if ((*it)->disableMenusUnderneath) break;
  }
}

}  // namespace ui_controls
