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
/// The landing hint markers' rays: they meet only what the player would land on.
inline constexpr std::string_view kLandingHintLayer = "LandingHint";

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
/// The level data asset of world {0}, level {1}.
inline constexpr std::string_view kLevelAssetFormat = "levels/{0}-{1}";
inline constexpr std::string_view kTilePrefabFolder = "gameplay/tiles";
inline constexpr std::string_view kDevicePrefabFolder = "gameplay/devices";
/// The wall art of a world key and a neighbour number (20 + the wall-neighbour mask).
inline constexpr std::string_view kWallSpriteFormat = "art/tiles/{0}/wall_{1}";

// The level builder's children and the objects it makes.
inline constexpr std::string_view kTileContainer = "Tiles";
inline constexpr std::string_view kDeviceContainer = "Devices";
inline constexpr std::string_view kTaggedDeviceContainer = "TaggedDevices";
/// A cell holder is this prefix followed by the cell's vector text: "Cell(1.0, 4.0, 0.0)".
inline constexpr std::string_view kCellHolderPrefix = "Cell";
/// A filler is named after the device it belongs to, followed by this.
inline constexpr std::string_view kFillerSuffix = "_Filler";

// Tile kinds (tile prefab names).
inline constexpr std::string_view kWallTile = "Wall";  ///< Gets its collider from its sprite's number.
inline constexpr std::string_view kCollectibleTile = "Collectible";
/// Tiles whose kind contains this place their second child at the record's detail position.
inline constexpr std::string_view kDetailTileMarker = "Detail";

// Device prefab names that the builder, the skinner and the level files know.
inline constexpr std::string_view kStartDevice = "Start";
inline constexpr std::string_view kGoalDevice = "Goal";
inline constexpr std::string_view kGravityBlockDevice = "GravityBlock";
inline constexpr std::string_view kBreakableBlockDevice = "BreakableBlock";
inline constexpr std::string_view kCarrierBlockDevice = "CarrierBlock";
inline constexpr std::string_view kTimedExtenderDevice = "TimedExtender";
inline constexpr std::string_view kGravitySwitchDevice = "GravitySwitch";
inline constexpr std::string_view kLaserDevice = "Laser";
inline constexpr std::string_view kConveyorDevice = "Conveyor";
inline constexpr std::string_view kPortalDevice = "Portal";

// Device children.
/// The base art shared by the timed devices.
inline constexpr std::string_view kDeviceBaseChild = "Base";
inline constexpr std::string_view kConveyorPadChild = "Pad";
inline constexpr std::string_view kConveyorTubeChild = "Tube";

// The conveyor tube's base animation states chosen by the cell skinner.
inline constexpr std::string_view kTubeCornerStateA = "TubeCornerA";
inline constexpr std::string_view kTubeCornerStateB = "TubeCornerB";
inline constexpr std::string_view kTubeJointState = "TubeJoint";

// The killer record's texts.
inline constexpr std::string_view kNoKillerName = "none";
inline constexpr std::string_view kNoKillerPosition = "(0.0, 0.0, 0.0)";
inline constexpr std::string_view kFellOutKiller = "out of bounds";
inline constexpr std::string_view kUnknownLevelName = "?";

// Blocks and carriers.
/// Objects a block plays its contact sound on when it lands on them.
inline constexpr std::string_view kBlockContactTag = "BlockContact";
/// Part of every block's object name; a tube's drive is blocked by anything else.
inline constexpr std::string_view kBlockNameMarker = "Block";
/// The breakable block's cracked look: the first sprite of this folder.
inline constexpr std::string_view kCrackedBlockSprites = "art/devices/breakable_cracked";
/// The carrier's child that holds its solid cell.
inline constexpr std::string_view kCarrierCellChild = "Cell";
/// Besides blocks, what in a carrier's cell makes it look loaded.
inline constexpr std::string_view kCarrierLoadLayer = "Ground";
/// A carrier under the level's start or goal looks loaded too.
inline constexpr std::string_view kCarrierReferencePoint = "Start(Clone)";
inline constexpr std::string_view kCarrierSecondPoint = "Goal(Clone)";
/// Decorations on the cell above a carrier ({} is the cell's vector text), gone when it crumbles.
inline constexpr std::string_view kCarrierMarkerFormatA = "CarrierTop{}";
inline constexpr std::string_view kCarrierMarkerFormatB = "CarrierTopShade{}";

// The timed devices, lasers, switches, conveyors and gates.
/// A beam that bodies pass through.
inline constexpr std::string_view kBeamPassLayer = "BeamPass";
/// A timed extender while it runs (solid and deadly) and while it rests (passed through).
inline constexpr std::string_view kDeviceActiveLayer = "DeviceActive";
inline constexpr std::string_view kDeviceIdleLayer = "DeviceIdle";
/// Trigger-only parts of devices, which the device rays pass through.
inline constexpr std::string_view kTriggerLayer = "Trigger";
/// The beam's trigger child (also a direction gate's shutter) and its two looks. No name of a
/// player's child: the falling bodies' sweep passes through objects named like their own parts.
inline constexpr std::string_view kBeamColliderChild = "BeamCollider";
inline constexpr std::string_view kBeamVariantVisualChild = "GlowVariant";
inline constexpr std::string_view kBeamPlainVisualChild = "Glow";
inline constexpr std::string_view kExtenderCapChild = "Cap";
inline constexpr std::string_view kSwitchInnerChild = "Inner";
inline constexpr std::string_view kSwitchOnMarkerChild = "OnMarker";
inline constexpr std::string_view kSwitchOnTrigger = "On";
inline constexpr std::string_view kSwitchOffTrigger = "Off";
inline constexpr std::string_view kBeltSoundChild = "BeltSound";
inline constexpr std::string_view kPadForwardState = "Forward";
inline constexpr std::string_view kPadBackwardState = "Backward";
/// The tube's base state; the belt's way is appended ("TubeForward", "TubeJointBackward").
inline constexpr std::string_view kTubeBaseState = "Tube";
inline constexpr std::string_view kTubeForwardSuffix = "Forward";
inline constexpr std::string_view kTubeBackwardSuffix = "Backward";
inline constexpr std::string_view kGateMarkerChild = "Marker";
inline constexpr std::string_view kGateFrameChild = "Frame";

}  // namespace gameplay::names
