/*
 * Forwards each static call to the active back end, so that readers and controls need not know
 * which one it is. All state is one shared object holding both back ends and a plain pointer to
 * the one in use. Registrations land in the back end active at the time of the call and do not
 * move when another is selected, so choose the back end before controls are enabled.
 */
#include "samples/input/virtual_input_manager.h"

namespace samples {

// Built on the first call, which lets other code use the manager at any point in start-up without
// an order of initialisation to respect.
VirtualInputManager::State& VirtualInputManager::S() {
  static State state;
  return state;
}

void VirtualInputManager::SelectBackEnd(InputBackEndKind kind) {
  // Only the pointer changes: both back ends live on, and the records of the one left are there
  // again when it is reselected.
  if (kind == InputBackEndKind::Touch) S().active = S().touch.get();
  if (kind == InputBackEndKind::Hardware) S().active = S().hardware.get();
}

void VirtualInputManager::Reset() {
  // Assigning destroys the old back ends with their tables, which leaves active dangling until the
  // last line points it at the new touch back end. Controls that still hold records keep them, but
  // the new tables do not know them.
  S().touch = std::make_unique<TouchVirtualInput>();
  S().hardware = std::make_unique<HardwareInput>();
  S().active = S().touch.get();
}

bool VirtualInputManager::HasAxis(const std::string& name) { return Active().HasAxis(name); }
bool VirtualInputManager::HasButton(const std::string& name) { return Active().HasButton(name); }
void VirtualInputManager::RegisterAxis(std::shared_ptr<AxisRecord> axis) { Active().RegisterAxis(std::move(axis)); }
void VirtualInputManager::RegisterButton(std::shared_ptr<ButtonRecord> button) {
  Active().RegisterButton(std::move(button));
}
void VirtualInputManager::UnregisterAxis(const std::string& name) { Active().UnregisterAxis(name); }
void VirtualInputManager::UnregisterVirtualButton(const std::string& name) { Active().UnregisterVirtualButton(name); }
std::shared_ptr<AxisRecord> VirtualInputManager::FindVirtualAxis(const std::string& name) {
  return Active().FindVirtualAxis(name);
}
float VirtualInputManager::GetAxis(const std::string& name) { return Active().GetAxis(name, false); }
float VirtualInputManager::GetAxisRaw(const std::string& name) { return Active().GetAxis(name, true); }
bool VirtualInputManager::IsButtonHeld(const std::string& name) { return Active().IsButtonHeld(name); }
bool VirtualInputManager::WasButtonPressed(const std::string& name) { return Active().WasButtonPressed(name); }
bool VirtualInputManager::WasButtonReleased(const std::string& name) { return Active().WasButtonReleased(name); }
void VirtualInputManager::PressButton(const std::string& name) { Active().PressButton(name); }
void VirtualInputManager::ReleaseButton(const std::string& name) { Active().ReleaseButton(name); }
void VirtualInputManager::SetAxisMax(const std::string& name) { Active().SetAxisMax(name); }
void VirtualInputManager::SetAxisMin(const std::string& name) { Active().SetAxisMin(name); }
void VirtualInputManager::SetAxisCentre(const std::string& name) { Active().SetAxisCentre(name); }
void VirtualInputManager::SetAxisValue(const std::string& name, float value) { Active().SetAxisValue(name, value); }
engine::Vector3 VirtualInputManager::MousePosition() { return Active().MousePosition(); }
// These store a coordinate in the active back end. The touch one returns it from MousePosition,
// while the hardware one reports the engine's mouse instead.
void VirtualInputManager::SetVirtualMouseX(float x) { Active().SetVirtualMouseX(x); }
void VirtualInputManager::SetVirtualMouseY(float y) { Active().SetVirtualMouseY(y); }
void VirtualInputManager::SetVirtualMouseZ(float z) { Active().SetVirtualMouseZ(z); }

}  // namespace samples
