#pragma once
#include <map>
#include <string>

#include "engine/ui/events/pointer_input_module.h"

namespace engine::ui {

/// Touches, the mouse, and keyboard or controller navigation. Fingers (the left mouse button is one) press,
/// drag and click; the mouse alone hovers, scrolls and uses its other buttons, so one press never reaches the UI
/// twice. The selected object gets moves from the axes (repeating while held), Submit and Cancel.
class StandaloneInputModule : public PointerInputModule {
 public:
  static void Describe(TypeInfo<StandaloneInputModule>& type);

  std::string horizontalAxis = "Horizontal";
  std::string verticalAxis = "Vertical";
  std::string submitButton = "Submit";
  std::string cancelButton = "Cancel";
  /// Moves a second while an axis is held.
  float inputActionsPerSecond = 10;
  /// Seconds before a held axis starts repeating.
  float repeatDelay = 0.5f;
  /// Runs even when nothing has happened yet.
  bool forceModuleActive = false;

  void UpdateModule() override;
  bool ShouldActivateModule() override;
  void ActivateModule() override;
  void DeactivateModule() override;
  void Process() override;

 protected:
  /// Sends the selected object its every-frame update; true when it used the event.
  virtual bool SendUpdateEventToSelectedObject();
  virtual bool SendMoveEventToSelectedObject();
  virtual bool SendSubmitEventToSelectedObject();
  /// True when there were touches this frame.
  virtual bool ProcessTouchEvents();
  virtual void ProcessTouchPress(PointerEventData& pointerEvent, bool pressed, bool released);
  virtual void ProcessMouseEvent();
  virtual void ProcessMousePress(const ButtonState& button);
  Vector2 GetRawMoveVector() const;

 private:
  /// What a lifted finger had pressed, so that its next press can count as a double click.
  struct LastTap {
    Ref<GameObject> press;
    float time = 0;
    int count = 0;
  };
  std::map<int, LastTap> lastTaps_;
  float prevActionTime_ = 0;
  Vector2 lastMoveVector_;
  int consecutiveMoveCount_ = 0;
  Vector2 lastMousePosition_;
  Vector2 mousePosition_;
};

}  // namespace engine::ui
