#pragma once
// A back end of the virtual input: its own tables of named axes and buttons, and the queries and setters that the
// manager routes to whichever back end is active.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/vector.h"
#include "samples/input/virtual_records.h"

namespace samples {

class VirtualInputBase {
 public:
  virtual ~VirtualInputBase() = default;

  virtual float GetAxis(const std::string& name, bool raw) = 0;
  virtual bool IsButtonHeld(const std::string& name) = 0;
  virtual bool WasButtonPressed(const std::string& name) = 0;
  virtual bool WasButtonReleased(const std::string& name) = 0;
  virtual void PressButton(const std::string& name) = 0;
  virtual void ReleaseButton(const std::string& name) = 0;
  virtual void SetAxisMax(const std::string& name) = 0;
  virtual void SetAxisMin(const std::string& name) = 0;
  virtual void SetAxisCentre(const std::string& name) = 0;
  virtual void SetAxisValue(const std::string& name, float value) = 0;
  virtual engine::Vector3 MousePosition() = 0;

  bool HasAxis(const std::string& name) const { return axes.contains(name); }
  bool HasButton(const std::string& name) const { return buttons.contains(name); }
  /// A name already held logs an error and keeps the earlier entry, unless that one was only made by a query.
  void RegisterAxis(std::shared_ptr<AxisRecord> axis);
  void RegisterButton(std::shared_ptr<ButtonRecord> button);
  void UnregisterAxis(const std::string& name) { axes.erase(name); }
  void UnregisterVirtualButton(const std::string& name) { buttons.erase(name); }
  /// The registered axis, or null; creates nothing.
  std::shared_ptr<AxisRecord> FindVirtualAxis(const std::string& name) const;

  void SetVirtualMouseX(float x) { pointerPosition.x = x; }
  void SetVirtualMouseY(float y) { pointerPosition.y = y; }
  void SetVirtualMouseZ(float z) { pointerPosition.z = z; }

 protected:
  engine::Vector3 pointerPosition;
  std::map<std::string, std::shared_ptr<AxisRecord>, std::less<>> axes;
  std::map<std::string, std::shared_ptr<ButtonRecord>, std::less<>> buttons;
};

/// Axes and buttons that on-screen controls set; any name is created, neutral, the first time it is used.
class TouchVirtualInput final : public VirtualInputBase {
 public:
  float GetAxis(const std::string& name, bool raw) override;
  bool IsButtonHeld(const std::string& name) override;
  bool WasButtonPressed(const std::string& name) override;
  bool WasButtonReleased(const std::string& name) override;
  void PressButton(const std::string& name) override;
  void ReleaseButton(const std::string& name) override;
  void SetAxisMax(const std::string& name) override;
  void SetAxisMin(const std::string& name) override;
  void SetAxisCentre(const std::string& name) override;
  void SetAxisValue(const std::string& name, float value) override;
  engine::Vector3 MousePosition() override { return pointerPosition; }

 private:
  AxisRecord& Axis(const std::string& name);
  ButtonRecord& Button(const std::string& name);
};

/// The engine's own input: keys, mouse and the axes set up in the engine. It refuses every setter.
class HardwareInput final : public VirtualInputBase {
 public:
  float GetAxis(const std::string& name, bool raw) override;
  bool IsButtonHeld(const std::string& name) override;
  bool WasButtonPressed(const std::string& name) override;
  bool WasButtonReleased(const std::string& name) override;
  void PressButton(const std::string& name) override;
  void ReleaseButton(const std::string& name) override;
  void SetAxisMax(const std::string& name) override;
  void SetAxisMin(const std::string& name) override;
  void SetAxisCentre(const std::string& name) override;
  void SetAxisValue(const std::string& name, float value) override;
  engine::Vector3 MousePosition() override;
};

}  // namespace samples
