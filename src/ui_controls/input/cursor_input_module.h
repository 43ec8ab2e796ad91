#pragma once
// The event system's end of a cursor that moves through the world: it sends UI events to world objects.
#include "engine/core/ref.h"
#include "engine/core/vector.h"
#include "engine/ui/events/base_input_module.h"

namespace ui_controls {

/// One registry for the whole program: the module that woke last lends its event system to the static pointer
/// operations, through which a world cursor enters, leaves and submits objects. Without a registered module
/// they do nothing.
class CursorInputModule : public engine::ui::BaseInputModule {
 public:
  static void Describe(engine::TypeInfo<CursorInputModule>& type);

  void Awake() override;
  /// Only when no other module on its object is on: it must not take the frames of the pointer module beside it.
  bool ShouldActivateModule() override;
  void Process() override;

  /// Makes `object` the selection and sends it a submit.
  static void PointerSubmit(engine::GameObject* object);
  /// Sends `object` a pointer enter at the cursor's position.
  static void PointerEnter(engine::GameObject* object);
  /// Sends `object` a pointer exit and a deselect.
  static void PointerExit(engine::GameObject* object);

  /// The object last submitted.
  static engine::GameObject* target() { return target_.Get(); }
  static CursorInputModule* module() { return module_.Get(); }
  /// True while a submit is being delivered.
  static bool busy() { return busy_; }
  /// The cursor's world position, published every frame by the cursor.
  static engine::Vector3 cursorPosition() { return cursorPosition_; }
  static void SetCursorPosition(engine::Vector3 position) { cursorPosition_ = position; }

 private:
  static inline engine::Ref<engine::GameObject> target_;
  static inline engine::Ref<CursorInputModule> module_;
  static inline bool busy_ = false;
  static inline engine::Vector3 cursorPosition_;
};

}  // namespace ui_controls
