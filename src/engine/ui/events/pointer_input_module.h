#pragma once
#include <map>
#include <memory>

#include "engine/input/touch.h"
#include "engine/ui/events/base_input_module.h"
#include "engine/ui/events/pointer_event_data.h"

namespace engine::ui {

/// The base of modules driven by pointers: it keeps one PointerEventData per finger or mouse button, and sends
/// the enter, exit and drag events that follow a pointer's moves.
class PointerInputModule : public BaseInputModule {
 public:
  static constexpr int kMouseLeftId = -1;
  static constexpr int kMouseRightId = -2;
  static constexpr int kMouseMiddleId = -3;
  static constexpr int kFakeTouchesId = -4;

  /// The mouse's three buttons as of this frame.
  struct ButtonState {
    PointerEventData::InputButton button = PointerEventData::InputButton::Left;
    PointerEventData::FramePressState state = PointerEventData::FramePressState::NotChanged;
    PointerEventData* data = nullptr;
    bool PressedThisFrame() const;
    bool ReleasedThisFrame() const;
  };
  struct MouseState {
    ButtonState buttons[3];
    ButtonState& Get(PointerEventData::InputButton b) { return buttons[static_cast<int>(b)]; }
  };

  bool IsPointerOverGameObject(int pointerId) override;
  /// Whether a pointer that was pressed at `pressPosition` and is now at `position` has started a drag.
  static bool ShouldStartDrag(Vector2 pressPosition, Vector2 position, float threshold, bool useDragThreshold);

 protected:
  /// The data of pointer `id`; with `create`, made when missing, and then the result is true.
  bool GetPointerData(int id, PointerEventData*& data, bool create);
  void RemovePointerData(PointerEventData& data);
  PointerEventData* GetLastPointerEventData(int id);
  /// The finger's data for this frame, raycast at its position.
  PointerEventData* GetTouchPointerEventData(const Touch& touch, bool& pressed, bool& released);
  /// The mouse's data for this frame: one raycast, shared by its three buttons.
  MouseState& GetMousePointerEventData();
  static PointerEventData::FramePressState StateForMouseButton(int button);
  void CopyFromTo(const PointerEventData& from, PointerEventData& to);

  virtual void ProcessMove(PointerEventData& pointerEvent);
  virtual void ProcessDrag(PointerEventData& pointerEvent);
  /// Deselects when a press lands on something that is not the selection's handler.
  void DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& pointerEvent);
  /// Sends exits for every pointer and clears the selection.
  void ClearSelection();

  std::map<int, std::unique_ptr<PointerEventData>> pointerData_;

 private:
  MouseState mouseState_;
};

}  // namespace engine::ui
