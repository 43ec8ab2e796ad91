#pragma once
// The content keys of the theme art and sounds, as the content folder names them.
namespace foundation::content_keys {

// Common theme content: sprite lists.
inline constexpr const char* kEdgeTiles = "theme/edge_tiles";
inline constexpr const char* kTiles = "theme/tiles";
inline constexpr const char* kBlocks = "theme/blocks";
inline constexpr const char* kLasers = "theme/lasers";
// Common theme content: clips.
inline constexpr const char* kBlockLanding = "audio/sounds/block_land";
inline constexpr const char* kFootstepPrefix = "audio/sounds/step_";             ///< + 1..4
inline constexpr const char* kPadStepPrefix = "audio/sounds/step_pad_";          ///< + 1..4
inline constexpr const char* kSurfaceStepPrefix = "audio/sounds/step_surface_";  ///< + 1..4
inline constexpr const char* kCarrierStepPrefix = "audio/sounds/step_carrier_";  ///< + 1..4
inline constexpr const char* kBeamStepPrefix = "audio/sounds/step_beam_";        ///< + 1..4
inline constexpr const char* kGravityTurns[4] = {"audio/sounds/turn_down", "audio/sounds/turn_right",
                                                 "audio/sounds/turn_up", "audio/sounds/turn_left"};
inline constexpr const char* kPlayerLanding = "audio/sounds/land";
inline constexpr const char* kLaserBeam = "audio/sounds/laser";
inline constexpr const char* kDeathFirst = "audio/sounds/death_a";
inline constexpr const char* kDeathSecond = "audio/sounds/death_b";
/// + a name from the level's definition: the gravity hint arrows.
inline constexpr const char* kHintArrowPrefix = "theme/arrows/";
/// + the world number: one picture per world, and its extra-levels variant (worlds from 1).
inline constexpr const char* kWorldPrefix = "theme/worlds/world_";
inline constexpr const char* kWorldVariantPrefix = "theme/worlds/extra_";
/// The paged menu's default picture and its picture list.
inline constexpr const char* kPagesDefault = "theme/pages/default";
inline constexpr const char* kPagesList = "theme/pages/list";
/// Click sounds: + 1..3.
inline constexpr const char* kClickPrefix = "audio/sounds/click_";
/// Music: + a name of the music table.
inline constexpr const char* kMusicPrefix = "audio/music/";

}  // namespace foundation::content_keys
