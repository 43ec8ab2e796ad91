/*
 * Reaches the cameras through the raycasters stored in the current and the press results, so each
 * getter gives null when its result names no raycaster or that raycaster has no camera. ToString
 * sums up the pointer's state as one line of text.
 */
#include "engine/ui/events/pointer_event_data.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/ui/events/base_raycaster.h"

namespace engine::ui {

const Camera* PointerEventData::enterEventCamera() const {
  return pointerCurrentRaycast.module ? pointerCurrentRaycast.module->eventCamera() : nullptr;
}

const Camera* PointerEventData::pressEventCamera() const {
  return pointerPressRaycast.module ? pointerPressRaycast.module->eventCamera() : nullptr;
}

std::string PointerEventData::ToString() const {
  // Empty references print as "none", since there is no object to ask for a name.
  auto name = [](const Ref<GameObject>& o) { return o ? o->name() : std::string("none"); };
  return fmt::format("pointer {} at {} (delta {}), press {} enter {} drag {}{}", pointerId, position.ToString(),
                     delta.ToString(), name(pointerPress), name(pointerEnter), name(pointerDrag),
                     dragging ? " dragging" : "");
}

}  // namespace engine::ui
