// Bodies: falling and resting, moves, frozen axes, interpolated drawing, and bad input.
#include <array>
#include <cmath>

#include "engine/engine_types.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics2d/circle_collider_2d.h"
#include "engine/physics2d/collision_2d.h"
#include "engine/physics2d/edge_collider_2d.h"
#include "engine/physics2d/physics_fixture.h"
#include "engine/physics2d/polygon_collider_2d.h"
#include "support/log_guard.h"

using namespace engine;
using fallwise::testing::ExpectLog;
using fallwise::testing::kGravities;
using fallwise::testing::PhysicsTest;
using fallwise::testing::Turn;
using fallwise::testing::TurnSize;

namespace {
constexpr float kNear = 1e-4f;

class EnterCounter : public Behaviour {
 public:
  int enters = 0, stays = 0, exits = 0;
  void OnCollisionEnter2D(Collision2D&) override { ++enters; }
  void OnCollisionStay2D(Collision2D&) override { ++stays; }
  void OnCollisionExit2D(Collision2D&) override { ++exits; }
};
}  // namespace

// A dynamic box falls along gravity, lands once and rests within message reach of the floor,
// whose outline a ray still reports exactly.
TEST_F(PhysicsTest, DynamicBodiesFallAndRestOnTheFloor) {
  for (const auto& gravity : kGravities) {
    SCOPED_TRACE(gravity.name);
    World::Get().Reset();
    World::Get().SetActiveScene(World::Get().CreateScene("Test", 0));
    const int g = gravity.code;
    // Gravity, positions and rays go through the same Turn, and sizes through TurnSize, so the
    // layout keeps its shape relative to gravity and one set of expected values serves each pass.
    Physics2D::SetGravity(Turn({0, -9.81f}, g));
    BoxCollider2D& floor = Box("Floor", Turn({0, -0.5f}, g), TurnSize({6, 1}, g));
    Rigidbody2D& body = BodyBox("Body", Turn({0, 3}, g), {1, 1}, RigidbodyType2D::Dynamic);
    auto& counter = body.gameObject().AddComponent<EnterCounter>();
    // The box's underside starts 2.5 above the floor and falls for about 0.71 s, or 36 steps of
    // 0.02 s, which leaves more than 100 steps for it to settle and collect stay messages.
    Steps(150);
    EXPECT_EQ(counter.enters, 1);
    EXPECT_EQ(counter.exits, 0);
    EXPECT_GT(counter.stays, 50);
    EXPECT_LT(body.velocity().magnitude(), 0.05f);
    // A negative distance means overlap. The small allowance below zero is the depth the solver
    // may leave; the upper limit is the reach within which contacts are still reported.
    const float gap = body.GetComponent<Collider2D>()->Distance(floor).distance;
    EXPECT_GE(gap, -0.006f);
    EXPECT_LE(gap, Physics2D::kContactReach);
    EXPECT_TRUE(body.transform().position() == Vector3(body.position()));
    // At 2.5 along a floor that spans -3 to 3, the ray passes clear of the box, which spans -0.5
    // to 0.5, and meets the floor's top at 0.
    RaycastHit2D top = Physics2D::Raycast(Turn({2.5f, 1}, g), Turn({0, -1}, g), 2);
    EXPECT_NEAR(top.distance, 1, kNear);
  }
}

// Without friction, a box sliding along separate tiles keeps its speed over every seam.
TEST_F(PhysicsTest, DynamicBodiesSlidePastTileSeams) {
  PhysicsMaterial2D ice("Ice", 0, 0);
  for (const auto& gravity : kGravities) {
    SCOPED_TRACE(gravity.name);
    World::Get().Reset();
    World::Get().SetActiveScene(World::Get().CreateScene("Test", 0));
    const int g = gravity.code;
    Physics2D::SetGravity(Turn({0, -9.81f}, g));
    // Tile i spans i to i + 1 with its top at 0. The box starts at 1 and covers about 220 * 0.02 *
    // 4 = 17.6, so it stays well inside the 40 tiles.
    for (int i = 0; i < 40; ++i) Box("Tile", Turn({i + 0.5f, -0.5f}, g), {1, 1}).SetSharedMaterial(&ice);
    Rigidbody2D& body = BodyBox("Body", Turn({1, 0.515f}, g), {1, 1}, RigidbodyType2D::Dynamic);
    body.GetComponent<Collider2D>()->SetSharedMaterial(&ice);
    body.SetFreezeRotation(true);
    body.SetVelocity(Turn({4, 0}, g));
    Steps(20);
    for (int step = 0; step < 200; ++step) {
      Steps(1);
      // The dot product takes the speed along the floor alone, whichever way gravity points.
      // Checking after each step names the one where a seam caught the box.
      ASSERT_GT(Vector2::Dot(body.velocity(), Turn({1, 0}, g)), 3.9f) << "caught at step " << step;
    }
    EXPECT_NEAR(Vector2::Dot(body.position(), Turn({0, 1}, g)), 0.51f, 0.01f);
  }
}

// Setting the position moves the body at once; MovePosition moves it during the coming step and
// leaves its velocity as it was.
TEST_F(PhysicsTest, PositionIsImmediateAndMovePositionTakesTheComingStep) {
  for (RigidbodyType2D type : {RigidbodyType2D::Kinematic, RigidbodyType2D::Dynamic}) {
    SCOPED_TRACE(type == RigidbodyType2D::Kinematic ? "kinematic" : "dynamic");
    World::Get().Reset();
    World::Get().SetActiveScene(World::Get().CreateScene("Test", 0));
    // Without gravity a dynamic body has no motion of its own, so both body types must give the
    // same numbers.
    Physics2D::SetGravity({0, 0});
    Rigidbody2D& body = BodyBox("Body", {0, 0}, {1, 1}, type);
    body.SetPosition({2, 3});
    EXPECT_TRUE(body.position() == Vector2(2, 3));
    EXPECT_TRUE(body.transform().position() == Vector3(2, 3, 0));
    body.MovePosition({2.5f, 3});
    EXPECT_TRUE(body.position() == Vector2(2, 3));
    Steps(1);
    EXPECT_NEAR(body.position().x, 2.5f, kNear);
    EXPECT_NEAR(body.transform().position().x, 2.5f, kNear);
    EXPECT_TRUE(body.velocity() == Vector2::zero());
    // Covering 0.5 in one step takes a speed of 25. If that speed stayed on the body, these two
    // steps would carry it on by another 1.
    Steps(2);
    EXPECT_NEAR(body.position().x, 2.5f, kNear);
    body.MoveRotation(90);
    Steps(1);
    EXPECT_NEAR(body.rotation(), 90, 1e-3f);
  }
  // A kinematic move stops at nothing and lands exactly; what it meets is pushed.
  Rigidbody2D& kinematic = BodyBox("Kinematic", {0, 10}, {1, 1});
  // The crate's near side is at 0.7 and the move takes the kinematic box's side to 1.1, so the
  // crate has to give way. Both sit at height 10, away from the body the loop's last pass left at
  // (2.5, 3).
  Rigidbody2D& crate = BodyBox("Crate", {1.2f, 10}, {1, 1}, RigidbodyType2D::Dynamic);
  kinematic.MovePosition({0.6f, 10});
  Steps(1);
  EXPECT_TRUE(kinematic.position().Equals(Vector2(0.6f, 10)));
  EXPECT_GT(crate.position().x, 1.2f);
}

// Frozen axes hold against gravity, forces and contacts; an int of flags works as the scene gives it.
TEST_F(PhysicsTest, ConstraintsFreezeAxesOfDynamicAndKinematicBodies) {
  // Pulls along both axes, so a free axis must show motion: 10 steps of 0.02 s at 5 give about
  // 0.1, twice the 0.05 that counts as moved.
  Physics2D::SetGravity({5, -5});
  struct Case {
    int flags;
    bool xMoves, yMoves;
  };
  // Bit 1 freezes x and bit 2 freezes y. The negative values are masks with nearly all bits set:
  // -2 lacks bit 1, so x stays free, and -3 lacks bit 2, so y does. Both also include bit 4, which
  // freezes rotation.
  const Case cases[] = {{0, true, true},   {1, false, true},  {2, true, false},
                        {3, false, false}, {-2, true, false}, {-3, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    Rigidbody2D& body = BodyBox("Body", {0, 0}, {1, 1}, RigidbodyType2D::Dynamic);
    body.SetConstraints(static_cast<RigidbodyConstraints2D>(c.flags));
    body.AddTorque(5, ForceMode2D::Impulse);
    Steps(10);
    EXPECT_EQ(std::fabs(body.position().x) > 0.05f, c.xMoves);
    EXPECT_EQ(std::fabs(body.position().y) > 0.05f, c.yMoves);
    EXPECT_EQ(std::fabs(body.rotation()) > 0.5f, !body.freezeRotation());
    body.SetPosition({3, 3});  // a frozen body can still be placed
    Steps(1);
    // A free axis keeps the speed it has gathered, about 1 after ten steps, and drifts by some
    // 0.02 in this step; a frozen one must stay put.
    EXPECT_NEAR(body.position().x, 3, c.xMoves ? 0.2f : 1e-3f);
    // Destroys at once, not at the end of the frame, because the next case puts its body at the
    // same spots and would collide with this one.
    DestroyImmediate(&body.gameObject());
  }
  Rigidbody2D& kinematic = BodyBox("Kinematic", {0, 0}, {1, 1});
  kinematic.SetConstraints(RigidbodyConstraints2D::FreezePositionX);
  kinematic.SetVelocity({1, 1});
  Steps(10);
  EXPECT_NEAR(kinematic.position().x, 0, kNear);
  EXPECT_NEAR(kinematic.position().y, 0.2f, 1e-3f);
  kinematic.MovePosition({1, 0.2f});  // a move ignores frozen axes
  Steps(1);
  EXPECT_NEAR(kinematic.position().x, 1, kNear);
}

// Drawing sees the pose between the last two steps; the transform and the body keep the simulated pose.
TEST_F(PhysicsTest, BodiesAreDrawnBetweenFixedSteps) {
  Physics2D::SetGravity({0, 0});
  Rigidbody2D& body = BodyBox("Body", {0, 0}, {1, 1});
  body.SetInterpolation(RigidbodyInterpolation2D::Interpolate);
  GameObject& sprite = GameObject::Create("Sprite");
  sprite.transform().SetParent(&body.transform(), false);
  sprite.transform().SetLocalPosition(Vector3(0, 1, 0));
  auto& picture = sprite.AddComponent<SpriteRenderer>();
  Rigidbody2D& plain = BodyBox("Plain", {5, 0}, {1, 1});
  plain.SetVelocity({1, 0});
  body.SetVelocity({1, 0});
  Steps(1);

  for (int frame = 0; frame < 12; ++frame) {
    Frames(1);
    // Alpha is how far the frame lies between two steps. At a speed of 1 a step covers 0.02, so
    // with alpha 0.25 the body is drawn 0.02 * 0.75 = 0.015 behind its simulated position.
    const float alpha = World::Get().fixedStepAlpha();
    const float current = body.position().x;
    EXPECT_NEAR(body.transform().position().x, current, kNear);
    // The added 1e-4 keeps a position a hair under a whole step, such as 0.03999, from wrapping to
    // nearly 0.02.
    EXPECT_NEAR(std::fmod(current + 1e-4f, 0.02f), 1e-4f, 1e-3f);  // whole steps only
    EXPECT_NEAR(body.InterpolatedPosition().x, current - 0.02f * (1 - alpha), 1e-4f);
    const Matrix4x4 draw = Rigidbody2D::DrawMatrix(sprite.transform());
    Matrix4x4 provided;
    ASSERT_TRUE(Rigidbody2D::InterpolatedPose(sprite.transform(), provided));
    EXPECT_NEAR(provided.GetPosition().x, draw.GetPosition().x, 1e-6f);
    EXPECT_NEAR(picture.drawMatrix().GetPosition().x, draw.GetPosition().x, 1e-6f);  // what the renderers use
    EXPECT_NEAR(draw.GetPosition().x, body.InterpolatedPosition().x, 1e-4f);
    EXPECT_NEAR(draw.GetPosition().y, 1, 1e-4f);
    EXPECT_NEAR(Rigidbody2D::DrawMatrix(plain.transform()).GetPosition().x, plain.position().x, kNear);
  }
  body.SetPosition({10, 0});  // a jump is not drawn in between
  EXPECT_TRUE(body.InterpolatedPosition() == Vector2(10, 0));
}

// Outlines Box2D would abort on, and numbers that are not numbers, give an error and no shape;
// nothing aborts, and the rest of the world goes on.
TEST_F(PhysicsTest, DegenerateShapesAndNonFiniteNumbersAreRefused) {
  struct Bad {
    const char* what;
    std::vector<Vector2> points;
    const char* message;
  };
  // The crossed outline has its first and third edges meet at (1.2, 1.2). The tiny one has an area
  // above zero but sides of 0.001, so it is refused with a different message from the flat ones.
  const Bad polygons[] = {{"in line", {{0, 0}, {1, 1}, {2, 2}}, "no area"},
                          {"repeated", {{0, 0}, {0, 0}, {1, 0}}, "no area"},
                          {"crossed", {{0, 0}, {2, 2}, {2, 0}, {0, 3}}, "crosses itself"},
                          {"tiny", {{0, 0}, {0.001f, 0}, {0, 0.001f}}, "degenerate"},
                          {"not a number", {{0, 0}, {std::nanf(""), 0}, {0, 1}}, "not a finite number"}};
  for (const Bad& bad : polygons) {
    SCOPED_TRACE(bad.what);
    ExpectLog log(bad.message);
    GameObject& o = GameObject::Create(bad.what);
    auto& polygon = o.AddComponent<PolygonCollider2D>();
    polygon.SetPoints(bad.points);
    EXPECT_EQ(polygon.shapeCount(), 0);
    EXPECT_FALSE(Physics2D::Raycast({0.2f, 5}, {0, -1}, 10));
    DestroyImmediate(&o);
  }
  {
    // Four errors, one for each shape: zero width, zero radius, two equal points, and a valid box
    // flattened by its scale.
    ExpectLog log("degenerate", 4);
    BoxCollider2D& flat = Box("Flat", {0, 0}, {0, 1});
    CircleCollider2D& dot = GameObject::Create("Dot").AddComponent<CircleCollider2D>();
    dot.SetRadius(0);
    EdgeCollider2D& point = GameObject::Create("Point").AddComponent<EdgeCollider2D>();
    point.SetPoints({{1, 1}, {1, 1}});
    BoxCollider2D& squashed = Box("Squashed", {0, 0}, {1, 1});
    squashed.transform().SetLocalScale(Vector3(1, 0, 1));
    EXPECT_EQ(flat.shapeCount() + dot.shapeCount() + point.shapeCount() + squashed.shapeCount(), 0);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
  }
  // Sixteen corners in a circle: more than Box2D takes in one polygon, and fine.
  std::vector<Vector2> round;
  round.reserve(16);
  for (int i = 0; i < 16; ++i) round.push_back({std::cos(i * Mathf::PI / 8), std::sin(i * Mathf::PI / 8)});
  auto& wheel = GameObject::Create("Wheel").AddComponent<PolygonCollider2D>();
  wheel.SetPoints(round);
  // Box2D takes at most eight corners in a polygon by default, so the outline has to be split.
  // Corner 4 lies at a quarter turn, so the top is at 1 and the ray from 5 travels 4.
  EXPECT_GE(wheel.shapeCount(), 2);
  EXPECT_NEAR(Physics2D::Raycast({0, 5}, {0, -1}).distance, 4, kNear);

  Rigidbody2D& body = BodyBox("Body", {10, 0}, {1, 1}, RigidbodyType2D::Dynamic);
  BoxCollider2D& wall = Box("Wall", {20, 0}, {1, 1});
  EXPECT_EQ(Physics2D::OverlapPoint({20, 0}), &wall);
  {
    // Six bad calls, six messages. The steps run inside the guard too, so a bad value that got
    // through and was reported again there would raise the count.
    ExpectLog log("not a finite number", 6);
    body.SetPosition({std::nanf(""), 0});
    body.MovePosition({0, std::numeric_limits<float>::infinity()});
    body.SetVelocity({std::nanf(""), 1});
    body.AddForce({std::nanf(""), 1});
    body.transform().SetPosition(Vector3(std::nanf(""), 0, 0));
    wall.transform().SetPosition(Vector3(0, std::nanf(""), 0));
    Steps(3);
  }
  EXPECT_EQ(Physics2D::OverlapPoint({20, 0}), &wall);  // each stays where it was
  EXPECT_NEAR(body.position().x, 10, 0.5f);
  // A refused value must not block later ones: a good position is taken, and the query sees it
  // with no step in between.
  body.transform().SetPosition(Vector3(30, 0, 0));
  EXPECT_EQ(Physics2D::OverlapPoint({30, 0}), body.GetComponent<Collider2D>());
}

// The described fields are what scenes set and what Instantiate copies.
TEST_F(PhysicsTest, DescribedFieldsTravelWithCopies) {
  GameObject& prefab = GameObject::Create("Prefab", &World::Get().templateScene());
  auto& box = prefab.AddComponent<BoxCollider2D>();
  box.SetSize({2, 1});
  box.SetEdgeRadius(0.1f);
  box.SetOffset({0, 0.5f});
  box.SetIsTrigger(true);
  auto& body = prefab.AddComponent<Rigidbody2D>();
  body.SetBodyType(RigidbodyType2D::Kinematic);
  body.SetConstraints(static_cast<RigidbodyConstraints2D>(-2));
  body.SetGravityScale(0);
  body.SetInterpolation(RigidbodyInterpolation2D::Interpolate);

  GameObject& copy = Instantiate(prefab, Vector3(5, 5, 0), Quaternion::identity());
  auto* copiedBox = copy.GetComponent<BoxCollider2D>();
  auto* copiedBody = copy.GetComponent<Rigidbody2D>();
  ASSERT_TRUE(copiedBox && copiedBody);
  EXPECT_TRUE(copiedBox->size() == Vector2(2, 1));
  EXPECT_EQ(copiedBox->edgeRadius(), 0.1f);
  EXPECT_TRUE(copiedBox->isTrigger());
  EXPECT_EQ(copiedBody->bodyType(), RigidbodyType2D::Kinematic);
  EXPECT_EQ(static_cast<int>(copiedBody->constraints()), -2);
  EXPECT_EQ(copiedBody->interpolation(), RigidbodyInterpolation2D::Interpolate);
  EXPECT_EQ(copiedBox->attachedRigidbody(), copiedBody);
  // The copy sits at 5, with 0.5 of offset, 0.5 of half height and 0.1 of edge radius above that,
  // so its top is at 6.1 and the ray travels 3.9. The hit also shows that this ray reports
  // triggers.
  EXPECT_NEAR(Physics2D::Raycast({5, 10}, {0, -1}).distance, 10 - 5 - 0.5f - 0.5f - 0.1f, kNear);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0.5f}), nullptr);  // the prefab itself is not in the world

  // Scene files find the types by name.
  RegisterEngineTypes();
  for (const char* name : {"Rigidbody2D", "BoxCollider2D", "CircleCollider2D", "PolygonCollider2D", "EdgeCollider2D"}) {
    const TypeDescriptor* type = TypeRegistry::Find(name);
    ASSERT_NE(type, nullptr) << name;
    EXPECT_FALSE(type->IsAbstract()) << name;
  }
  EXPECT_NE(TypeOf<BoxCollider2D>().FindField("edgeRadius"), nullptr);
  EXPECT_NE(TypeOf<BoxCollider2D>().FindField("isTrigger"), nullptr);
  EXPECT_NE(TypeOf<PolygonCollider2D>().FindField("paths"), nullptr);

  // Sizing from a tiled sprite.
  BoxCollider2D& tile = Box("Tile", {-10, 0}, {1, 1});
  auto& sprite = tile.gameObject().AddComponent<SpriteRenderer>();
  sprite.drawMode = SpriteDrawMode::Tiled;
  sprite.size = {3, 1};
  tile.SetAutoTiling(true);
  EXPECT_TRUE(tile.size() == Vector2(3, 1));
  tile.ApplyTiledSize({4, 1});
  EXPECT_TRUE(tile.size() == Vector2(4, 1));
  // At 4 wide and centred on -10 the box begins at -12, which is 8 from the ray's start.
  EXPECT_NEAR(Physics2D::Raycast({-20, 0}, {1, 0}).distance, 8, kNear);

  // A sprite pivoted at its lower left corner is drawn up and to the right: the box follows it there.
  BoxCollider2D& wall = Box("Wall", {-10, 5}, {1, 1});
  auto& wallSprite = wall.gameObject().AddComponent<SpriteRenderer>();
  auto picture = Sprite::Create(std::make_shared<Texture2D>(Image(4, 4, Color32(255, 255, 255, 255))), Rect(0, 0, 4, 4),
                                {0, 0}, 4);
  wallSprite.sprite = picture.get();
  wallSprite.drawMode = SpriteDrawMode::Tiled;
  wallSprite.size = {3, 1};
  wall.SetAutoTiling(true);
  EXPECT_TRUE(wall.size() == Vector2(3, 1));
  // With the pivot in the corner the box's centre lies half its size away: (3, 1) gives (1.5,
  // 0.5). Its left side stays at -10; without the offset it would be at -11.5.
  EXPECT_TRUE(wall.offset() == Vector2(1.5f, 0.5f));
  EXPECT_NEAR(Physics2D::Raycast({-20, 5.5f}, {1, 0}).distance, 10, kNear);
  wall.ApplyTiledSize({2, 2});
  EXPECT_TRUE(wall.offset() == Vector2(1, 1));
  // The offset follows the new size, so the box now spans 5 to 7 in height and the ray from 20
  // travels 13.
  EXPECT_NEAR(Physics2D::Raycast({-9, 20}, {0, -1}).distance, 13, kNear);
}
