/*
 * Gives level builder tests a scene and content they fully control. SetUp registers the types,
 * writes the prefabs and sprites into a temporary folder, points the resources there and then
 * creates the event bus, the counter and the level root with its builder. That order matters,
 * because loading a prefab needs its component types and the counter needs a bus to listen on. A
 * test then either calls Prepare and spawns single things, or writes a level file and runs a whole
 * build. Children and Holder find what was made, and BuiltCounter tells whether a build reported
 * its end.
 */
#pragma once
// A level root with its builder and containers on a small content folder of its own: tile and device
// prefabs, the cell holder and filler, a wall sprite pivoted at its lower left, and level files.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/assets/asset_fixture.h"
#include "engine/assets/resources.h"
#include "engine/core/world.h"
#include "engine/engine_types.h"
#include "foundation/events/game_event_bus.h"
#include "foundation/foundation_types.h"
#include "gameplay/building/level_builder.h"
#include "gameplay/content_names.h"
#include "gameplay/gameplay_types.h"
#include "support/log_guard.h"

namespace gameplay::testing {

// Reads in binary so that picture bytes arrive unchanged. A file that cannot be opened gives an
// empty string and no error.
inline std::string FixtureFile(const std::string& relative) {
  std::ifstream file(std::string(FALLWISE_SOURCE_DIR) + "/tests/fixtures/" + relative, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

/// Counts LevelBuilt while enabled.
class BuiltCounter : public engine::Behaviour {
 public:
  void OnEnable() override {
    foundation::GameEventBus::StartListening(foundation::GameEvent::LevelBuilt, {this, &BuiltCounter::OnBuilt});
  }
  // Passes the same object and method pair as OnEnable, which is what identifies the listener to
  // remove.
  void OnDisable() override {
    foundation::GameEventBus::StopListening(foundation::GameEvent::LevelBuilt, {this, &BuiltCounter::OnBuilt});
  }
  void OnBuilt() { ++count; }
  int count = 0;
};

/// Writes the prefabs a level needs into a content folder: a 4 by 4 picture makes one world unit.
inline void WriteBuildingContent(const fallwise::testing::TempContent& content) {
  // Declares the layer and the tags that the prefabs below refer to by name.
  content.Write("settings/project.json", R"({"layers": {"Default": 0, "Ground": 8},
      "tags": ["MainCamera", "Player", "LevelDevice", "Filler"]})");
  const std::string picture = FixtureFile("foundation/tile.png");
  // The sprites share one picture, so a test can tell them apart by name only.
  for (const char* name : {"plain", "wall_14", "wall_15", "wall_16", "wall_17", "wall_18", "wall_19", "wall_20"}) {
    content.Write(std::string("resources/art/") + name + ".png", picture);
    content.Write(std::string("resources/art/") + name + ".sprite.json", R"({"pixelsPerUnit": 4, "pivot": [0, 0]})");
  }
  // The wall brings a box of its own besides the collider builder, which lets a test watch that
  // box give way to the built one.
  content.Write("resources/gameplay/tiles/wall.json", R"({"name": "Wall", "layer": "Ground",
      "components": {"SpriteRenderer": {"sprite": "art/plain", "drawMode": 2}, "TileColliderBuilder": {},
                     "BoxCollider2D": {}}})");
  content.Write("resources/gameplay/tiles/floor.json", R"({"name": "Floor",
      "components": {"SpriteRenderer": {"sprite": "art/plain", "drawMode": 2}}})");
  // Two children are needed: a detail position moves the second, and the first shows that its
  // sibling stays put.
  content.Write("resources/gameplay/tiles/moss_detail.json", R"({"name": "MossDetail",
      "components": {"SpriteRenderer": {"sprite": "art/plain"}},
      "children": [{"name": "Stem"}, {"name": "Tuft", "position": [0.5, 0.5]}]})");
  content.Write("resources/gameplay/tiles/collectible.json",
                R"({"name": "Collectible", "children": [{"name": "Goal"}]})");
  // A stretchable device, a tagged one, and a plain one.
  content.Write("resources/gameplay/devices/rail.json", R"({"name": "Rail",
      "components": {"SpriteRenderer": {"sprite": "art/plain", "drawMode": 2, "size": [1, 0.5]}}})");
  // The tag is what sends this device to the tagged container instead of the plain one.
  content.Write("resources/gameplay/devices/spikes.json", R"({"name": "Spikes", "tag": "LevelDevice",
      "components": {"SpriteRenderer": {"sprite": "art/plain"}}})");
  content.Write("resources/gameplay/devices/start.json", R"({"name": "Start"})");
  content.Write("resources/gameplay/devices/goal.json", R"({"name": "Goal"})");
  content.Write("resources/gameplay/cell_holder.json",
                R"({"name": "CellHolder", "components": {"LevelTileSkinner": {}}})");
  content.Write("resources/gameplay/filler.json",
                R"({"name": "Filler", "tag": "Filler", "components": {"PlacementInfo": {}}})");
}

class BuildingTest : public fallwise::testing::AssetTest {
 protected:
  void SetUp() override {
    AssetTest::SetUp();
    engine::RegisterEngineTypes();
    foundation::RegisterFoundationTypes();
    RegisterGameplayTypes();
    engine::RegisterTypes<BuiltCounter>();
    WriteBuildingContent(content);
    UseContent(content.root());
    // The bus comes before the counter, which starts listening as soon as it is enabled.
    engine::GameObject::Create("Bus").AddComponent<foundation::GameEventBus>();
    counter = &engine::GameObject::Create("Counter").AddComponent<BuiltCounter>();
    engine::GameObject& root = engine::GameObject::Create("Level");
    // The containers carry the names from content_names.h, by which the builder finds them when a
    // level is cleared.
    for (std::string_view name : {names::kTileContainer, names::kDeviceContainer, names::kTaggedDeviceContainer})
      engine::GameObject::Create(std::string(name)).transform().SetParent(&root.transform());
    builder = &root.AddComponent<LevelBuilder>();
    builder->fillerPrefab = engine::Resources::Load<engine::GameObject>("gameplay/filler");
    builder->cellHolderPrefab = engine::Resources::Load<engine::GameObject>("gameplay/cell_holder");
    // A fatal failure in SetUp makes GoogleTest skip the test body, so tests can use both prefabs
    // without checking them.
    ASSERT_TRUE(builder->fillerPrefab && builder->cellHolderPrefab);
  }

  /// Finds the containers and loads the prefab tables, as a build starts.
  void Prepare() { builder->ClearLevel(); }

  // A snapshot of the direct children in sibling order. The pointers own nothing and go stale once
  // a later frame removes the objects.
  static std::vector<engine::GameObject*> Children(const engine::Transform& parent) {
    std::vector<engine::GameObject*> out;
    out.reserve(static_cast<size_t>(parent.childCount()));
    for (int i = 0; i < parent.childCount(); ++i) out.push_back(&parent.GetChild(i).gameObject());
    return out;
  }
  // Searches by name because a holder stays at its prefab's pose: cell (2, 1, 0) is found as
  // "Cell(2.0, 1.0, 0.0)", not by position. Gives null when the cell has no holder.
  engine::GameObject* Holder(const engine::Transform& container, engine::Vector3 cell) {
    engine::Transform* found = container.Find(LevelBuilder::CellHolderName(cell));
    return found ? &found->gameObject() : nullptr;
  }

  // Held by the fixture so that the folder lasts as long as the test that loads from it.
  fallwise::testing::TempContent content;
  LevelBuilder* builder = nullptr;
  BuiltCounter* counter = nullptr;
};

}  // namespace gameplay::testing
