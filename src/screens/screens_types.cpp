#include "screens/screens_types.h"

#include "engine/core/type_info.h"
#include "screens/gameplay/camera_director.h"
#include "screens/gameplay/gravity_hint_arrows.h"
#include "screens/gameplay/intro_overlay_panel.h"
#include "screens/gameplay/touch_marker.h"

namespace screens {

void RegisterScreensTypes() {
  // The gameplay scene's camera, feedback and panels.
  engine::RegisterTypes<CameraDirector, GravityHintArrows, TouchMarker, IntroOverlayPanel>();
}

}  // namespace screens
