/*
 * Runs a cell that wears out by trigger entries while it tracks the stack of blocks on it. When
 * the level's objects are ready it picks sprites, hides a block found inside and looks up its
 * markers; entries count once Arm has run. A ray against gravity measures the stack, and the
 * result places topEdge, whose trigger then reports the next arrival to OnTriggerEnter2D.
 * contactCount decides between cracking and crumbling. PlayerWaterChanged is both raised and heard
 * here, which lets one carrier cancel the footstep restore that another has pending.
 */
#include "gameplay/devices/carrier_block.h"

#include <fmt/format.h>

#include <string>

#include "engine/assets/layer_mask.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics2d/contact_filter_2d.h"
#include "engine/physics2d/physics_2d.h"
#include "foundation/assets/theme_content_catalog.h"
#include "foundation/events/game_event_bus.h"
#include "foundation/flow/coroutine_delays.h"
#include "foundation/flow/game_flow_util.h"
#include "gameplay/content_names.h"
#include "gameplay/devices/gravity_block.h"
#include "gameplay/gravity/gravity_aware_behaviour.h"
#include "gameplay/gravity/gravity_direction.h"
#include "gameplay/layers.h"
#include "gameplay/player/player_controller.h"

namespace gameplay {

using engine::Vector2;
using engine::Vector3;
using foundation::GameEvent;
using foundation::GameEventBus;

namespace {
/// Most hits a stack ray keeps.
constexpr int kStackHitCapacity = 32;
/// The first block of a stack rests within this of the carrier's face.
constexpr float kFirstRestGap = 0.05f;
/// Each further block follows the one before within this.
constexpr float kNextBlockGap = 1.05f;
/// A block that has just landed is within this of the face.
constexpr float kLandedGap = 0.1f;
/// The theme's block sprites: loaded, loaded and cracked, and two cracked looks.
constexpr size_t kLoadedSprite = 1;
constexpr size_t kLoadedCrackedSprite = 2;
constexpr size_t kCrackedSprite = 3;
constexpr size_t kCrackedOtherSprite = 4;

int Gravity() { return GravityAwareBehaviour::CurrentGravity(); }

/// The player whose collider this is: the collider sits on a child of the player's object.
PlayerController* PlayerOf(engine::Collider2D& c) {
  engine::GameObject& object = c.gameObject();
  engine::Transform* parent = object.transform().parent();
  // Either the collider's object or its parent may carry the tag; in both cases the controller is
  // read from the parent, so a tagged object without a parent gives null.
  if (object.CompareTag(names::kPlayerTag)) return parent ? parent->GetComponent<PlayerController>() : nullptr;
  if (parent && parent->gameObject().CompareTag(names::kPlayerTag)) return parent->GetComponent<PlayerController>();
  return nullptr;
}

/// The cell a device pivoted at its lower-left corner covers, from its position and z rotation.
Vector3 CoveredCell(const engine::Transform& t) {
  // A quarter turn swings the device's unit square about its corner pivot: at (5, 3) with z 90 it
  // covers the cell whose lower-left corner is (4, 3), with z 180 the one at (4, 2). The angles
  // are compared exactly.
  Vector3 p = t.localPosition();
  float z = t.localEulerAngles().z;
  if (z == 0) return p;
  if (z == 90) return {p.x - 1, p.y, p.z};
  if (z == 180) return {p.x - 1, p.y - 1, p.z};
  if (z == 270) return {p.x, p.y - 1, p.z};
  return {0, 0, 0};
}
}  // namespace

void CarrierBlock::Describe(engine::TypeInfo<CarrierBlock>& type) {
  type.Field("spriteRenderer", &CarrierBlock::spriteRenderer)
      .Field("crackSound", &CarrierBlock::crackSound)
      .Field("crumbleSound", &CarrierBlock::crumbleSound)
      .Field("crackedSprite", &CarrierBlock::crackedSprite)
      .Method("RestoreFootstepsIfCarrying", &CarrierBlock::RestoreFootstepsIfCarrying)
      .Method("CountStack", &CarrierBlock::CountStack);
}

void CarrierBlock::Awake() {
  topEdge = GetComponent<engine::EdgeCollider2D>();
  if (engine::Transform* cell = transform().Find(names::kCarrierCellChild))
    boxCollider = cell->GetComponent<engine::BoxCollider2D>();
}

void CarrierBlock::OnEnable() {
  GameEventBus::StartListening(GameEvent::GameplayStarted, {this, &CarrierBlock::Arm});
  GameEventBus::StartListening(GameEvent::BlockSettled, {this, &CarrierBlock::RecountIfLoaded});
  GameEventBus::StartListening(GameEvent::PlayerWaterChanged, {this, &CarrierBlock::CancelFootstepRestore});
  GameEventBus::StartListening(GameEvent::GravityChangedCarriers, {this, &CarrierBlock::LockAndRecount});
  GameEventBus::StartListening(GameEvent::LevelObjectsReady, {this, &CarrierBlock::OnLevelObjectsReady});
  GameEventBus::StartListening(GameEvent::LevelStarted, {this, &CarrierBlock::ResetContacts});
}

void CarrierBlock::OnDisable() {
  // Mirrors OnEnable pair for pair; a listener added there has to be removed here too, or the bus
  // would keep a callback into a disabled carrier.
  GameEventBus::StopListening(GameEvent::GameplayStarted, {this, &CarrierBlock::Arm});
  GameEventBus::StopListening(GameEvent::BlockSettled, {this, &CarrierBlock::RecountIfLoaded});
  GameEventBus::StopListening(GameEvent::PlayerWaterChanged, {this, &CarrierBlock::CancelFootstepRestore});
  GameEventBus::StopListening(GameEvent::GravityChangedCarriers, {this, &CarrierBlock::LockAndRecount});
  GameEventBus::StopListening(GameEvent::LevelObjectsReady, {this, &CarrierBlock::OnLevelObjectsReady});
  GameEventBus::StopListening(GameEvent::LevelStarted, {this, &CarrierBlock::ResetContacts});
}

void CarrierBlock::OnLevelObjectsReady() {
  // The blocks have started by now, so a block hidden in the cell stays hidden.
  ChooseSprites();
  FindMarkers();
}

void CarrierBlock::ChooseSprites() {
  blockSprites.clear();
  if (foundation::ThemeContentCatalog* theme = foundation::ThemeContentCatalog::Instance())
    blockSprites.assign(theme->blockSprites().begin(), theme->blockSprites().end());
  const bool other = engine::Random::Range(0, 10) < 6;
  if (blockSprites.size() > kCrackedOtherSprite)
    crackedSprite = blockSprites[other ? kCrackedOtherSprite : kCrackedSprite];
  // Runs last, since a loaded carrier replaces the cracked look just chosen with its own.
  FindLoad();
}

void CarrierBlock::UseLoadedSprites() {
  if (blockSprites.size() <= kLoadedCrackedSprite) return;
  if (spriteRenderer) spriteRenderer->sprite = blockSprites[kLoadedSprite];
  crackedSprite = blockSprites[kLoadedCrackedSprite];
}

void CarrierBlock::FindLoad() {
  engine::Vector3 centre = boxCollider->bounds().center;
  int mask = engine::LayerMask::GetMask({names::kBlockLayer, names::kCarrierLoadLayer});
  // The ray starts at the cell's centre and is 0.1 long, so it meets what sits in the cell and not
  // the neighbour beyond it.
  engine::RaycastHit2D hit =
      engine::Physics2D::Raycast({centre.x, centre.y}, GravityDirection::ToVector2(Gravity()), kLandedGap, mask);
  if (hit) {
    UseLoadedSprites();
    if (layers::IsOn(hit.collider->gameObject(), names::kBlockLayer)) {
      loadBlock = hit.collider->gameObject().GetComponent<GravityBlock>();
      if (loadBlock) loadBlock->HideForCarrier();
    }
    return;
  }
  // Nothing inside: the carrier still looks loaded when the level's start or goal stands in it.
  const Vector3 own = transform().localPosition();
  for (std::string_view point : {names::kCarrierReferencePoint, names::kCarrierSecondPoint}) {
    engine::GameObject* found = engine::GameObject::Find(point);
    if (found && CoveredCell(found->transform()) == own) {
      UseLoadedSprites();
      return;
    }
  }
}

void CarrierBlock::FindMarkers() {
  Vector3 p = transform().localPosition();
  // The markers are found by name: the text of the position one unit up in local y goes into both
  // formats, whatever the gravity. A lookup that finds nothing leaves its marker null, and Crumble
  // skips it.
  std::string above = Vector3(p.x, p.y + 1, p.z).ToString();
  markerA = engine::GameObject::Find(fmt::format(fmt::runtime(names::kCarrierMarkerFormatA), above));
  markerB = engine::GameObject::Find(fmt::format(fmt::runtime(names::kCarrierMarkerFormatB), above));
}

void CarrierBlock::ResetContacts() {
  contactCount = 0;
  CountStack();
}

void CarrierBlock::RecountIfLoaded() {
  if (hasLoad) CountStack();
}

void CarrierBlock::LockAndRecount() {
  // The lock goes up before the recount and comes down after the short wait. Until then an
  // entering block sets hasLoad but neither shifts the edge nor wears the carrier, as CountStack
  // has already measured the stack under the new gravity.
  countLock = true;
  CountStack();
  StartCoroutine(foundation::CoroutineDelays::AfterShortWait({this, &CarrierBlock::Unlock}));
}

void CarrierBlock::RestoreFootstepsIfCarrying() {
  if (player) player->RestoreFootsteps();
}

std::vector<engine::RaycastHit2D> CarrierBlock::StackHits() const {
  const int g = Gravity();
  const int against = GravityDirection::Opposite(g);
  Vector2 from = GravityAwareBehaviour::GetColliderSidePoint(*boxCollider, against);
  engine::ContactFilter2D filter;
  filter.useTriggers = false;
  filter.SetLayerMask(~layers::Mask(names::kCarrierLayer));
  std::vector<engine::RaycastHit2D> hits(kStackHitCapacity);
  int count = engine::Physics2D::Raycast(from, GravityDirection::ToVector2(against), filter, hits,
                                         engine::Physics2D::kInfinity);
  hits.resize(static_cast<size_t>(count));
  return hits;
}

// Measures the stack from scratch. Hits at 0.02 and 1.03 pass both gap tests (0.02 < 0.05, then
// 1.01 < 1.05), so n is 2, stackTop becomes 3.1 and stackBottom -2.1. A first hit at 0.05 or more,
// or a hit off the block layer, ends the walk.
void CarrierBlock::CountStack() {
  stackTop = kEmptyStackTop;
  stackBottom = kEmptyStackBottom;
  int n = 0;
  float previous = 0;
  bool first = true;
  for (const engine::RaycastHit2D& hit : StackHits()) {
    if (!layers::IsOn(hit.collider->gameObject(), names::kBlockLayer)) break;
    if (first) {
      if (hit.distance >= kFirstRestGap) break;
      ++n;
      first = false;
    } else if (hit.distance - previous < kNextBlockGap) {
      ++n;
    }
    previous = hit.distance;
  }
  hasLoad = n > 0;
  stackTop += static_cast<float>(n);
  stackBottom -= static_cast<float>(n);
  UpdateEdge();
}

// Adds to the present bounds instead of starting over. When a second block lands on the first, the
// ray meets the lower one near 0 and the upper near 1, past kLandedGap, so n is 1 and stackTop
// goes from 2.1 to 3.1.
void CarrierBlock::AddLandedBlocks() {
  int n = 0;
  for (const engine::RaycastHit2D& hit : StackHits()) {
    if (!layers::IsOn(hit.collider->gameObject(), names::kBlockLayer) || hit.distance >= kLandedGap) break;
    ++n;
  }
  stackTop += static_cast<float>(n);
  stackBottom -= static_cast<float>(n);
  UpdateEdge();
}

void CarrierBlock::UpdateEdge() {
  if (!topEdge) return;
  // Blocks pile up against gravity, so the coordinate follows the pull: under gravity down the
  // edge lies level at y = stackTop, under gravity right it stands at x = stackBottom, as the pile
  // then grows toward negative x.
  switch (Gravity()) {
    case GravityDirection::kDown:
      topEdge->SetPoints({Vector2(kEdgeStart, stackTop), Vector2(kEdgeEnd, stackTop)});
      break;
    case GravityDirection::kRight:
      topEdge->SetPoints({Vector2(stackBottom, kEdgeStart), Vector2(stackBottom, kEdgeEnd)});
      break;
    case GravityDirection::kUp:
      topEdge->SetPoints({Vector2(kEdgeStart, stackBottom), Vector2(kEdgeEnd, stackBottom)});
      break;
    case GravityDirection::kLeft:
      topEdge->SetPoints({Vector2(stackTop, kEdgeStart), Vector2(stackTop, kEdgeEnd)});
      break;
    default:
      break;
  }
}

void CarrierBlock::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!armed) return;
  engine::GameObject& object = other.gameObject();
  if (layers::IsOn(object, names::kBlockLayer)) {
    // Set before the early return: a block still moving is not counted now, but hasLoad lets
    // RecountIfLoaded measure the stack once BlockSettled is raised.
    hasLoad = true;
    GravityBlock* block = object.GetComponent<GravityBlock>();
    if (countLock || (block && (block->isMoving || block->isDriven))) return;
    AddLandedBlocks();
  } else if (PlayerController* entering = PlayerOf(other)) {
    // Set until OnTriggerExit2D clears it, so a second contact of the player within one visit does
    // not add wear.
    if (playerContact) return;
    playerContact = &other;
    player = entering;
    player->EnterCarrier();
    // This reaches CancelFootstepRestore on the listening carriers, so a carrier the player has
    // just left does not restore the footsteps that this one has just changed.
    GameEventBus::TriggerEvent(GameEvent::PlayerWaterChanged);
  }
  // Reached by blocks at rest, by the player and by other colliders that enter the trigger. The
  // value before the increment decides: 0 cracks, 1 crumbles, later entries do nothing.
  const int before = contactCount++;
  if (before == 0) {
    if (crackSound) crackSound->Play();
    if (spriteRenderer) spriteRenderer->sprite = crackedSprite;
  } else if (before == 1) {
    Crumble();
  }
}

void CarrierBlock::Crumble() {
  if (markerA) engine::Destroy(*markerA);
  if (markerB) engine::Destroy(*markerB);
  if (loadBlock) loadBlock->ShowForCarrier();
  // The parts are switched off rather than destroyed at once, because the object has to live on
  // while the sound plays and the coroutine waits.
  if (boxCollider) boxCollider->SetEnabled(false);
  if (topEdge) topEdge->SetEnabled(false);
  if (spriteRenderer) spriteRenderer->SetEnabled(false);
  engine::Ref<engine::AudioClip> clip;
  if (crumbleSound) {
    crumbleSound->Play();
    clip = crumbleSound->clip();
  }
  StartCoroutine(foundation::GameFlowUtil::WaitForClipThenInvoke(clip, {this, &CarrierBlock::DestroySelf}));
}

void CarrierBlock::DestroySelf() { engine::Destroy(gameObject()); }

void CarrierBlock::OnTriggerStay2D(engine::Collider2D& other) {
  if (!player || PlayerOf(other) == nullptr) return;
  player->StayOnCarrier();
  GameEventBus::TriggerEvent(GameEvent::PlayerWaterChanged);
}

void CarrierBlock::OnTriggerExit2D(engine::Collider2D& other) {
  if (!player || PlayerOf(other) == nullptr) return;
  playerContact = nullptr;
  // Cleared right before the wait: if a carrier raises PlayerWaterChanged meanwhile,
  // CancelFootstepRestore sets it again and RestoreUnlessKept leaves the footsteps alone.
  keepFootsteps = false;
  StartCoroutine(foundation::CoroutineDelays::AfterShortWait({this, &CarrierBlock::RestoreUnlessKept}));
}

void CarrierBlock::RestoreUnlessKept() {
  if (!keepFootsteps && player) player->RestoreFootsteps();
}

}  // namespace gameplay
