#pragma once
// The fixed names that the gameplay code shares with its content: tags, layers, child names and
// resource paths. The prefabs, scenes and project settings under content/ use the same texts.
#include <string_view>

namespace gameplay::names {

// Tags.
inline constexpr std::string_view kPlayerTag = "Player";
/// Devices kept in their own container and holder table by the level builder.
inline constexpr std::string_view kTaggedDeviceTag = "LevelDevice";
/// The cloned cell of a long device.
inline constexpr std::string_view kFillerTag = "Filler";

// Layers.
inline constexpr std::string_view kGroundLayer = "Ground";
inline constexpr std::string_view kPlayerLayer = "Player";
inline constexpr std::string_view kBlockLayer = "Block";
inline constexpr std::string_view kCarrierLayer = "Carrier";
inline constexpr std::string_view kBeamLayer = "Beam";
/// The layer of walkable surfaces with a direction of their own (contact surfaces and conveyors).
inline constexpr std::string_view kSurfaceLayer = "Surface";

// Parts of object names that the player's start-surface probe recognises.
inline constexpr std::string_view kContactSurfaceMarker = "ContactSurface";
inline constexpr std::string_view kConveyorMarker = "Conveyor";

// The player's children.
inline constexpr std::string_view kPlayerSprite = "Sprite";
inline constexpr std::string_view kPlayerGroundProbe = "GroundProbe";
inline constexpr std::string_view kPlayerLedgeProbe = "LedgeProbe";
inline constexpr std::string_view kPlayerGroundedMarker = "GroundedMarker";
inline constexpr std::string_view kPlayerCollider = "Collider";

// Scene objects found by name.
inline constexpr std::string_view kLandingHintsObject = "LandingHints";
inline constexpr std::string_view kLevelOverlayPath = "Overlay";
/// The AudioSource that plays the collectible's pick-up sound.
inline constexpr std::string_view kPickupAudioObject = "PickupAudio";

// Children of the level's devices.
/// Under the start device: where the player appears.
inline constexpr std::string_view kSpawnPointPath = "SpawnPoint";

// Resources.
inline constexpr std::string_view kTutorialPrefab = "gameplay/tutorial";

// The killer record's texts.
inline constexpr std::string_view kNoKillerName = "none";
inline constexpr std::string_view kNoKillerPosition = "(0.0, 0.0, 0.0)";
inline constexpr std::string_view kFellOutKiller = "out of bounds";
inline constexpr std::string_view kUnknownLevelName = "?";

}  // namespace gameplay::names
