#pragma once
#include <string>

#include "engine/core/time.h"
#include "engine/core/world_fixture.h"
#include "engine/physics2d/box_collider_2d.h"
#include "engine/physics2d/physics_2d.h"
#include "engine/physics2d/rigidbody_2d.h"

namespace fallwise::testing {

/// A world with default physics settings, and helpers to lay out boxes.
class PhysicsTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Physics2D::ResetSettings();
  }
  void TearDown() override {
    WorldTest::TearDown();
    engine::Physics2D::ResetSettings();
  }

  /// A static box collider centred at `center`.
  engine::BoxCollider2D& Box(const std::string& name, engine::Vector2 center, engine::Vector2 size,
                             float edgeRadius = 0) {
    engine::GameObject& o = engine::GameObject::Create(name);
    o.transform().SetPosition(center);
    auto& box = o.AddComponent<engine::BoxCollider2D>();
    box.SetSize(size);
    box.SetEdgeRadius(edgeRadius);
    return box;
  }
  /// A box with a body of the given type.
  engine::Rigidbody2D& BodyBox(const std::string& name, engine::Vector2 center, engine::Vector2 size,
                               engine::RigidbodyType2D type = engine::RigidbodyType2D::Kinematic) {
    engine::GameObject& o = Box(name, center, size).gameObject();
    auto& body = o.AddComponent<engine::Rigidbody2D>();
    body.SetBodyType(type);
    return body;
  }
  /// Runs `count` frames of exactly one fixed step each.
  void Steps(int count) {
    for (int i = 0; i < count; ++i) engine::World::Get().Step(engine::Time::fixedDeltaTime());
  }
};

/// The four gravity directions: down, right, up, left. Layouts are written for gravity down and
/// turned with Turn(), so one test covers all four.
struct Gravity {
  int code;
  const char* name;
};
inline constexpr Gravity kGravities[] = {{0, "down"}, {1, "right"}, {2, "up"}, {3, "left"}};

/// Turns a vector written for gravity down into the frame of gravity `code`.
inline engine::Vector2 Turn(engine::Vector2 v, int code) {
  switch (code & 3) {
    case 1:
      return {-v.y, v.x};
    case 2:
      return {-v.x, -v.y};
    case 3:
      return {v.y, -v.x};
    default:
      return v;
  }
}
/// Sizes turn without changing sign.
inline engine::Vector2 TurnSize(engine::Vector2 size, int code) {
  return (code & 1) ? engine::Vector2(size.y, size.x) : size;
}

}  // namespace fallwise::testing
