/*
 * Delivers move events; ValidateEventData throws unless the data is an AxisEventData.
 */
#include "engine/ui/events/execute_events.h"

namespace engine::ui {

void ExecuteEvents::moveHandler(IMoveHandler& h, BaseEventData& d) { h.OnMove(ValidateEventData<AxisEventData>(d)); }

}  // namespace engine::ui
