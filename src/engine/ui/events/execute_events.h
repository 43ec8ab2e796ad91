#pragma once
// Sends an event to the handlers of an object, or of the nearest object up its parents that has one.
#include <stdexcept>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/events/pointer_event_data.h"

namespace engine::ui {

template <class T>
using EventFunction = void (*)(T& handler, BaseEventData& eventData);

class ExecuteEvents {
 public:
  /// The event as the kind its handler takes; a wrong kind is a programming mistake and throws.
  template <class T>
  static T& ValidateEventData(BaseEventData& data) {
    auto* typed = dynamic_cast<T*>(&data);
    if (!typed) throw std::invalid_argument("an event was sent with the wrong kind of event data");
    return *typed;
  }

  // The functions that deliver each kind of event, for Execute and its relatives.
  static void pointerEnterHandler(IPointerEnterHandler& h, BaseEventData& d) {
    h.OnPointerEnter(ValidateEventData<PointerEventData>(d));
  }
  static void pointerExitHandler(IPointerExitHandler& h, BaseEventData& d) {
    h.OnPointerExit(ValidateEventData<PointerEventData>(d));
  }
  static void pointerDownHandler(IPointerDownHandler& h, BaseEventData& d) {
    h.OnPointerDown(ValidateEventData<PointerEventData>(d));
  }
  static void pointerUpHandler(IPointerUpHandler& h, BaseEventData& d) {
    h.OnPointerUp(ValidateEventData<PointerEventData>(d));
  }
  static void pointerClickHandler(IPointerClickHandler& h, BaseEventData& d) {
    h.OnPointerClick(ValidateEventData<PointerEventData>(d));
  }
  static void initializePotentialDrag(IInitializePotentialDragHandler& h, BaseEventData& d) {
    h.OnInitializePotentialDrag(ValidateEventData<PointerEventData>(d));
  }
  static void beginDragHandler(IBeginDragHandler& h, BaseEventData& d) {
    h.OnBeginDrag(ValidateEventData<PointerEventData>(d));
  }
  static void dragHandler(IDragHandler& h, BaseEventData& d) { h.OnDrag(ValidateEventData<PointerEventData>(d)); }
  static void endDragHandler(IEndDragHandler& h, BaseEventData& d) {
    h.OnEndDrag(ValidateEventData<PointerEventData>(d));
  }
  static void dropHandler(IDropHandler& h, BaseEventData& d) { h.OnDrop(ValidateEventData<PointerEventData>(d)); }
  static void scrollHandler(IScrollHandler& h, BaseEventData& d) { h.OnScroll(ValidateEventData<PointerEventData>(d)); }
  static void updateSelectedHandler(IUpdateSelectedHandler& h, BaseEventData& d) { h.OnUpdateSelected(d); }
  static void selectHandler(ISelectHandler& h, BaseEventData& d) { h.OnSelect(d); }
  static void deselectHandler(IDeselectHandler& h, BaseEventData& d) { h.OnDeselect(d); }
  static void moveHandler(IMoveHandler& h, BaseEventData& d);
  static void submitHandler(ISubmitHandler& h, BaseEventData& d) { h.OnSubmit(d); }
  static void cancelHandler(ICancelHandler& h, BaseEventData& d) { h.OnCancel(d); }

  /// Sends the event to every enabled handler on `target`, in component order; false when there was none.
  template <class T>
  static bool Execute(GameObject* target, BaseEventData& data, EventFunction<T> functor) {
    if (!IsAlive(target)) return false;
    struct Found {
      Component* component;
      T* handler;
    };
    std::vector<Found> found;
    for (const auto& c : target->components()) {
      if (T* h = Handler<T>(c.get())) found.push_back({c.get(), h});
    }
    for (const Found& f : found) {
      if (f.component->IsDestroyed()) continue;  // an earlier handler destroyed it
      World::Guard(*f.component, [&] { functor(*f.handler, data); });
    }
    return !found.empty();
  }
  template <class T>
  static bool Execute(const Ref<GameObject>& target, BaseEventData& data, EventFunction<T> functor) {
    return Execute(target.Get(), data, functor);
  }

  /// Sends the event to the nearest object from `root` up its parents that handles it; returns that object.
  template <class T>
  static GameObject* ExecuteHierarchy(GameObject* root, BaseEventData& data, EventFunction<T> functor) {
    GameObject* handler = GetEventHandler<T>(root);
    if (handler) Execute(handler, data, functor);
    return handler;
  }

  /// Whether the object has an enabled handler of this kind.
  template <class T>
  static bool CanHandleEvent(const GameObject* object) {
    if (!IsAlive(object)) return false;
    for (const auto& c : object->components())
      if (Handler<T>(c.get())) return true;
    return false;
  }

  /// The nearest object from `root` up its parents with an enabled handler of this kind, or null.
  template <class T>
  static GameObject* GetEventHandler(GameObject* root) {
    for (GameObject* o = IsAlive(root) ? root : nullptr; o; o = o->parent())
      if (CanHandleEvent<T>(o)) return o;
    return nullptr;
  }

 private:
  template <class T>
  static T* Handler(Component* c) {
    T* h = dynamic_cast<T*>(c);
    if (!h) return nullptr;
    if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->isActiveAndEnabled()) return nullptr;
    return h;
  }
};

}  // namespace engine::ui
