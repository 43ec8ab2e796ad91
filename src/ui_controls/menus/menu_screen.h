#pragma once
// The base of full-screen menus that open on top of each other, and the static open and close of a menu type.
#include "engine/core/behaviour.h"
#include "engine/core/log.h"
#include "engine/core/type_info.h"

namespace ui_controls {

/// A menu: the root of a prefab that also carries a canvas, for its sorting order.
class MenuScreen : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<MenuScreen>& type);

  /// The menu's answer to the back key.
  virtual void OnBackPressed() = 0;

  bool destroyWhenClosed = true;  ///< Closing destroys the menu; otherwise it is only deactivated.
  /// Opening this menu hides those below it, down to and including the first that itself hides those below.
  bool disableMenusUnderneath = true;
};

/// A menu type with one instance at a time, opened and closed by a call on the type. The prefab must be named
/// like the type.
template <class T>
class SingletonMenuScreen : public MenuScreen {
 public:
  static T* Instance() { return instance_.Get(); }

  /// Creates the menu from its prefab when there is no instance, else shows the instance, and stacks it.
  static void Open();
  /// Closes the instance, which must be the top menu.
  static void Close();

  void OnBackPressed() override { Close(); }

 protected:
  void Awake() override { instance_ = static_cast<T*>(this); }
  void OnDestroy() override {
    if (instance_.Get() == this) instance_ = nullptr;
  }

 private:
  static inline engine::Ref<T> instance_;
};

/// A singleton menu with the entry points Show and Hide.
template <class T>
class BasicMenuScreen : public SingletonMenuScreen<T> {
 public:
  static void Show() { SingletonMenuScreen<T>::Open(); }
  static void Hide() { SingletonMenuScreen<T>::Close(); }
};

}  // namespace ui_controls

#include "ui_controls/menus/menu_stack_manager.h"

namespace ui_controls {

template <class T>
void SingletonMenuScreen<T>::Open() {
  MenuStackManager* manager = MenuStackManager::Instance();
  if (!manager) {
    engine::Debug::LogError("a menu was opened with no menu stack manager in the scene");
    return;
  }
  if (!instance_)
    manager->CreateInstance(engine::TypeOf<T>().name());
  else
    instance_->gameObject().SetActive(true);
  if (instance_) manager->OpenMenu(*instance_);
}

template <class T>
void SingletonMenuScreen<T>::Close() {
  if (!instance_) {
    engine::Debug::LogErrorFormat("no {} is open to close", engine::TypeOf<T>().name());
    return;
  }
  if (MenuStackManager* manager = MenuStackManager::Instance()) manager->CloseMenu(*instance_);
}

}  // namespace ui_controls
