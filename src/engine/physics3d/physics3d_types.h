#pragma once

namespace engine {

/// How a force given to a 3D body acts.
enum class ForceMode {
  Force = 0,           ///< Newtons, over the coming step.
  Impulse = 1,         ///< An instant change of momentum.
  VelocityChange = 2,  ///< An instant change of velocity, whatever the mass.
  Acceleration = 3,    ///< Metres per second squared over the coming step, whatever the mass.
};

/// Makes the 3D physics components known to scene files. Only the programs that link the 3D physics call it.
void RegisterPhysics3DTypes();

}  // namespace engine
