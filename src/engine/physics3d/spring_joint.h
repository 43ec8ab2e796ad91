#pragma once
// A spring between this object's Rigidbody and `connectedBody` (or a fixed point in the world when there is
// none). It pulls the two anchors together when they are more than `maxDistance` apart, pushes them apart when
// less than `minDistance`, and lets them be in between. The force is spring × stretch plus damper × the speed at
// which the anchors part, along the line between them; a kinematic or missing side takes none of it.
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {

class Rigidbody;
namespace detail {
class Simulation3D;
}

class SpringJoint final : public Behaviour {
 public:
  static void Describe(TypeInfo<SpringJoint>& type);
  ~SpringJoint() override;

  Vector3 anchor;  ///< In this object's local space.
  /// In the connected body's local space, or the world's when there is no connected body.
  Vector3 connectedAnchor;
  /// While set, giving a connected body (or enabling the joint) places `connectedAnchor` where `anchor` is now,
  /// so the spring starts at rest.
  bool autoConfigureConnectedAnchor = true;
  float spring = 10;    ///< Newtons per metre of stretch.
  float damper = 0.2f;  ///< Newtons per metre per second.
  float minDistance = 0;
  float maxDistance = 0;

  Rigidbody* connectedBody() const { return connectedBody_.Get(); }
  void SetConnectedBody(Rigidbody* body);

  /// The two anchors in world space, this side's first.
  Vector3 WorldAnchor() const;
  Vector3 WorldConnectedAnchor() const;

  void OnEnable() final;
  void OnDisable() final;

 private:
  friend class detail::Simulation3D;
  void ConfigureConnectedAnchor();

  Ref<Rigidbody> connectedBody_;
  int registryIndex_ = -1;
};

}  // namespace engine
