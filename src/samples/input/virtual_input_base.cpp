/*
 * Implements the tables of named records and the two back ends that answer queries. The touch back
 * end looks a name up in its tables, creating a neutral record when there is none, so controls and
 * readers may come in either order. The hardware back end passes queries to the engine and ignores
 * the tables. Controls write to the records they registered, and readers find the same records by
 * name, so the value needs no copying between them.
 */
#include "samples/input/virtual_input_base.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "samples/input/virtual_input_manager.h"

namespace samples {

namespace {
constexpr const char* kHardwareSetterMessage =
    "The hardware input cannot be set from code: select the touch back end for on-screen controls";
}

// Throws on null. The table shares ownership with the control, so a record outlives its removal
// from the table for as long as the control holds it.
void VirtualInputBase::RegisterAxis(std::shared_ptr<AxisRecord> axis) {
  if (!axis) throw engine::NullReferenceError("no axis to register");
  auto found = axes.find(axis->Name());
  // A record made by a query gives way to the control's own. Otherwise a reader that asked for the
  // name first would leave the control writing to a record nobody reads.
  if (found != axes.end() && !found->second->madeByQuery) {
    engine::Debug::LogError("There is already a virtual axis called '" + axis->Name() +
                            "'; the one registered first is kept");
    return;
  }
  // Assigning through the index covers both cases: it adds a new name or replaces the query's
  // record. The replaced record's value is not carried over.
  axes[axis->Name()] = std::move(axis);
}

void VirtualInputBase::RegisterButton(std::shared_ptr<ButtonRecord> button) {
  if (!button) throw engine::NullReferenceError("no button to register");
  if (buttons.contains(button->Name())) {
    engine::Debug::LogError("There is already a virtual button called '" + button->Name() +
                            "'; the one registered first is kept");
    return;
  }
  // std::move is only a cast here, so the name can still be read for the key before the pointer is
  // moved into the table.
  buttons.emplace(button->Name(), std::move(button));
}

std::shared_ptr<AxisRecord> VirtualInputBase::FindVirtualAxis(const std::string& name) const {
  auto found = axes.find(name);
  return found == axes.end() ? nullptr : found->second;
}

// The reference stays good only while the record is held, so callers use it at once and look the
// name up again next time.
AxisRecord& TouchVirtualInput::Axis(const std::string& name) {
  if (!HasAxis(name)) {
    auto axis = std::make_shared<AxisRecord>(name);
    axis->madeByQuery = true;
    // Registration goes through the manager to whichever back end is active, while the next lookup
    // is in this object's own table. This back end must therefore be the active one when a new
    // name is queried, or at() throws std::out_of_range.
    VirtualInputManager::RegisterAxis(axis);
  }
  return *axes.at(name);
}

ButtonRecord& TouchVirtualInput::Button(const std::string& name) {
  if (!HasButton(name)) VirtualInputManager::RegisterButton(std::make_shared<ButtonRecord>(name));
  return *buttons.at(name);
}

// The raw flag is ignored because a virtual axis has one stored value, with no smoothing.
float TouchVirtualInput::GetAxis(const std::string& name, bool) { return Axis(name).Value(); }
bool TouchVirtualInput::IsButtonHeld(const std::string& name) { return Button(name).IsHeld(); }
bool TouchVirtualInput::WasButtonPressed(const std::string& name) { return Button(name).WasPressed(); }
bool TouchVirtualInput::WasButtonReleased(const std::string& name) { return Button(name).WasReleased(); }
void TouchVirtualInput::PressButton(const std::string& name) { Button(name).Press(); }
void TouchVirtualInput::ReleaseButton(const std::string& name) { Button(name).Release(); }
void TouchVirtualInput::SetAxisMax(const std::string& name) { Axis(name).SetValue(1); }
void TouchVirtualInput::SetAxisMin(const std::string& name) { Axis(name).SetValue(-1); }
void TouchVirtualInput::SetAxisCentre(const std::string& name) { Axis(name).SetValue(0); }
void TouchVirtualInput::SetAxisValue(const std::string& name, float value) { Axis(name).SetValue(value); }

float HardwareInput::GetAxis(const std::string& name, bool raw) {
  return raw ? engine::Input::GetAxisRaw(name) : engine::Input::GetAxis(name);
}
bool HardwareInput::IsButtonHeld(const std::string& name) { return engine::Input::GetButton(name); }
bool HardwareInput::WasButtonPressed(const std::string& name) { return engine::Input::GetButtonDown(name); }
bool HardwareInput::WasButtonReleased(const std::string& name) { return engine::Input::GetButtonUp(name); }
// Every setter below throws std::runtime_error, so code that sets axes or buttons by name must
// have the touch back end selected.
void HardwareInput::PressButton(const std::string&) { throw std::runtime_error(kHardwareSetterMessage); }
void HardwareInput::ReleaseButton(const std::string&) { throw std::runtime_error(kHardwareSetterMessage); }
void HardwareInput::SetAxisMax(const std::string&) { throw std::runtime_error(kHardwareSetterMessage); }
void HardwareInput::SetAxisMin(const std::string&) { throw std::runtime_error(kHardwareSetterMessage); }
void HardwareInput::SetAxisCentre(const std::string&) { throw std::runtime_error(kHardwareSetterMessage); }
void HardwareInput::SetAxisValue(const std::string&, float) { throw std::runtime_error(kHardwareSetterMessage); }
engine::Vector3 HardwareInput::MousePosition() { return engine::Input::mousePosition(); }

}  // namespace samples
