/*
 * Registers the samples' component types with the engine in one pass, group by group, so that
 * scene data can refer to them by name. It holds no state and creates no components; each type's
 * own Describe says which fields and methods it exposes. A new sample component needs its header
 * included above and its type added to one of the lists.
 */
#include "samples/samples_types.h"

#include "engine/core/type_info.h"
#include "engine/physics3d/physics3d_types.h"
#include "samples/actions/particle_auto_destroy.h"
#include "samples/actions/pose_restorer.h"
#include "samples/actions/timed_activator.h"
#include "samples/actions/timed_destroy.h"
#include "samples/actions/trigger_action.h"
#include "samples/benchmark/streaming_benchmark_panel.h"
#include "samples/camera/camera_rigs.h"
#include "samples/input/axis_controls.h"
#include "samples/input/control_rig.h"
#include "samples/input/on_screen_joystick.h"
#include "samples/input/tilt_axis_input.h"
#include "samples/input/touch_pad_input.h"
#include "samples/platformer/platformer_cameras.h"
#include "samples/platformer/platformer_character.h"
#include "samples/routes/waypoint_follower.h"
#include "samples/routes/waypoint_route.h"
#include "samples/showcase/notice_label.h"
#include "samples/showcase/platformer_readout.h"
#include "samples/showcase/steered_dot.h"
#include "samples/showcase/yard_readout.h"
#include "samples/utilities/activator_menu.h"
#include "samples/utilities/alpha_click_mask.h"
#include "samples/utilities/auto_move_rotate.h"
#include "samples/utilities/example_shaders.h"
#include "samples/utilities/frame_rate_label.h"
#include "samples/utilities/mouse_drag_rigidbody.h"
#include "samples/utilities/platform_content_switch.h"
#include "samples/utilities/platform_shader_swap.h"

namespace samples {

void RegisterSamplesTypes() {
  // The 3D physics that the camera rigs and the dragging use.
  engine::RegisterPhysics3DTypes();
  // Timed and triggered actions.
  engine::RegisterTypes<TriggerAction, TimedActivator, TimedDestroy, ParticleAutoDestroy, PoseRestorer>();
  // The benchmark of streaming-file access.
  engine::RegisterTypes<StreamingBenchmarkPanel, StreamingBenchmarkPanel::Marker>();
  // On-screen controls that write the virtual input.
  engine::RegisterTypes<TouchAxisButton, VirtualButtonHandler, ScrollbarAxis, OnScreenJoystick, TouchPadInput,
                        TiltAxisInput, TouchControlsSwitch, EventSystemGuard, ResetOnButton>();
  // Small utilities.
  engine::RegisterTypes<FrameRateLabel, AutoMoveRotate, PlatformContentSwitch, AlphaClickMask, ActivatorMenu,
                        PlatformShaderSwap, MouseDragRigidbody>();
  // Camera rigs, routes and the 2D platformer.
  engine::RegisterTypes<AdaptiveShadowDistance, FollowOffset, MouseRotator, SmoothFollowCamera>();
  // The follower refers to a route by component type, so scenes that use it need both. The route's
  // PointSet is a plain record described by its own Describe and isn't listed here.
  engine::RegisterTypes<WaypointRoute, WaypointFollower>();
  // PlatformerInput2D and RestartOnPlayerTrigger describe no fields but are listed all the same,
  // since a scene must still be able to name them.
  engine::RegisterTypes<PlatformerMover2D, PlatformerInput2D, LookAheadFollow2D, MarginFollow2D,
                        RestartOnPlayerTrigger>();
  // Pieces of the example scenes, and the shaders their materials name.
  RegisterExampleShaders();
  // The readouts refer to components from the groups above: PlatformerReadout to the mover,
  // YardReadout to the waypoint follower and the mouse rotator. NoticeLabel answers the message
  // that PoseRestorer names.
  engine::RegisterTypes<SteeredDot, NoticeLabel, PlatformerReadout, YardReadout>();
}

}  // namespace samples
