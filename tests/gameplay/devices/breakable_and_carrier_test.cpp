// The breakable block's cracks and break, and the carrier block's stack count, entries, crumble
// and the block hidden inside it.
#include <gtest/gtest.h>

#include "engine/physics2d/edge_collider_2d.h"
#include "gameplay/devices/breakable_block.h"
#include "gameplay/devices/carrier_block.h"
#include "gameplay/devices/level_fixture.h"

using namespace gameplay;
using engine::GameObject;
using engine::Vector2;
using foundation::GameEvent;
using foundation::GameEventBus;

namespace {

class BlockKindsTest : public gameplay::testing::LevelTest {
 protected:
  /// A plain box on the block layer, whose lower face lies `gap` above the given height.
  GameObject& StackBox(float x, float height, float gap) {
    GameObject& o = GameObject::Create("StackBox");
    o.SetLayer(engine::LayerMask::NameToLayer(names::kBlockLayer));
    o.transform().SetPosition(Vector2(x, height + gap));
    auto& box = o.AddComponent<engine::BoxCollider2D>();
    box.SetOffset({0.5f, 0.5f});
    box.SetSize({1, 1});
    return o;
  }
  void Walk(GameEvent direction, double seconds) {
    GameEventBus::TriggerEvent(direction);
    Seconds(seconds);
    GameEventBus::TriggerEvent(GameEvent::WalkStopRequested);
    ASSERT_TRUE(UntilRest());
  }
};

}  // namespace

TEST_F(BlockKindsTest, ABreakableBlockCracksOnItsSecondLandingAndBreaksOnItsFourth) {
  // Each landing touches three floor or ceiling cells in the same step; it still counts once.
  Room(0, 0, 2, 2);
  Room(-5, 0, -5, 0);
  BreakableBlock& block = Block<BreakableBlock>({1, 1}, "BreakableBlock");
  engine::Ref<BreakableBlock> alive = &block;
  engine::Sprite* intact = block.spriteRenderer->sprite.Get();
  Player({-5, 0});
  StartPlay();
  ASSERT_TRUE(UntilRest());
  ASSERT_NE(block.crackedSprite.Get(), nullptr);
  EXPECT_EQ(block.hitCount, 1);
  EXPECT_EQ(block.spriteRenderer->sprite.Get(), intact);
  Swipe(GravityDirection::kUp);
  ASSERT_TRUE(UntilRest());
  EXPECT_EQ(block.hitCount, 2);
  EXPECT_EQ(block.spriteRenderer->sprite.Get(), block.crackedSprite.Get());
  Swipe(GravityDirection::kDown);
  ASSERT_TRUE(UntilRest());
  EXPECT_EQ(block.hitCount, 3);
  EXPECT_TRUE(alive);
  Swipe(GravityDirection::kUp);
  ASSERT_TRUE(UntilRest());
  EXPECT_FALSE(alive);
}

TEST_F(BlockKindsTest, ACarrierCountsTheBlocksRestingOnItAndKeepsItsEdgeBeyondThem) {
  GameObject& object = Device("CarrierBlock", {0, 0});
  CarrierBlock& carrier = *object.GetComponent<CarrierBlock>();
  struct Case {
    const char* name;
    int gravity;
    std::vector<float> gaps;  ///< Each box's distance from the carrier's face against gravity.
    int count;
  };
  const Case cases[] = {
      {"a gap after the second is skipped", GravityDirection::kDown, {0.01f, 1.01f, 3.01f, 4.01f}, 3},
      {"the first is too far away", GravityDirection::kDown, {0.06f}, 0},
      {"under gravity up", GravityDirection::kUp, {0.01f, 1.01f}, 2},
  };
  for (const Case& c : cases) {
    SetGravity(c.gravity);
    std::vector<GameObject*> boxes;
    for (float gap : c.gaps)
      boxes.push_back(c.gravity == GravityDirection::kDown ? &StackBox(0, 1, gap) : &StackBox(0, -1, -gap));
    carrier.CountStack();
    EXPECT_EQ(carrier.hasLoad, c.count > 0) << c.name;
    std::vector<Vector2> edge = carrier.topEdge->points();
    ASSERT_EQ(edge.size(), 2u);
    if (c.gravity == GravityDirection::kDown) {
      EXPECT_FLOAT_EQ(carrier.stackTop, 1.1f + static_cast<float>(c.count)) << c.name;
      EXPECT_TRUE(edge[0] == Vector2(0.125f, carrier.stackTop) && edge[1] == Vector2(0.875f, carrier.stackTop))
          << c.name;
    } else {
      EXPECT_FLOAT_EQ(carrier.stackBottom, -0.1f - static_cast<float>(c.count)) << c.name;
      EXPECT_TRUE(edge[0] == Vector2(0.125f, -2.1f) && edge[1] == Vector2(0.875f, -2.1f)) << c.name;
    }
    for (GameObject* box : boxes) engine::DestroyImmediate(box);
  }
}

TEST_F(BlockKindsTest, ACarrierCracksOnTheFirstEntryAndCrumblesOnTheSecondReleasingItsBlock) {
  // A carrier bridges a pit and hides a block in its cell; the player stands beside it.
  Room(0, 0, 3, 3);
  for (int x : {0, 2, 3}) Wall(Vector2(static_cast<float>(x), 1));
  GameObject& object = Device("CarrierBlock", {1, 1});
  engine::Ref<CarrierBlock> carrier = object.GetComponent<CarrierBlock>();
  GravityBlock& hidden = Block({1, 1});
  PlayerController& player = Player({0, 2});
  StartPlay();
  ASSERT_TRUE(UntilRest());
  EXPECT_EQ(carrier->loadBlock.Get(), &hidden);
  EXPECT_TRUE(hidden.isFrozen);
  EXPECT_FALSE(hidden.boxCollider->enabled());

  Walk(GameEvent::WalkPositiveRequested, 0.35);  // onto the carrier
  EXPECT_TRUE(carrier->IsCracked());
  EXPECT_EQ(carrier->player.Get(), &player);
  Walk(GameEvent::WalkNegativeRequested, 0.35);  // off again: still standing
  EXPECT_EQ(carrier->contactCount, 1);
  GameEventBus::TriggerEvent(GameEvent::WalkPositiveRequested);  // and on: it crumbles under the player
  Seconds(0.35);
  GameEventBus::TriggerEvent(GameEvent::WalkStopRequested);
  ASSERT_TRUE(carrier);
  EXPECT_EQ(carrier->contactCount, 2);
  EXPECT_FALSE(carrier->IsCracked());
  EXPECT_FALSE(hidden.isFrozen);
  EXPECT_TRUE(hidden.boxCollider->enabled());
  Seconds(2);  // the crumble sound plays out
  EXPECT_FALSE(carrier);
  ASSERT_TRUE(UntilRest());
  // The released block fell to the pit's floor, and the player onto it.
  EXPECT_NEAR(hidden.Body()->position().y, 0, 1e-3f);
  EXPECT_NEAR(player.Body()->position().y, 1.41f, 0.02f);
  EXPECT_FALSE(manager->playerFailed);
}

TEST_F(BlockKindsTest, ACarrierIgnoresBlocksWhileLockedAfterATurn) {
  GameObject& object = Device("CarrierBlock", {0, 0});
  CarrierBlock& carrier = *object.GetComponent<CarrierBlock>();
  GravityBlock& block = Block({0, 1});
  block.isFrozen = true;  // held where it is
  Frames(1);
  carrier.Arm();
  GameEventBus::TriggerEvent(GameEvent::GravityChangedCarriers);
  EXPECT_TRUE(carrier.countLock);
  carrier.OnTriggerEnter2D(*block.boxCollider);
  EXPECT_EQ(carrier.contactCount, 0);
  EXPECT_FLOAT_EQ(carrier.stackTop, 2.1f);  // the recount saw the block; the entry changed nothing
  Frames(2);
  EXPECT_FALSE(carrier.countLock);
  carrier.OnTriggerEnter2D(*block.boxCollider);
  EXPECT_EQ(carrier.contactCount, 1);
  EXPECT_FLOAT_EQ(carrier.stackTop, 3.1f);  // a landing adds on top of what was counted
}
