/*
 * Hands the gameplay component classes to the engine's type registration and has the level file
 * reader register its loader, all in one straight run without branches. The classes are passed as
 * template arguments, so a class that is renamed or removed stops the build here instead of
 * failing when a scene asks for it. Shared bases such as GravityBody and GravityAwareBehaviour are
 * not in the lists; a concrete class such as OutOfBoundsBody is.
 */
#include "gameplay/gameplay_types.h"

#include "engine/core/type_info.h"
#include "gameplay/building/level_builder.h"
#include "gameplay/building/level_file_reader.h"
#include "gameplay/building/level_tile_skinner.h"
#include "gameplay/building/placement_info.h"
#include "gameplay/building/tile_collider_builder.h"
#include "gameplay/devices/breakable_block.h"
#include "gameplay/devices/carrier_block.h"
#include "gameplay/devices/carrier_block_part.h"
#include "gameplay/devices/contact_element.h"
#include "gameplay/devices/direction_layer_switcher.h"
#include "gameplay/devices/gravity_block.h"
#include "gameplay/devices/gravity_gate_sprite.h"
#include "gameplay/devices/gravity_pad.h"
#include "gameplay/devices/gravity_switch.h"
#include "gameplay/devices/gravity_tube.h"
#include "gameplay/devices/hazard_trigger.h"
#include "gameplay/devices/kill_triggers.h"
#include "gameplay/devices/laser_beam.h"
#include "gameplay/devices/laser_emitter.h"
#include "gameplay/devices/mover_element.h"
#include "gameplay/devices/moving_hazard.h"
#include "gameplay/devices/oriented_edge_anchor.h"
#include "gameplay/devices/portal_pair.h"
#include "gameplay/devices/projectile.h"
#include "gameplay/devices/timed_extender.h"
#include "gameplay/devices/transporter_device.h"
#include "gameplay/devices/turret.h"
#include "gameplay/devices/zone_trigger.h"
#include "gameplay/gravity/gravity_body.h"
#include "gameplay/input/swipe_detector.h"
#include "gameplay/input/swipe_input.h"
#include "gameplay/input/touch_tracker.h"
#include "gameplay/level/decorations.h"
#include "gameplay/level/goal_trigger.h"
#include "gameplay/level/landing_hint_markers.h"
#include "gameplay/level/level_goal.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/level/level_session.h"
#include "gameplay/level/level_start_sequence.h"
#include "gameplay/level/panel_helpers.h"
#include "gameplay/level/tagged_object_follower.h"
#include "gameplay/level/tooltip.h"
#include "gameplay/level/world_content_picker.h"
#include "gameplay/player/player_anim_event_relay.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/states/falling_state.h"
#include "gameplay/states/frozen_wait_state.h"
#include "gameplay/states/intro_state.h"
#include "gameplay/states/landed_state.h"
#include "gameplay/states/level_complete_state.h"
#include "gameplay/states/level_failed_state.h"
#include "gameplay/states/level_loading_state.h"
#include "gameplay/states/pause_menu_state.h"
#include "gameplay/states/playing_state.h"
#include "gameplay/tutorial/marker.h"
#include "gameplay/tutorial/marker_spawner.h"
#include "gameplay/tutorial/tutorial_controller.h"

namespace gameplay {

// Takes nothing and reports nothing back, so a caller gets no sign of what was registered. It has
// to run before a scene that names one of these classes is loaded.
void RegisterGameplayTypes() {
  // The level and its course.
  engine::RegisterTypes<LevelManager, LevelSession, LevelBuilder, LandingHintMarkers>();
  engine::RegisterTypes<LevelStartSequence, GoalTrigger, LevelGoal>();
  // Level building: the level files, tiles and cells.
  LevelFileReader::RegisterLoader();
  // These three are components and go through the type list. LevelFileReader appears in no list:
  // its own static call above registers a loader instead.
  engine::RegisterTypes<PlacementInfo, TileColliderBuilder, LevelTileSkinner>();
  // The nine game states, each with its own header under gameplay/states. They are registered like
  // the other components, so a new state needs an entry here as well as its include.
  engine::RegisterTypes<LevelLoadingState, IntroState, PlayingState, FallingState, LandedState, PauseMenuState,
                        LevelFailedState, LevelCompleteState, FrozenWaitState>();
  // Bodies and the player.
  engine::RegisterTypes<OutOfBoundsBody, PlayerController, PlayerAnimEventRelay>();
  // Touch input.
  engine::RegisterTypes<SwipeInput, SwipeDetector, TouchTracker>();
  // The tutorial.
  engine::RegisterTypes<TutorialController, MarkerSpawner, Marker>();
  // The selection screen's content choice.
  engine::RegisterTypes<WorldContentPicker>();
  // Devices.
  engine::RegisterTypes<GravityBlock, BreakableBlock, CarrierBlock, CarrierBlockPart>();
  // Timed devices, lasers, switches, conveyors and gates.
  engine::RegisterTypes<LaserEmitter, LaserBeam, HazardTrigger, TimedExtender, GravitySwitch, GravityPad, GravityTube,
                        DirectionLayerSwitcher, GravityGateSprite>();
  // Hazards, the turret and its shots.
  engine::RegisterTypes<GuardedHazardTrigger, SimpleHazardTrigger, KillTrigger, MovingHazard>();
  // The last three form one turret and share turret.h. LineOfSightProbe holds references to
  // FaceTarget and TimedSpawner and gives them their target, so the rig needs all three registered
  // together.
  engine::RegisterTypes<DestroyWhenFarFromCamera, HomingProjectile, TimedSpawner, FaceTarget, LineOfSightProbe>();
  // Transporters, portals, movers, surfaces, zones and the edge anchor.
  engine::RegisterTypes<TransporterDevice, PortalPair, MoverElement, ContactElement, ZoneTrigger, OrientedEdgeAnchor>();
  // Small level behaviours.
  engine::RegisterTypes<OrbitingDecoration, SpriteFitToSize, ModeIndicator, PairedToggle, LanguageLabel>();
  // A new component goes in as one more template argument of a fitting call, with its header
  // included above. The compiler does not notice a class left out of these lists.
  engine::RegisterTypes<TooltipView, TooltipTrigger, TaggedObjectFollower>();
}

}  // namespace gameplay
