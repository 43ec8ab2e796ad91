#pragma once
// A direction gate: a passage along its facing between two posts. Outside a fall its shutter lets
// bodies through and its posts are walkable surfaces; in a fall toward the gate's own down side the
// shutter becomes a floor that catches the player, and the posts let go. A fall the other way keeps
// the gate as it was, so the passage works one way only.
#include "engine/core/game_object.h"
#include "engine/core/type_info.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "gameplay/gravity/gravity_aligned_object.h"

namespace gameplay {

class DirectionLayerSwitcher final : public GravityAlignedObject {
 public:
  static void Describe(engine::TypeInfo<DirectionLayerSwitcher>& type);

  void Awake() override;
  void Update() override;

  /// The gate's art while closed and while open (scene).
  engine::Ref<engine::Sprite> closedSprite;
  engine::Ref<engine::Sprite> openSprite;
  engine::Ref<engine::SpriteRenderer> baseRenderer;
  engine::Ref<engine::GameObject> markerObject;  ///< Shown while the gate is closed.
  engine::Ref<engine::GameObject> layerObjectA;  ///< The shutter.
  engine::Ref<engine::GameObject> layerObjectB;  ///< The posts.
};

}  // namespace gameplay
