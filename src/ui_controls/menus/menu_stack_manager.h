#pragma once
// Keeps the stack of open menus: creates them from prefabs, stacks their canvases, hides what they cover.
#include <string>
#include <vector>

#include "engine/core/behaviour.h"

namespace ui_controls {

class MenuScreen;

/// The scene's menu stack, reached through Instance. Each opened menu's canvas sorts one above the menu below;
/// a menu that hides those underneath deactivates them until it closes. Escape goes to the top menu.
class MenuStackManager final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<MenuStackManager>& type);

  static MenuStackManager* Instance() { return instance_.Get(); }

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  /// A copy, under this object, of the prefab called `name`.
  engine::GameObject& CreateInstance(const std::string& name);
  /// The first prefab called `name`; throws when there is none.
  engine::GameObject& GetPrefab(const std::string& name) const;
  /// Stacks `menu` on top, hiding those it covers. A menu already on the stack stays where it is.
  void OpenMenu(MenuScreen& menu);
  /// Closes `menu`, which must be the top menu.
  void CloseMenu(MenuScreen& menu);
  /// Closes the top menu and shows again the menus it covered.
  void CloseTopMenu();

  /// The open menus, bottom first; destroyed menus are dropped.
  std::vector<MenuScreen*> Menus();

  std::vector<engine::Ref<MenuScreen>> menuPrefabs;
  int startMenuIndex = 0;  ///< The prefab opened on waking.

 private:
  void DropDestroyed();

  std::vector<engine::Ref<MenuScreen>> menuStack_;  ///< The back is the top.
  static inline engine::Ref<MenuStackManager> instance_;
};

}  // namespace ui_controls
