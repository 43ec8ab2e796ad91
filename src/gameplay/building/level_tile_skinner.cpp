/*
 * Waits for the LevelBuilt event, then restyles the devices that share this cell. OnLevelBuilt
 * turns the holder's children into name and direction entries in `pieces`, which both skinning
 * passes read, so it has to run before them. Each pass picks its own device by name, maps
 * directions to side slots with SideOf and gets one combination kind from TileSidePatternTable.
 * For extenders that kind selects the art and turn of a single visible base; for conveyors it
 * selects which tubes are joined or bent.
 */
#include "gameplay/building/level_tile_skinner.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/mathf.h"
#include "engine/graphics/sprite_renderer.h"
#include "foundation/assets/theme_content_catalog.h"
#include "foundation/events/game_event_bus.h"
#include "gameplay/building/placement_info.h"
#include "gameplay/building/side_pattern.h"
#include "gameplay/content_names.h"
#include "gameplay/devices/gravity_tube.h"
#include "gameplay/gravity/gravity_direction.h"

namespace gameplay {

using engine::SpriteRenderer;
using engine::Transform;
using engine::Vector3;
using foundation::GameEvent;
using foundation::GameEventBus;
using Table = TileSidePatternTable;

namespace {

/// The engine's "(Clone)" at the end of a copy's name.
constexpr size_t kCloneSuffixLength = 7;

// Cuts seven characters without looking at them, so callers must pass the name of a copy:
// "Laser(Clone)" gives "Laser". A name of seven characters or fewer gives an empty string, which
// matches no device.
std::string WithoutCloneSuffix(const std::string& name) {
  return name.size() > kCloneSuffixLength ? name.substr(0, name.size() - kCloneSuffixLength) : std::string();
}

SpriteRenderer* ChildRenderer(const Transform& piece, std::string_view child) {
  const Transform* found = piece.Find(child);
  return found ? found->gameObject().GetComponent<SpriteRenderer>() : nullptr;
}

}  // namespace

void LevelTileSkinner::Describe(engine::TypeInfo<LevelTileSkinner>& type) { (void)type; }

void LevelTileSkinner::OnEnable() {
  GameEventBus::StartListening(GameEvent::LevelBuilt, {this, &LevelTileSkinner::OnLevelBuilt});
}

void LevelTileSkinner::OnDisable() {
  GameEventBus::StopListening(GameEvent::LevelBuilt, {this, &LevelTileSkinner::OnLevelBuilt});
}

// The result indexes the four-element side arrays in the same order as SidePattern. Callers must
// drop -1 before they index.
int LevelTileSkinner::SideOf(int direction) {
  switch (direction) {
    case GravityDirection::kDown:
      return 2;
    case GravityDirection::kRight:
      return 1;
    case GravityDirection::kUp:
      return 0;
    case GravityDirection::kLeft:
      return 3;
    default:
      return -1;
  }
}

// The default branch relies on the order of the Kind values: after the four cases above it, 3 to 6
// are corners and 7 to 10 are Ts. A new kind or another order needs a change here.
int LevelTileSkinner::EdgeArtOf(int kind) {
  switch (kind) {
    case Table::kSingle:
      return kSingleArt;
    case Table::kHorizontalPair:
      return kHorizontalPairArt;
    case Table::kVerticalPair:
    case Table::kCross:
      return kStraightOrCrossArt;
    default:
      return kind <= Table::kCornerDownLeft ? kCornerArt : kTeeArt;
  }
}

// Clearing first keeps a second LevelBuilt from counting the same children twice. A filler is
// entered under its owner's name and direction, so a long device counts in every cell where it has
// a filler. A filler without PlacementInfo keeps an empty name, and both passes ignore it.
void LevelTileSkinner::OnLevelBuilt() {
  pieces.clear();
  const Transform& holder = transform();
  for (int i = 0; i < holder.childCount(); ++i) {
    Transform& child = holder.GetChild(i);
    PieceEntry entry;
    entry.piece = &child;
    if (child.gameObject().CompareTag(names::kFillerTag)) {
      if (const PlacementInfo* info = child.gameObject().GetComponent<PlacementInfo>()) {
        entry.name = WithoutCloneSuffix(info->ownerName);
        entry.direction = info->direction;
      }
    } else {
      entry.name = WithoutCloneSuffix(child.gameObject().name());
      entry.direction = GravityDirection::FromAngle(engine::Mathf::ToIntSafe(child.eulerAngles().z), false);
    }
    pieces.push_back(std::move(entry));
  }
  SkinEdgePieces();
  SkinPieces();
}

void LevelTileSkinner::SkinEdgePieces() {
  std::array<bool, 4> taken{};
  std::array<SpriteRenderer*, 4> bases{};
  std::vector<SpriteRenderer*> all;  // every base of a side; a side's slot keeps the first in child order
  int count = 0;
  for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
    if (it->name != names::kTimedExtenderDevice) continue;
    ++count;
    const int side = SideOf(it->direction);
    if (side < 0) continue;
    taken[static_cast<size_t>(side)] = true;
    bases[static_cast<size_t>(side)] = it->piece ? ChildRenderer(*it->piece, names::kDeviceBaseChild) : nullptr;
    if (bases[static_cast<size_t>(side)]) all.push_back(bases[static_cast<size_t>(side)]);
  }
  // The count is of pieces, not sides: two extenders on the same side get past this and come out
  // as kSingle.
  if (count < 2) return;
  const int kind = Table::KindOf(taken);
  const float rotation = Table::RotationOf(kind);
  // Up is preferred, then down, then right. The rotation is local to the chosen extender, which
  // has a turn of its own, so it is not the angle seen on screen. That is how kCornerUpLeft and
  // kCornerRightDown can both use 0: the first is shown by the extender facing up, the second by
  // the one facing down.
  const size_t chosen = taken[0] ? 0 : (taken[2] ? 2 : 1);
  // Extenders that all face left have no base in the chosen slot: such a cell keeps its look.
  SpriteRenderer* shown = bases[chosen];
  if (!shown) return;
  // `all` includes the chosen base, so it must be switched back on after this loop.
  for (SpriteRenderer* base : all) base->SetEnabled(false);
  shown->SetEnabled(true);
  shown->transform().SetLocalEulerAngles(Vector3(0, 0, rotation));
  // Turning about the local origin moves a unit square out of its cell, and the offset brings it
  // back. At 180 degrees it covers -1 to 0 on both axes, hence (1, 1); at 270 it covers 0 to 1 in
  // x and -1 to 0 in y, hence (0, 1).
  if (rotation == 180) shown->transform().SetLocalPosition(Vector3(1, 1, 0));
  if (rotation == 270) shown->transform().SetLocalPosition(Vector3(0, 1, 0));
  const foundation::ThemeContentCatalog* catalog = foundation::ThemeContentCatalog::Instance();
  const size_t art = static_cast<size_t>(EdgeArtOf(kind));
  if (!catalog || art >= catalog->edgeTileSprites().size()) {
    engine::Debug::LogError(fmt::format("the theme has no extender art {} for this cell", art),
                            gameObject().DebugPath());
    return;
  }
  shown->sprite = catalog->edgeTileSprites()[art];
}

void LevelTileSkinner::SkinPieces() {
  std::array<bool, 4> taken{};
  std::array<bool, 4> longSide{};
  std::array<GravityTube*, 4> tubes{};
  int count = 0;
  for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
    if (it->name != names::kConveyorDevice) continue;
    ++count;
    const int side = SideOf(it->direction);
    if (side < 0) continue;
    const auto s = static_cast<size_t>(side);
    taken[s] = true;
    Transform* piece = it->piece.Get();
    const SpriteRenderer* pad = piece ? ChildRenderer(*piece, names::kConveyorPadChild) : nullptr;
    // A piece without children or with a pad wider than one cell is a long side. It still counts
    // towards the kind, but its tube is not collected.
    if (!piece || piece->childCount() == 0 || (pad && pad->size.x > 1)) {
      longSide[s] = true;
      continue;
    }
    const Transform* tube = piece->Find(names::kConveyorTubeChild);
    tubes[s] = tube ? tube->GetComponent<GravityTube>() : nullptr;
  }
  if (count < 2) return;
  const int kind = Table::KindOf(taken);
  const foundation::ThemeContentCatalog* catalog = foundation::ThemeContentCatalog::Instance();
  // The joint is entry 36, so a theme with fewer than 37 tile sprites leaves all conveyors as they
  // are, corners included.
  if (!catalog || catalog->tileSprites().size() <= static_cast<size_t>(kJointSprite)) return;
  const foundation::SpriteRef joint = catalog->tileSprites()[kJointSprite];

  // A tube of a long pad, or a pad without a tube, stays as it is.
  auto mark = [&](size_t t, std::string_view state) {
    if (!tubes[t]) return;
    tubes[t]->stateName = state;
    if (auto* renderer = tubes[t]->GetComponent<SpriteRenderer>()) renderer->sortingOrder = 1;
  };
  // Unlike `mark`, this also replaces the sprite, for tubes that run straight on instead of
  // bending.
  auto join = [&](size_t t) {
    if (!tubes[t]) return;
    if (auto* renderer = tubes[t]->GetComponent<SpriteRenderer>()) {
      renderer->sprite = joint;
      renderer->sortingOrder = 1;
    }
    tubes[t]->stateName = names::kTubeJointState;
  };
  const std::string_view n0 = names::kTubeCornerStateA, n1 = names::kTubeCornerStateB;
  // At a corner only one tube bends: the left or right one, or the up or down one when the
  // sideways conveyor is long. With both long, nothing changes. The state depends on the corner as
  // well as the tube: the left tube takes A in kCornerUpLeft but B in kCornerDownLeft. In a T the
  // joined tube is the one opposite the missing arm. Vertical pairs, crosses and singles fall
  // through to the default unchanged.
  switch (kind) {
    case Table::kHorizontalPair:
      join(1);
      join(3);
      break;
    case Table::kCornerUpRight:
      if (longSide[0] && longSide[1]) break;
      if (longSide[1])
        mark(0, n0);
      else
        mark(1, n1);
      break;
    case Table::kCornerUpLeft:
      if (longSide[0] && longSide[3]) break;
      if (longSide[3])
        mark(0, n0);
      else
        mark(3, n0);
      break;
    case Table::kCornerRightDown:
      if (longSide[1] && longSide[2]) break;
      if (longSide[1])
        mark(2, n1);
      else
        mark(1, n0);
      break;
    case Table::kCornerDownLeft:
      if (longSide[2] && longSide[3]) break;
      if (longSide[3])
        mark(2, n0);
      else
        mark(3, n1);
      break;
    case Table::kTeeMissingLeft:
      join(1);
      break;
    case Table::kTeeMissingRight:
      join(3);
      break;
    case Table::kTeeMissingUp:
      join(2);
      break;
    case Table::kTeeMissingDown:
      join(0);
      break;
    default:
      break;
  }
}

}  // namespace gameplay
