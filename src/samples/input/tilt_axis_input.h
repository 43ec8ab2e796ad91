#pragma once
// The device's tilt, from its acceleration, as a virtual axis or as one coordinate of the virtual pointer.
#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/type_info.h"
#include "samples/input/virtual_input_manager.h"

namespace samples {

enum class TiltTarget { AxisValue = 0, PointerX = 1, PointerY = 2, PointerZ = 3 };
enum class TiltSource { AccelerationX = 0, AccelerationZ = 1 };

/// Where a tilt goes: an axis of that name, or a coordinate of the virtual pointer.
struct VirtualAxisReference {
  static void Describe(engine::RecordInfo<VirtualAxisReference>& record) {
    record.Field("kind", &VirtualAxisReference::kind).Field("targetAxis", &VirtualAxisReference::targetAxis);
  }
  TiltTarget kind = TiltTarget::AxisValue;
  std::string targetAxis;
};

class TiltAxisInput final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<TiltAxisInput>& type);

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  /// -1..+1 over the tilt range about the neutral angle, from the engine's acceleration.
  float TiltValue() const;

  VirtualAxisReference output;
  TiltSource tiltSource = TiltSource::AccelerationX;
  float tiltRange = 25;    ///< Degrees of tilt that give a full +1 or -1.
  float neutralAngle = 0;  ///< Degrees added to the measured angle.
  std::shared_ptr<AxisRecord> tiltAxis;
};

}  // namespace samples
