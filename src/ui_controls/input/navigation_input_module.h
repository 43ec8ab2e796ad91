#pragma once
// Drives selection-based UI from two axes and two buttons: moves, submits and cancels go to the selected object.
#include <string>

#include "engine/ui/events/base_input_module.h"

namespace ui_controls {

/// Sends move events to the selection while an axis is held (one at once, the next after `repeatDelay`, then
/// `inputActionsPerSecond` a second), and submit and cancel on their buttons. It is ready to run whenever it is on.
class NavigationInputModule : public engine::ui::BaseInputModule {
 public:
  static void Describe(engine::TypeInfo<NavigationInputModule>& type);

  bool ShouldActivateModule() override;
  void ActivateModule() override;
  void DeactivateModule() override;
  void Process() override;

  const std::string& horizontalAxis() const { return horizontalAxis_; }
  void SetHorizontalAxis(std::string value) { horizontalAxis_ = std::move(value); }
  const std::string& verticalAxis() const { return verticalAxis_; }
  void SetVerticalAxis(std::string value) { verticalAxis_ = std::move(value); }
  const std::string& submitButton() const { return submitButton_; }
  void SetSubmitButton(std::string value) { submitButton_ = std::move(value); }
  const std::string& cancelButton() const { return cancelButton_; }
  void SetCancelButton(std::string value) { cancelButton_ = std::move(value); }
  float inputActionsPerSecond() const { return inputActionsPerSecond_; }
  void SetInputActionsPerSecond(float value) { inputActionsPerSecond_ = value; }
  float repeatDelay() const { return repeatDelay_; }
  void SetRepeatDelay(float value) { repeatDelay_ = value; }

  /// Moves sent in a row in a similar direction.
  int consecutiveMoveCount() const { return consecutiveMoveCount_; }

 protected:
  /// The axes as -1, 0 or 1 where their buttons went down this frame, raw values otherwise.
  engine::Vector2 GetRawMoveVector() const;
  /// True when the selection used its update event.
  bool SendUpdateEventToSelectedObject();
  /// True when the move was used.
  bool SendMoveEventToSelectedObject();
  void SendSubmitEventToSelectedObject();

 private:
  float prevActionTime_ = 0;  ///< Unscaled seconds of the last move sent.
  engine::Vector2 lastMoveVector_;
  int consecutiveMoveCount_ = 0;
  std::string horizontalAxis_ = "Horizontal";
  std::string verticalAxis_ = "Vertical";
  std::string submitButton_ = "Submit";
  std::string cancelButton_ = "Cancel";
  float inputActionsPerSecond_ = 10;
  float repeatDelay_ = 0.1f;  ///< Seconds before the first repeat.
};

}  // namespace ui_controls
