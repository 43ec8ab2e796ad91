// An outside file standing in for one resource path, as tools that try content out use it.
#include <gtest/gtest.h>

#include "engine/assets/asset_fixture.h"
#include "engine/assets/content.h"

using namespace engine;

TEST(ContentStandInTest, AStandInReplacesOneResourceUntilRemoved) {
  fallwise::testing::TempContent content, outside;
  content.Write("resources/levels/1-0.json", "{}");
  content.Write("resources/levels/1-1.json", "{}");
  outside.Write("try.json", "{}");
  Content::SetRoot(content.root());
  Content::SetStandIn("levels/1-0", outside.root() / "try.json");
  EXPECT_EQ(Content::FindResourceFile("levels/1-0", {".json"}), outside.root() / "try.json");
  EXPECT_EQ(Content::FindKeyFile("levels/1-0", {".json"}), outside.root() / "try.json");
  EXPECT_EQ(Content::FindResourceFile("levels/1-1", {".json"}), content.root() / "resources/levels/1-1.json");
  // Only for a type whose loaders read the stand-in's kind of file.
  EXPECT_EQ(Content::FindResourceFile("levels/1-0", {".png"}), std::filesystem::path());
  Content::SetStandIn("levels/1-0", {});
  EXPECT_EQ(Content::FindResourceFile("levels/1-0", {".json"}), content.root() / "resources/levels/1-0.json");
  Content::SetRoot(fallwise::testing::FixtureContent());
}
