/*
 * Reads the hero's state after the frame's updates and rewrites the label each time, keeping
 * nothing between frames.
 */
#include "samples/showcase/platformer_readout.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/ui/text.h"

namespace samples {

namespace {
/// Slower than this, the hero is standing.
constexpr float kRunningSpeed = 0.1f;
}  // namespace

void PlatformerReadout::Describe(engine::TypeInfo<PlatformerReadout>& type) {
  type.Field("hero", &PlatformerReadout::hero)
      .Field("label", &PlatformerReadout::label)
      .Field("zones", &PlatformerReadout::zones);
}

void PlatformerReadout::LateUpdate() {
  const PlatformerMover2D& mover = *hero;
  // The order of the tests decides: crouching wins over being in the air, and running is reported
  // only on the ground.
  const char* pose = "standing";
  if (mover.animator->GetBool(PlatformerMover2D::kCrouchParam))
    pose = "crouching";
  else if (!mover.onGround)
    pose = "in the air";
  else if (std::fabs(mover.body->velocity().x) > kRunningSpeed)
    pose = "running";
  const float x = mover.transform().position().x;
  std::string where;
  // The last match wins, hence the need for ascending order: with zones from 0, 10 and 25, an x of
  // 12 gives the second. Left of the first zone the name stays empty.
  for (const Zone& zone : zones)
    if (x >= zone.from) where = zone.name;
  label->SetText(fmt::format("The hero is {} {}", pose, where));
}

}  // namespace samples
