/*
 * Checks how local and world poses convert through a parent, and how the tree of transforms is
 * ordered, searched and guarded. The poses use quarter turns and small whole numbers, so that
 * results can be compared directly.
 */
#include "engine/core/world_fixture.h"
#include "support/log_guard.h"

using namespace engine;
using fallwise::testing::WorldTest;

TEST_F(WorldTest, QuarterTurnsReadBackExactlyThroughParents) {
  GameObject& parent = GameObject::Create("P");
  GameObject& child = GameObject::Create("C");
  child.transform().SetParent(&parent.transform());
  parent.transform().SetEulerAngles({0, 0, 90});
  child.transform().SetLocalEulerAngles({0, 0, 90});
  // 90 + 90, compared without a tolerance.
  EXPECT_EQ(child.transform().eulerAngles().z, 180.0f);
  parent.transform().SetEulerAngles({0, 0, 270});
  EXPECT_EQ(child.transform().eulerAngles().z, 0.0f);
  child.transform().SetEulerAngles({0, 0, 90});
  // World 90 under a parent at 270 leaves -180, which reads back as 180.
  EXPECT_EQ(child.transform().localEulerAngles().z, 180.0f);
  // The cast truncates, so an angle a hair under 90 would give 89.
  EXPECT_EQ(static_cast<int>(child.transform().eulerAngles().z), 90);
}

TEST_F(WorldTest, WorldPoseFollowsParentsAndSetParentKeepsIt) {
  GameObject& parent = GameObject::Create("P");
  GameObject& child = GameObject::Create("C");
  parent.transform().SetPosition({10, 0, 0});
  parent.transform().SetLocalScale({2, 2, 1});
  child.transform().SetPosition({12, 4, 0});
  // Keeping the world pose gives a local one of (12 - 10) / 2 = 1 and 4 / 2 = 2.
  child.transform().SetParent(&parent.transform(), true);
  EXPECT_TRUE(child.transform().position() == Vector3(12, 4, 0));
  EXPECT_TRUE(child.transform().localPosition() == Vector3(1, 2, 0));
  parent.transform().SetPosition({0, 0, 0});
  EXPECT_TRUE(child.transform().position() == Vector3(2, 4, 0));
  EXPECT_TRUE(child.transform().InverseTransformPoint({2, 4, 0}) == Vector3(0, 0, 0));
  // Without keeping it, the local (1, 2, 0) becomes the world position.
  child.transform().SetParent(nullptr, false);
  EXPECT_TRUE(child.transform().position() == Vector3(1, 2, 0));
}

TEST_F(WorldTest, SiblingOrderAndChildAccess) {
  GameObject& parent = GameObject::Create("P");
  for (const char* n : {"a", "b", "c"}) GameObject::Create(n).transform().SetParent(&parent.transform());
  Transform& p = parent.transform();
  // Turns a, b, c into c, a, b.
  p.GetChild(2).SetAsFirstSibling();
  EXPECT_EQ(p.GetChild(0).gameObject().name(), "c");
  EXPECT_EQ(p.GetChild(1).gameObject().name(), "a");
  EXPECT_THROW(p.GetChild(3), IndexOutOfRangeError);
  EXPECT_EQ(p.Find("a/.."), &p);
  EXPECT_EQ(p.Find("zzz"), nullptr);
  // A cycle is refused.
  fallwise::testing::ExpectLog expect("cannot parent");
  p.SetParent(&p.GetChild(0));
  EXPECT_EQ(p.parent(), nullptr);
}
