#pragma once
// Named axes and buttons read the same way from on-screen controls (the touch back end, active by default) or
// from the engine's own input (the hardware back end).
#include <memory>
#include <string>

#include "engine/core/vector.h"
#include "samples/input/virtual_input_base.h"

namespace samples {

enum class InputBackEndKind { Hardware = 0, Touch = 1 };

/// The standard axes, and the button that ResetOnButton watches. Horizontal and Vertical are also the names of the
/// engine's own keyboard axes, so the hardware back end reads them too.
inline constexpr const char* kHorizontalAxisName = "Horizontal";
inline constexpr const char* kVerticalAxisName = "Vertical";
inline constexpr const char* kResetButtonName = "Reset";

class VirtualInputManager {
 public:
  /// Touch or Hardware; any other value changes nothing.
  static void SelectBackEnd(InputBackEndKind kind);
  static bool HasAxis(const std::string& name);
  static bool HasButton(const std::string& name);
  static void RegisterAxis(std::shared_ptr<AxisRecord> axis);
  static void RegisterButton(std::shared_ptr<ButtonRecord> button);
  static void UnregisterAxis(const std::string& name);
  static void UnregisterVirtualButton(const std::string& name);
  static std::shared_ptr<AxisRecord> FindVirtualAxis(const std::string& name);
  static float GetAxis(const std::string& name);
  static float GetAxisRaw(const std::string& name);
  static bool IsButtonHeld(const std::string& name);
  static bool WasButtonPressed(const std::string& name);
  static bool WasButtonReleased(const std::string& name);
  static void PressButton(const std::string& name);
  static void ReleaseButton(const std::string& name);
  static void SetAxisMax(const std::string& name);
  static void SetAxisMin(const std::string& name);
  static void SetAxisCentre(const std::string& name);
  static void SetAxisValue(const std::string& name, float value);
  static engine::Vector3 MousePosition();
  static void SetVirtualMouseX(float x);
  static void SetVirtualMouseY(float y);
  static void SetVirtualMouseZ(float z);

  /// Starts again with two empty back ends, the touch one active: for a fresh scene in tests.
  static void Reset();

 private:
  struct State {
    std::unique_ptr<TouchVirtualInput> touch = std::make_unique<TouchVirtualInput>();
    std::unique_ptr<HardwareInput> hardware = std::make_unique<HardwareInput>();
    VirtualInputBase* active = touch.get();
  };
  static State& S();
  static VirtualInputBase& Active() { return *S().active; }
};

}  // namespace samples
