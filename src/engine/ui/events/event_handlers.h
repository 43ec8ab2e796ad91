#pragma once
// What a component implements to receive UI events. The event system sends each event to every enabled component
// of the target object that implements its handler, in component order.

namespace engine::ui {

class AxisEventData;
class BaseEventData;
class PointerEventData;

/// The common base of the handlers.
class IEventSystemHandler {
 public:
  virtual ~IEventSystemHandler() = default;
};

class IPointerEnterHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
/// Told when a press lands on an object that could be dragged, before any drag starts.
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
class IDropHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnDrop(PointerEventData& eventData) = 0;
};
class IScrollHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnScroll(PointerEventData& eventData) = 0;
};
/// Sent to the selected object every frame.
class IUpdateSelectedHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnUpdateSelected(BaseEventData& eventData) = 0;
};
class ISelectHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnSelect(BaseEventData& eventData) = 0;
};
class IDeselectHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnDeselect(BaseEventData& eventData) = 0;
};
class IMoveHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnMove(AxisEventData& eventData) = 0;
};
class ISubmitHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnSubmit(BaseEventData& eventData) = 0;
};
class ICancelHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnCancel(BaseEventData& eventData) = 0;
};

}  // namespace engine::ui
