#include "samples/samples_types.h"

#include "engine/core/type_info.h"
#include "samples/actions/particle_auto_destroy.h"
#include "samples/actions/pose_restorer.h"
#include "samples/actions/timed_activator.h"
#include "samples/actions/timed_destroy.h"
#include "samples/actions/trigger_action.h"
#include "samples/benchmark/streaming_benchmark_panel.h"
#include "samples/input/axis_controls.h"
#include "samples/input/control_rig.h"
#include "samples/input/on_screen_joystick.h"
#include "samples/input/tilt_axis_input.h"
#include "samples/input/touch_pad_input.h"
#include "samples/showcase/notice_label.h"
#include "samples/showcase/steered_dot.h"
#include "samples/utilities/platform_shader_swap.h"
#include "samples/utilities/small_utilities.h"

namespace samples {

void RegisterSamplesTypes() {
  // Timed and triggered actions.
  engine::RegisterTypes<TriggerAction, TimedActivator, TimedDestroy, ParticleAutoDestroy, PoseRestorer>();
  // The benchmark of streaming-file access.
  engine::RegisterTypes<StreamingBenchmarkPanel, StreamingBenchmarkPanel::Marker>();
  // On-screen controls that write the virtual input.
  engine::RegisterTypes<TouchAxisButton, VirtualButtonHandler, ScrollbarAxis, OnScreenJoystick, TouchPadInput,
                        TiltAxisInput, TouchControlsSwitch, EventSystemGuard, ResetOnButton>();
  // Small utilities.
  engine::RegisterTypes<FrameRateLabel, AutoMoveRotate, PlatformContentSwitch, AlphaClickMask, ActivatorMenu,
                        PlatformShaderSwap>();
  // Pieces of the example scenes.
  engine::RegisterTypes<SteeredDot, NoticeLabel>();
}

}  // namespace samples
