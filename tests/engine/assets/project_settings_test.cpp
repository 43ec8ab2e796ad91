// The project settings file: named layers and the pairs of them that the 2D physics keeps apart.
#include "engine/assets/project_settings.h"

#include <gtest/gtest.h>

#include "engine/assets/asset_fixture.h"
#include "engine/assets/content.h"
#include "engine/physics2d/physics_2d.h"
#include "support/log_guard.h"

using namespace engine;

namespace {

class ProjectSettingsTest : public ::testing::Test {
 protected:
  // The content root and the physics settings are shared by the whole process, so both are put
  // back for later tests. Setting a root also applies that root's layer pairs, which is why the
  // physics reset comes second. The content member is destroyed after TearDown, when the root no
  // longer points to it.
  void TearDown() override {
    Content::SetRoot(fallwise::testing::FixtureContent());
    Physics2D::ResetSettings();
  }
  fallwise::testing::TempContent content;
};

}  // namespace

TEST_F(ProjectSettingsTest, IgnoredLayerPairsShapeTheCollisionMatrix) {
  // The pairs stand before the layers they name, so the result must not depend on the order of the
  // keys.
  content.Write("settings/project.json", R"({"ignoreLayerCollisions": [["Player", "Beam"], ["Beam", "Beam"]],
    "layers": {"Default": 0, "Player": 9, "Beam": 12}})");
  Physics2D::IgnoreLayerCollision(0, 9);  // a stale change from before is gone after the load
  Content::SetRoot(content.root());
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 12));
  // A pair written once, as Player and Beam, holds both ways round.
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(12, 9));
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(12, 12));
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(0, 9));
  // Beam is paired with itself in the file and Player is not, so (12, 12) is ignored and (9, 9)
  // still collides.
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(9, 9));
  EXPECT_EQ(ProjectSettings::Current().LayerIndex("Beam"), 12);
  EXPECT_EQ(ProjectSettings::Current().LayerIndex("Nothing"), -1);
}

TEST_F(ProjectSettingsTest, APairNamingAnUnknownLayerIsReportedAndSkipped) {
  // Two different mistakes: a name missing from "layers" and a pair with one name. Neither may
  // leave an entry behind.
  content.Write(
      "settings/project.json",
      R"({"layers": {"Default": 0, "Player": 9}, "ignoreLayerCollisions": [["Player", "Ghost"], ["Player"]]})");
  fallwise::testing::ExpectLog unknown("no layer is called 'Ghost'");
  fallwise::testing::ExpectLog half("a pair names two layers");
  Content::SetRoot(content.root());
  EXPECT_TRUE(ProjectSettings::Current().ignoredLayerPairs.empty());
}
