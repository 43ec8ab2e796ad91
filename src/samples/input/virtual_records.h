#pragma once
// The named axes and buttons that the touch back end of the virtual input keeps.
#include <cstdint>
#include <memory>
#include <string>

namespace samples {

/// A named value that on-screen controls set and readers query.
class AxisRecord {
 public:
  explicit AxisRecord(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  float Value() const { return value_; }
  /// The same stored value: a virtual axis is never smoothed.
  float RawValue() const { return value_; }
  /// Stored as given, without clamping.
  void SetValue(float value) { value_ = value; }
  /// Unregisters the axis's name from the virtual input.
  void Remove();

  /// Made by a query of a name nobody had registered, rather than by a control: a control that registers the name
  /// later takes its place.
  bool madeByQuery = false;
  /// Controls that share this axis (axis buttons); the last one to let go removes it.
  int holders = 0;

 private:
  std::string name_;
  float value_ = 0;
};

/// A named button whose press and release are each reported in the one frame after they happen.
class ButtonRecord {
 public:
  explicit ButtonRecord(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  /// Nothing while held, so holding never makes a second pressed edge.
  void Press();
  /// Always recorded, held or not.
  void Release();
  void Remove();
  bool IsHeld() const { return held_; }
  bool WasPressed() const;
  bool WasReleased() const;

  int64_t pressFrame = -5;  ///< Engine frame of the last press; -5 so a new button reports no edge.
  int64_t releaseFrame = -5;

 private:
  std::string name_;
  bool held_ = false;
};

}  // namespace samples
