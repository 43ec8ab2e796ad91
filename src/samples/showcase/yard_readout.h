#pragma once
// For the yard example: a label with where the crate stands, how far the follower has come round its route, and
// which way the view is turned.
#include "engine/core/behaviour.h"
#include "engine/physics3d/rigidbody.h"
#include "samples/camera/camera_rigs.h"
#include "samples/routes/waypoint_follower.h"

namespace engine::ui {
class Text;
}

namespace samples {

class YardReadout final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo<YardReadout>& type);
  void LateUpdate() override;

  engine::Ref<engine::Rigidbody> crate;
  engine::Ref<WaypointFollower> follower;
  engine::Ref<MouseRotator> view;
  engine::Ref<engine::ui::Text> label;
};

}  // namespace samples
