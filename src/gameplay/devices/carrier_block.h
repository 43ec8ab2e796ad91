#pragma once
// A fragile platform cell. It cracks when something first enters it and crumbles on the second
// entry: its collider, top edge and sprite go, a gravity block hidden inside it is released, and
// the object destroys itself once the crumble sound has played. While it stands it keeps a trigger
// edge just beyond the top of the stack of blocks resting on it, so that whatever stands on the
// stack is seen entering, and it gives the player its own footsteps.
//
// The edge's points are local to the carrier, whose cell spans 0..1 on both local axes.
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/type_info.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics2d/box_collider_2d.h"
#include "engine/physics2d/edge_collider_2d.h"

namespace gameplay {

class GravityBlock;
class PlayerController;

class CarrierBlock final : public engine::Behaviour {
 public:
  /// Where the edge lies with nothing on the carrier: just beyond its far face along each axis.
  static constexpr float kEmptyStackTop = 1.1f;
  static constexpr float kEmptyStackBottom = -0.1f;
  /// The edge's span across gravity, inset from the cell's sides.
  static constexpr float kEdgeStart = 0.125f;
  static constexpr float kEdgeEnd = 0.875f;

  static void Describe(engine::TypeInfo<CarrierBlock>& type);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerStay2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

  /// Takes the theme's block sprites, picks a cracked look and looks for a load in the cell.
  void ChooseSprites();
  void Arm() { armed = true; }
  void RecountIfLoaded();
  void CancelFootstepRestore() { keepFootsteps = true; }
  /// After a gravity turn: recount, and ignore block entries until a frame has passed.
  void LockAndRecount();
  void ResetContacts();
  void FindMarkers();
  void RestoreFootstepsIfCarrying();
  /// Cracked: the player's probe no longer counts the carrier as ground below.
  bool IsCracked() const { return contactCount == 1; }
  /// Counts the blocks resting on the carrier and moves the edge beyond them.
  void CountStack();
  /// The level's start: sprites, markers and a fresh count.
  void OnLevelObjectsReady();

  engine::Ref<engine::BoxCollider2D> boxCollider;  ///< The cell's solid box, on the named child.
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<engine::AudioSource> crackSound;
  engine::Ref<engine::AudioSource> crumbleSound;  ///< Its clip's length is the wait before the carrier goes.
  engine::Ref<engine::Sprite> crackedSprite;
  int contactCount = 0;                           ///< Entries counted so far.
  engine::Ref<engine::Collider2D> playerContact;  ///< The player's collider while it is registered.
  engine::Ref<engine::EdgeCollider2D> topEdge;
  engine::Ref<PlayerController> player;
  bool armed = false;                       ///< Entries count only once gameplay has started.
  bool countLock = false;                   ///< Block entries are ignored for stacking while set.
  float stackTop = kEmptyStackTop;          ///< The edge's local coordinate under gravity down (y) and left (x).
  float stackBottom = kEmptyStackBottom;    ///< Under gravity up (y) and right (x).
  bool hasLoad = false;                     ///< At least one gravity block rests on the carrier.
  engine::Ref<engine::GameObject> markerA;  ///< Named after the cell above; goes when the carrier crumbles.
  engine::Ref<engine::GameObject> markerB;
  engine::Ref<GravityBlock> loadBlock;  ///< The block hidden inside the carrier.
  bool keepFootsteps = false;           ///< Cancels a pending footstep restore.
  std::vector<engine::Ref<engine::Sprite>> blockSprites;

 private:
  /// The hits of a ray from the face against gravity, nearest first, on every layer but the
  /// carriers'; triggers are not part of a stack.
  std::vector<engine::RaycastHit2D> StackHits() const;
  void AddLandedBlocks();
  void UpdateEdge();
  void FindLoad();
  void UseLoadedSprites();
  void Crumble();
  void DestroySelf();
  void RestoreUnlessKept();
  void Unlock() { countLock = false; }
};

}  // namespace gameplay
