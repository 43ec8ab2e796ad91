/*
 * Builds a playable level out of stored tile and device records. Build empties the containers and
 * indexes the prefabs by name, spawns the tiles and then the devices, and finally does the work
 * that needs all devices at once: joining belt floors and linking portals. Devices and their
 * fillers are parented to cell holders, which are shared through two tables that live for one
 * build. A missing level or ambiguous prefab names abandon the build before anything is spawned,
 * whereas a record without a prefab is logged and left out.
 */
#include "gameplay/building/level_builder.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/mathf.h"
#include "engine/core/quaternion.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics2d/box_collider_2d.h"
#include "foundation/events/game_event_bus.h"
#include "foundation/flow/loading_overlay.h"
#include "foundation/flow/scene_loader.h"
#include "foundation/progress/game_manager.h"
#include "gameplay/building/level_data.h"
#include "gameplay/building/placement_info.h"
#include "gameplay/building/tile_collider_builder.h"
#include "gameplay/content_names.h"
#include "gameplay/devices/gravity_pad.h"
#include "gameplay/devices/gravity_switch.h"
#include "gameplay/devices/laser_emitter.h"
#include "gameplay/devices/portal_pair.h"
#include "gameplay/devices/timed_extender.h"
#include "gameplay/gravity/gravity_direction.h"
#include "gameplay/level/level_goal.h"
#include "gameplay/level/level_manager.h"

namespace gameplay {

using engine::GameObject;
using engine::Quaternion;
using engine::SpriteRenderer;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr std::string_view kMissingTileMessage =
    "LevelBuilder: a tile record names no tile prefab; the tile is left out";
constexpr std::string_view kMissingDeviceMessage =
    "LevelBuilder: a device record names no device prefab; the device is left out";

// The device components that take parameters from their records, by registered type name, and their fields.

LevelBuilder::CellKey KeyOf(Vector3 cell) { return {cell.x, cell.y, cell.z}; }

/// The one prefab list of a folder by object name; the first duplicate name makes `error` say so.
void IndexByName(const std::vector<engine::Ref<GameObject>>& prefabs, std::string_view folder,
                 std::unordered_map<std::string, engine::Ref<GameObject>>& byName, std::string& error) {
  for (const auto& prefab : prefabs) {
    if (!prefab) continue;
    // emplace keeps the first prefab of a name. Only the first duplicate is reported, and since
    // both folders are indexed with the same error string, one found among the tiles is not
    // overwritten by one among the devices.
    if (!byName.emplace(prefab->name(), prefab).second && error.empty())
      error = fmt::format("two prefabs in resources/{} are named '{}'; prefab names must be unique", folder,
                          prefab->name());
  }
}

/// A belt spawned for one record, with the cells it covers along its own x axis.
struct BeltPiece {
  engine::BoxCollider2D* floor;  ///< The solid strip under the belt, on the device's own object.
  // Measured along the device's local x axis; Build raises anything shorter to 1.
  float length;
  Vector3 start, end;  ///< World points where the strip begins and ends along the belt.
};

/// A row of belt cells is one floor. A block sits on the grid, down inside the belt's strip, so the
/// face of the next cell's strip would stop it at every seam: each run of strips that meet end to end
/// becomes one strip on its first piece, and a long belt's strip covers its whole length.
void JoinBeltFloors(std::vector<BeltPiece> pieces) {
  for (BeltPiece& piece : pieces) {
    const engine::Transform& t = piece.floor->transform();
    const float y = piece.floor->offset().y;
    // The strip is taken to run from local x = 0 to its length. World points make strips of
    // different devices comparable: an unrotated belt at x = 3 with length 2 ends at 5, where the
    // next one may start.
    piece.start = t.TransformPoint({0, y, 0});
    piece.end = t.TransformPoint({piece.length, y, 0});
  }
  constexpr float kMeet = 1e-3f;
  // Compares squared distances, so the tolerance is squared as well; it absorbs the rounding of
  // the transformed points.
  auto meets = [](Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < kMeet * kMeet; };
  // Marks the pieces that start where another one ends, which leaves the first piece of each run
  // unmarked. Pieces in a closed ring would all be marked and keep their separate strips.
  std::vector<bool> follows(pieces.size(), false);
  for (const BeltPiece& a : pieces)
    for (size_t j = 0; j < pieces.size(); ++j)
      if (&a != &pieces[j] && meets(a.end, pieces[j].start)) follows[j] = true;
  for (size_t head = 0; head < pieces.size(); ++head) {
    if (follows[head]) continue;
    float total = pieces[head].length;
    Vector3 end = pieces[head].end;
    // Records need not be in belt order, so the scan starts over after each piece found, with the
    // end moved on.
    for (bool more = true; more;) {
      more = false;
      for (BeltPiece& next : pieces) {
        if (!next.floor->enabled() || &next == &pieces[head] || !meets(end, next.start)) continue;
        total += next.length;
        end = next.end;
        // Disabling the absorbed strip removes the seam and also keeps the piece from being added
        // twice, which lets the search come to an end.
        next.floor->SetEnabled(false);
        more = true;
        break;
      }
    }
    engine::BoxCollider2D& floor = *pieces[head].floor;
    // The strip still begins at local x = 0, so its centre lies at half the total: lengths 2, 1
    // and 3 give a width of 6 and an offset of 3. The height and the y offset stay as they were.
    floor.SetSize({total, floor.size().y});
    floor.SetOffset({total * 0.5f, floor.offset().y});
  }
}

}  // namespace

void LevelBuilder::Describe(engine::TypeInfo<LevelBuilder>& type) {
  type.Field("fillerPrefab", &LevelBuilder::fillerPrefab).Field("cellHolderPrefab", &LevelBuilder::cellHolderPrefab);
}

void LevelBuilder::Build(int world, int level) {
  // Must come first, because it refills the prefab indexes and sets the prefabError_ tested next.
  ClearLevel();
  if (!prefabError_.empty()) return AbandonLevel(prefabError_);
  // fmt::runtime puts off the check of the format until the call, so a format that does not suit
  // two integers fails here and not at compile time.
  const std::string assetName = fmt::format(fmt::runtime(names::kLevelAssetFormat), world, level);
  const LevelData* stored = engine::Resources::Load<LevelData>(assetName);
  if (!stored)
    return AbandonLevel(
        fmt::format("no readable level at resources/{}.json for world {}, level {}", assetName, world, level));
  // The builder works on a copy, so the loaded asset stays as it was read.
  const std::unique_ptr<LevelData> data = stored->Clone();
  LevelManager* manager = LevelManager::Instance();
  // Set before anything is spawned, so that objects created below already find the level's
  // gravity. Without a manager the build still goes on.
  if (manager) manager->gravity = data->initialGravity;

  const size_t tileCount = data->tiles.size();
  const size_t deviceCount = data->devices.size();
  foundation::GameManager* game = foundation::GameManager::Instance();
  for (size_t i = 0; i < tileCount; ++i) {
    const LevelTileRecord& tile = data->tiles[i];
    const Vector3 position = ComputePlacement(engine::Mathf::ToIntSafe(tile.rotation.z), tile.position, tile.size);
    bool completed = false;
    // Only collectible tiles ask for the completion, and without a game manager they are built as
    // not completed.
    if (tile.kind == names::kCollectibleTile && game) completed = game->CompletionQueries().IsCurrentLevelCompleted();
    SpawnTile(tile.kind, tile.sprite.Get(), completed, position, tile.rotation, tile.size, tile.detailPosition);
  }

  const std::string fillerName = fillerPrefab ? fillerPrefab->name() : std::string();
  // Runs parallel to the device records. Skipped and failed records keep a null entry, so the
  // indexes that portals store still point at the right record.
  std::vector<engine::Ref<GameObject>> spawned(deviceCount);
  std::vector<BeltPiece> belts;
  for (size_t i = 0; i < deviceCount; ++i) {
    const LevelDeviceRecord& d = data->devices[i];
    // SpawnDevice makes the fillers of long devices itself, so records of the filler prefab are
    // skipped. With no filler prefab set, the name is empty and nothing is skipped.
    if (!fillerName.empty() && d.name == fillerName) continue;
    spawned[i] = SpawnDevice(d.name, d.direction, d.flagA, d.flagB, d.flagC, d.intA, d.intB, d.position, d.length,
                             d.height, d.floatA, d.sprite.Get());
    if (spawned[i] && d.name == names::kConveyorDevice)
      if (auto* floor = spawned[i]->GetComponent<engine::BoxCollider2D>())
        belts.push_back({floor, std::max(d.length, 1.0f), {}, {}});
  }
  // Needs every belt to be spawned, since a run may be spread over the records in any order.
  JoinBeltFloors(std::move(belts));
  // Linked portals: a portal record's intA is the index of its partner's record.
  for (size_t i = 0; i < deviceCount; ++i) {
    const LevelDeviceRecord& d = data->devices[i];
    // A negative or out-of-range index leaves the portal unlinked. This is a second pass because a
    // partner may come later in the list, as when record 3 names record 7. The link goes one way;
    // the partner gets its own from its own record.
    if (d.name != names::kPortalDevice || d.intA < 0 || static_cast<size_t>(d.intA) >= deviceCount) continue;
    GameObject* portal = spawned[i].Get();
    GameObject* partner = spawned[static_cast<size_t>(d.intA)].Get();
    if (!portal || !partner) continue;
    if (auto* pair = portal->GetComponent<PortalPair>())
      pair->otherPortal = partner;
    else
      engine::Debug::LogError(fmt::format("the {} prefab has no PortalPair", names::kPortalDevice),
                              portal->DebugPath());
  }

  // The tables are keyed by cell, so entries left here could hand this level's holders to the next
  // build.
  cellHolders.clear();
  taggedCellHolders.clear();
  // The containers are children of this transform, so this shifts the finished level as a whole.
  transform().SetPosition(kLevelOffset);
  // Set before the event, so that listeners of LevelBuilt already see the builder as ready.
  if (manager) manager->builderReady = true;
  foundation::GameEventBus::TriggerEvent(foundation::GameEvent::LevelBuilt);
}

// Build returns right after this call, so an abandoned level neither sets builderReady nor raises
// LevelBuilt.
void LevelBuilder::AbandonLevel(const std::string& why) {
  engine::Debug::LogError("LevelBuilder: " + why + "; back to the level selection", gameObject().DebugPath());
  // The level never starts: undo the level start's stopped clock and the held overlay, then leave.
  engine::Time::SetTimeScale(1);
  if (foundation::LoadingOverlay* overlay = foundation::LoadingOverlay::Instance()) overlay->Release();
  foundation::SceneLoader::LoadLevel(foundation::GameManager::LevelSelectSceneIndex());
}

void LevelBuilder::ClearLevel() {
  // The three containers must exist under these names as children of the builder: DestroyChildren
  // and the spawning methods dereference them without a test.
  tileContainer = transform().Find(names::kTileContainer);
  deviceContainer = transform().Find(names::kDeviceContainer);
  taggedDeviceContainer = transform().Find(names::kTaggedDeviceContainer);
  DestroyChildren();
  tilePrefabs.clear();
  devicePrefabs.clear();
  for (GameObject* prefab : engine::Resources::LoadAll<GameObject>(names::kTilePrefabFolder))
    tilePrefabs.emplace_back(prefab);
  for (GameObject* prefab : engine::Resources::LoadAll<GameObject>(names::kDevicePrefabFolder))
    devicePrefabs.emplace_back(prefab);
  prefabError_.clear();
  // Relies on DestroyChildren having emptied both name maps. Otherwise a second build would find
  // every name already present and report it as a duplicate.
  IndexByName(tilePrefabs, names::kTilePrefabFolder, tilePrefabsByName, prefabError_);
  IndexByName(devicePrefabs, names::kDevicePrefabFolder, devicePrefabsByName, prefabError_);
}

void LevelBuilder::DestroyChildren() {
  for (const auto& container : {tileContainer, deviceContainer, taggedDeviceContainer}) {
    // Counting down keeps the remaining indexes valid whether a destroyed child leaves its parent
    // at once or later.
    for (int i = container->childCount() - 1; i >= 0; --i) engine::Destroy(&container->GetChild(i).gameObject());
  }
  tilePrefabsByName.clear();
  devicePrefabsByName.clear();
}

Vector3 LevelBuilder::ComputePlacement(int angle, Vector3 position, Vector2 size) {
  // Moves the origin so that a tile turned about its lower left corner covers its own place again:
  // a 2 by 2 tile at (4, 1) turned by 180 degrees is put at (6, 3) and reaches back over 4 to 6
  // and 1 to 3. Only these exact angles count; -90 is not taken as 270 and leaves the position
  // alone.
  switch (angle) {
    case 90:
      return position + Vector3(size.x, 0, 0);
    case 180:
      return position + Vector3(size.x, size.y, 0);
    case 270:
      return position + Vector3(0, size.y, 0);
    default:
      return position;
  }
}

GameObject* LevelBuilder::SpawnTile(const std::string& kind, engine::Sprite* sprite, bool completed, Vector3 position,
                                    Vector3 rotation, Vector2 size, Vector3 detailPosition) {
  auto found = tilePrefabsByName.find(kind);
  if (found == tilePrefabsByName.end() || !found->second) {
    engine::Debug::LogError(kMissingTileMessage, gameObject().DebugPath());
    return nullptr;
  }
  GameObject& tile = engine::Instantiate(*found->second, position, Quaternion::Euler(rotation), &*tileContainer);
  std::vector<SpriteRenderer*> renderers = tile.GetComponentsInChildren<SpriteRenderer>();
  if (sprite && !renderers.empty()) renderers.front()->sprite = sprite;
  // A tile of one cell or less on both axes keeps the size set in its prefab. Only the first
  // renderer found takes the sprite and the size.
  if ((size.x > 1 || size.y > 1) && !renderers.empty()) renderers.front()->size = size;
  // The collider is built once the placement, sprite and size of the tile are set.
  if (kind == names::kWallTile) {
    if (TileColliderBuilder* colliders = tile.GetComponent<TileColliderBuilder>())
      colliders->BuildCollider();
    else
      engine::Debug::LogError(fmt::format("the {} tile prefab has no TileColliderBuilder", kind), tile.DebugPath());
  }
  // Matches any kind that contains the marker. The second child gets its own position from the
  // record, so the tile's placement and rotation do not decide where it ends up.
  if (kind.find(names::kDetailTileMarker) != std::string::npos) {
    if (tile.transform().childCount() > 1)
      tile.transform().GetChild(1).SetPosition(detailPosition);
    else
      engine::Debug::LogError(fmt::format("the detail tile {} has no second child", kind), tile.DebugPath());
  }
  if (completed) {
    if (auto* goal = tile.GetComponentInChildren<LevelGoal>())
      goal->ShowCollectedMarker();
    else
      engine::Debug::LogError(fmt::format("the {} tile prefab has no LevelGoal", kind), tile.DebugPath());
  }
  return &tile;
}

GameObject* LevelBuilder::SpawnDevice(const std::string& name, int direction, bool flagA, bool flagB, bool flagC,
                                      int intA, int intB, Vector3 position, float length, float height, float floatA,
                                      engine::Sprite* sprite) {
  auto found = devicePrefabsByName.find(name);
  if (found == devicePrefabsByName.end() || !found->second) {
    engine::Debug::LogError(kMissingDeviceMessage, gameObject().DebugPath());
    return nullptr;
  }
  const GameObject& prefab = *found->second;
  const Quaternion rotation = Quaternion::Euler(GravityDirection::ToEuler(direction));
  // The anchor is the covered cell with the lowest coordinates, whichever way the device points.
  // The device is parented to that cell's holder but placed at the record's own position.
  const Vector3 anchor = GetAnchorPosition(true, direction, position, length, height);
  GameObject& holder = GetCellHolder(prefab, anchor);
  GameObject& device = engine::Instantiate(prefab, position, rotation, &holder.transform());
  std::vector<SpriteRenderer*> renderers = device.GetComponentsInChildren<SpriteRenderer>();
  if (sprite && !renderers.empty()) renderers.front()->sprite = sprite;
  if (length > 1) {
    if (!renderers.empty()) renderers.front()->size = Vector2(length, height);
    // The anchor accounts for one cell and fillers mark the others, so length 3 gives two fillers,
    // for k = 1 and 2. A length above 1 needs fillerPrefab to be set.
    for (int k = 1; static_cast<float>(k) < length; ++k) {
      const auto step = static_cast<float>(k);
      Vector3 offset;
      // The offsets follow the turned device and leave out the anchor cell. Pointing down from (5,
      // 5) with length 3, the anchor is (2, 4) and the fillers go to (4, 4) and (3, 4); pointing
      // up, the anchor is (5, 5) and they go to (6, 5) and (7, 5).
      switch (direction) {
        case GravityDirection::kDown:
          offset = Vector3(-step, -1, 0);
          break;
        case GravityDirection::kRight:
          offset = Vector3(0, -step, 0);
          break;
        case GravityDirection::kUp:
          offset = Vector3(step, 0, 0);
          break;
        default:
          offset = Vector3(-1, step, 0);
          break;
      }
      const Vector3 cell = position + offset;
      GameObject& cellHolder = GetCellHolder(prefab, cell);
      // Not rotated, because the offset already accounts for the direction.
      GameObject& filler = engine::Instantiate(*fillerPrefab, cell, Quaternion::identity(), &cellHolder.transform());
      filler.SetName(device.name() + std::string(names::kFillerSuffix));
      // Lets a filler be traced back to the device that covers its cell.
      if (PlacementInfo* info = filler.GetComponent<PlacementInfo>()) {
        info->anchor = anchor;
        info->ownerName = device.name();
        info->direction = direction;
      } else {
        engine::Debug::LogError("the filler prefab has no PlacementInfo", filler.DebugPath());
      }
    }
  }
  ConfigureDevice(device, name, flagA, flagB, flagC, intA, intB, floatA);
  return &device;
}

// The meaning of the generic record values depends on the device name: intA is an on-time index
// for timed devices and a belt direction for a conveyor, while Build reads it as the partner index
// of a portal. Names not handled here keep the values of their prefab.
void LevelBuilder::ConfigureDevice(GameObject& device, const std::string& name, bool flagA, bool flagB, bool flagC,
                                   int intA, int intB, float floatA) {
  auto invalid = [&](std::string_view type) {
    engine::Debug::LogError(fmt::format("the {} prefab has no {}", name, type), device.DebugPath());
  };
  // Shared by the three devices that switch on and off by time; the laser also takes flagC.
  auto timed = [&](TimedToggleElement& toggle) {
    toggle.stopped = flagA;
    toggle.isOn = flagB;
    toggle.onTimeIndex = intA;
    toggle.offTimeIndex = intB;
  };
  if (name == names::kTimedExtenderDevice) {
    auto* extender = device.GetComponent<TimedExtender>();
    if (!extender) return invalid("TimedExtender");
    timed(*extender);
  } else if (name == names::kGravitySwitchDevice) {
    auto* gravitySwitch = device.GetComponent<GravitySwitch>();
    if (!gravitySwitch) return invalid("GravitySwitch");
    timed(*gravitySwitch);
  } else if (name == names::kLaserDevice) {
    auto* laser = device.GetComponent<LaserEmitter>();
    if (!laser) return invalid("LaserEmitter");
    timed(*laser);
    laser->variant = flagC;
  } else if (name == names::kConveyorDevice) {
    engine::Transform* child = device.transform().Find(names::kConveyorPadChild);
    // A missing child and a child without a GravityPad end in the same error.
    auto* pad = child ? child->GetComponent<GravityPad>() : nullptr;
    if (!pad) return invalid(fmt::format("{} child with a GravityPad", names::kConveyorPadChild));
    pad->beltDirection = intA;
    pad->beltSpeed = floatA;
  }
}

Vector3 LevelBuilder::GetAnchorPosition(bool inward, int direction, Vector3 position, float length, float height) {
  (void)height;
  // The sign makes the two modes inverse to each other: down with length 3, inward takes (5, 5) to
  // (2, 4) and outward takes (2, 4) back to (5, 5).
  const float s = inward ? -1.0f : 1.0f;
  switch (direction) {
    case GravityDirection::kDown:
      return position + Vector3(length, 1, 0) * s;
    case GravityDirection::kRight:
      return position + Vector3(0, length, 0) * s;
    case GravityDirection::kLeft:
      return position + Vector3(1, 0, 0) * s;
    default:
      return position;
  }
}

std::string LevelBuilder::CellHolderName(Vector3 cell) {
  return std::string(names::kCellHolderPrefix) + cell.ToString();
}

GameObject& LevelBuilder::GetCellHolder(const GameObject& prefab, Vector3 cell) {
  // Tagged and untagged devices have separate tables because their holders hang under different
  // containers, so one cell can have a holder in each.
  const bool tagged = prefab.CompareTag(names::kTaggedDeviceTag);
  auto& table = tagged ? taggedCellHolders : cellHolders;
  engine::Transform& parent = tagged ? *taggedDeviceContainer : *deviceContainer;
  auto found = table.find(KeyOf(cell));
  // An entry whose holder no longer exists counts as missing and is replaced below.
  if (found != table.end() && found->second) return *found->second;
  GameObject& holder = engine::Instantiate(*cellHolderPrefab);
  holder.SetName(CellHolderName(cell));
  // The holder is not moved to the cell: only its name and its key in the table carry the cell,
  // and what it holds is placed by its own position.
  holder.transform().SetParent(&parent, true);
  table[KeyOf(cell)] = &holder;
  return holder;
}

}  // namespace gameplay
