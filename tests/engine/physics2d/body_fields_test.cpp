// A body's freezeRotation flag read from a prefab, alongside its constraints.
#include <gtest/gtest.h>

#include "engine/assets/asset_fixture.h"
#include "engine/assets/content.h"
#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/engine_types.h"
#include "engine/physics2d/rigidbody_2d.h"

namespace engine {
namespace {

TEST(BodyFieldsTest, FreezeRotationFromDataAddsToTheConstraints) {
  World::Get().Reset();
  // The type names in the JSON are looked up when a prefab loads, so the types have to be
  // registered before the first Load.
  RegisterEngineTypes();
  fallwise::testing::TempContent content;
  content.Write("settings/project.json", "{}");
  content.Write("resources/free.json", R"({"name": "Free", "components": {"Rigidbody2D": {"freezeRotation": false}}})");
  content.Write("resources/fixed.json",
                R"({"name": "Fixed", "components": {"Rigidbody2D": {"constraints": 1, "freezeRotation": true}}})");
  Content::SetRoot(content.root());
  auto* free = Resources::Load<GameObject>("free");
  auto* fixed = Resources::Load<GameObject>("fixed");
  ASSERT_TRUE(free && fixed);
  EXPECT_FALSE(free->GetComponent<Rigidbody2D>()->freezeRotation());
  // The flag adds bit 4 to the given bit 1, making 5; replacing the mask would leave 4.
  EXPECT_EQ(static_cast<int>(fixed->GetComponent<Rigidbody2D>()->constraints()), 5);
  EXPECT_TRUE(fixed->GetComponent<Rigidbody2D>()->freezeRotation());
  World::Get().Reset();
  // The content root is shared state that outlives the test, so it goes back to the fixture's
  // content before the temporary one goes away.
  Content::SetRoot(fallwise::testing::FixtureContent());
}

}  // namespace
}  // namespace engine
