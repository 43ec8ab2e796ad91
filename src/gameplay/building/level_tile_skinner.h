#pragma once
// Draws the devices that share one grid cell as one piece. It sits on every cell holder; once the
// level is built it looks at the timed extenders and the conveyors under its holder, works out
// which sides of the cell they take, and turns the pieces into a straight piece, a corner, a T or a
// cross: one extender base shows the combined art and the others are hidden, and the conveyors'
// tubes are joined or marked as corners. A cell with fewer than two of a kind is left alone.
#include <array>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/transform.h"
#include "engine/core/type_info.h"

namespace gameplay {

/// One child of the holder: a device or the filler of a long device.
struct PieceEntry {
  engine::Ref<engine::Transform> piece;
  std::string name;   ///< The device's prefab name.
  int direction = 0;  ///< The side the device faces.
  int reserved = 0;   ///< Always 0.
};

class LevelTileSkinner final : public engine::Behaviour {
 public:
  // Entries of the theme's extender art (ThemeContentCatalog::edgeTileSprites) by combination.
  static constexpr int kSingleArt = 0;
  static constexpr int kStraightOrCrossArt = 1;  ///< The vertical pair and the cross.
  static constexpr int kHorizontalPairArt = 2;
  static constexpr int kCornerArt = 3;  ///< Drawn with its arms up and left.
  static constexpr int kTeeArt = 4;     ///< Drawn with its missing arm to the right.
  /// The conveyors' joint in ThemeContentCatalog::tileSprites.
  static constexpr int kJointSprite = 36;
  /// The tube field that holds its base animation state name.

  static void Describe(engine::TypeInfo<LevelTileSkinner>& type);

  void OnEnable() override;
  void OnDisable() override;
  /// Collects the holder's children, then combines the extenders and then the conveyors.
  void OnLevelBuilt();
  void SkinEdgePieces();
  void SkinPieces();

  /// The side a device facing `direction` takes: 2 for down, 1 right, 0 up, 3 left; -1 for other codes.
  static int SideOf(int direction);
  /// The extender art entry of a combination kind.
  static int EdgeArtOf(int kind);

  std::vector<PieceEntry> pieces;
};

}  // namespace gameplay
