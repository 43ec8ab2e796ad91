#include "engine/ui/events/execute_events.h"

namespace engine::ui {

void ExecuteEvents::moveHandler(IMoveHandler& h, BaseEventData& d) { h.OnMove(ValidateEventData<AxisEventData>(d)); }

void ExecuteEvents::GetEventChain(GameObject* root, std::vector<Transform*>& chain) {
  chain.clear();
  for (GameObject* o = IsAlive(root) ? root : nullptr; o; o = o->parent()) chain.push_back(&o->transform());
}

}  // namespace engine::ui
