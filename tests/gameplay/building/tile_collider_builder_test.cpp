// Wall tiles get their colliders from their sprite's number: the four L-shaped corners and boxes
// whose rounded outline is the tiled sprite's rectangle.
#include <gtest/gtest.h>

#include "building_fixture.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics2d/box_collider_2d.h"
#include "engine/physics2d/physics_2d.h"
#include "engine/physics2d/polygon_collider_2d.h"
#include "gameplay/building/tile_collider_builder.h"

namespace gameplay::testing {
namespace {

using engine::BoxCollider2D;
using engine::GameObject;
using engine::Physics2D;
using engine::PolygonCollider2D;
using engine::Vector2;

TEST(TileNumberTest, DigitsRunTogetherAndAnythingElseGivesZero) {
  struct Case {
    const char* name;
    int number;
  };
  for (const Case& c : std::vector<Case>{{"wall_17", 17},
                                         {"w1all_7", 17},
                                         {"plain", 0},
                                         {"", 0},
                                         {"tile_007", 7},
                                         {"t2147483647", 2147483647},
                                         {"t2147483648", 0},
                                         {"t99999999999999999999", 0}})
    EXPECT_EQ(TileColliderBuilder::TileNumber(c.name), c.number) << c.name;
}

TEST_F(BuildingTest, WallsGetCornerPolygonsOrRoundedBoxesFromTheirSpriteNumber) {
  Prepare();
  struct Case {
    const char* sprite;
    bool corner;
  };
  float x = -20;
  for (const Case& c : std::vector<Case>{{"art/plain", false},
                                         {"art/wall_14", false},
                                         {"art/wall_15", true},
                                         {"art/wall_16", true},
                                         {"art/wall_17", true},
                                         {"art/wall_18", true},
                                         {"art/wall_19", false}}) {
    SCOPED_TRACE(c.sprite);
    GameObject* tile =
        builder->SpawnTile(std::string(names::kWallTile), engine::Resources::Load<engine::Sprite>(c.sprite), false,
                           {x, 0, 0}, {}, {1, 1}, {});
    ASSERT_TRUE(tile);
    Frames(1);  // the prefab's own box goes
    EXPECT_EQ(tile->GetComponents<BoxCollider2D>().size(), c.corner ? 0u : 1u);
    const auto polygons = tile->GetComponents<PolygonCollider2D>();
    ASSERT_EQ(polygons.size(), c.corner ? 1u : 0u);
    if (c.corner) {
      const int number = TileColliderBuilder::TileNumber(c.sprite);
      const auto expected = TileColliderBuilder::CornerPoints(number);
      ASSERT_EQ(polygons[0]->points().size(), 6u);
      for (size_t i = 0; i < 6; ++i) EXPECT_TRUE(polygons[0]->points()[i] == expected[i]) << i;
      EXPECT_TRUE(polygons[0]->autoTiling());
    }
    x += 4;
  }

  // The missing quarter of each corner is open: a point in it hits nothing, the other three quarters do.
  const Vector2 quarters[4] = {{0.5f, 0.5f}, {1.5f, 0.5f}, {0.5f, 1.5f}, {1.5f, 1.5f}};
  const int missing[4] = {1, 0, 3, 2};  // 15 lower right, 16 lower left, 17 upper right, 18 upper left
  for (int n = 15; n <= 18; ++n) {
    const float origin = -20 + 4 * static_cast<float>(n - 13);
    for (int q = 0; q < 4; ++q)
      EXPECT_EQ(Physics2D::OverlapPoint(Vector2(origin, 0) + quarters[q]) != nullptr, q != missing[n - 15])
          << n << " quarter " << q;
  }
}

TEST_F(BuildingTest, AThreeByOneWallIsARoundedBoxOverItsSprite) {
  Prepare();
  GameObject* tile =
      builder->SpawnTile(std::string(names::kWallTile), engine::Resources::Load<engine::Sprite>("art/wall_20"), false,
                         {2, 1, 0}, {}, {3, 1}, {});
  ASSERT_TRUE(tile);
  // During the frame the prefab's box is still there beside the new one.
  ASSERT_EQ(tile->GetComponents<BoxCollider2D>().size(), 2u);
  Frames(1);
  const auto boxes = tile->GetComponents<BoxCollider2D>();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(boxes[0]->size() == Vector2(2.99f, 0.99f));
  EXPECT_FLOAT_EQ(boxes[0]->edgeRadius(), 0.005f);
  EXPECT_TRUE(boxes[0]->autoTiling());
  // Its outline spans the sprite's 3 by 1 from the tile's lower left corner.
  EXPECT_NEAR(Physics2D::Raycast({-5, 1.5f}, {1, 0}).distance, 7, 1e-3f);
  EXPECT_NEAR(Physics2D::Raycast({10, 1.5f}, {-1, 0}).distance, 5, 1e-3f);
  EXPECT_NEAR(Physics2D::Raycast({3.5f, 10}, {0, -1}).distance, 8, 1e-3f);
  EXPECT_NEAR(Physics2D::Raycast({3.5f, -10}, {0, 1}).distance, 11, 1e-3f);
}

}  // namespace
}  // namespace gameplay::testing
