/*
 * Scrolls a content rectangle behind a view by changing its anchored position, through dragging,
 * the wheel, scrollbars or code. Movement is judged on viewBounds_ and contentBounds_, both in the
 * view's local space, which UpdateBounds must refresh after anything moves or resizes;
 * CalculateOffset then tells how far the content has left an edge. Layout passes fit the viewport
 * and bars, and Rebuild takes the first measurements. LateUpdate applies inertia and spring-back,
 * compares the result with the previous state, and updates the scrollbars and raises
 * onValueChanged when something differs.
 */
#include "engine/ui/controls/scroll_rect.h"

#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/scrollbar.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine::ui {

namespace {
/// Velocities below this many units a second stop.
constexpr float kRestingSpeed = 1;

bool Same(const Bounds& a, const Bounds& b) { return a.center.Equals(b.center) && a.extents.Equals(b.extents); }

/// How far content dragged `overStretching` past the edge of a view `viewSize` long is allowed to follow.
float RubberDelta(float overStretching, float viewSize) {
  // Guards the division below; written this way round, the test also catches NaN.
  if (!(viewSize > 0)) return 0;
  // Approaches viewSize but never reaches it. In a view 100 long, a pull of 50 past the edge shows
  // about 21.6 and a pull of 100 about 35.5.
  return (1 - 1 / (Mathf::Abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * Mathf::Sign(overStretching);
}
}  // namespace

void ScrollRect::Describe(TypeInfo<ScrollRect>& type) {
  using S = ScrollRect;
  type.Field("content", &S::content_)
      .Field("horizontal", &S::horizontal)
      .Field("vertical", &S::vertical)
      .Field("movementType", &S::movementType)
      .Field("elasticity", &S::elasticity)
      .Field("inertia", &S::inertia)
      .Field("decelerationRate", &S::decelerationRate)
      .Field("scrollSensitivity", &S::scrollSensitivity)
      .Field("viewport", &S::viewport_)
      .Field("horizontalScrollbar", &S::horizontalScrollbar_)
      .Field("verticalScrollbar", &S::verticalScrollbar_)
      .Field("horizontalScrollbarVisibility", &S::horizontalScrollbarVisibility)
      .Field("verticalScrollbarVisibility", &S::verticalScrollbarVisibility)
      .Field("horizontalScrollbarSpacing", &S::horizontalScrollbarSpacing)
      .Field("verticalScrollbarSpacing", &S::verticalScrollbarSpacing)
      .Field("onValueChanged", &S::onValueChanged)
      .Method("StopMovement", &S::StopMovement)
      .Method("SetHorizontalNormalizedPosition", &S::SetHorizontalNormalizedPosition)
      .Method("SetVerticalNormalizedPosition", &S::SetVerticalNormalizedPosition);
}

// Being active includes having content, so the handlers that check this may use content_ without
// testing it again.
bool ScrollRect::IsActive() const { return UIBehaviour::IsActive() && content_; }

// Without a viewport the scroll rect's own rectangle is the view; OnEnable adds a RectTransform if
// there is none.
RectTransform& ScrollRect::viewRect() const {
  if (RectTransform* v = viewport_.Get()) return *v;
  return *rectTransformOrNull();
}

void ScrollRect::SetViewport(RectTransform* viewport) {
  viewport_ = viewport;
  SetDirty();
}

Scrollbar* ScrollRect::horizontalScrollbar() const { return horizontalScrollbar_.Get(); }
Scrollbar* ScrollRect::verticalScrollbar() const { return verticalScrollbar_.Get(); }

void ScrollRect::Listen(Scrollbar* scrollbar, int axis, bool on) {
  if (!scrollbar) return;
  Action<float> action = axis == 0 ? Action<float>(this, &ScrollRect::SetHorizontalNormalizedPosition)
                                   : Action<float>(this, &ScrollRect::SetVerticalNormalizedPosition);
  // Removed before it is added, so hooking up the same scrollbar twice does not make it call back
  // twice.
  scrollbar->onValueChanged.RemoveListener(action);
  if (on) scrollbar->onValueChanged.AddListener(action);
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* scrollbar) {
  Listen(horizontalScrollbar_.Get(), 0, false);
  horizontalScrollbar_ = scrollbar;
  // While disabled the scrollbar is only stored, and OnEnable starts listening to it.
  if (isActiveAndEnabled()) Listen(scrollbar, 0, true);
  SetDirty();
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* scrollbar) {
  Listen(verticalScrollbar_.Get(), 1, false);
  verticalScrollbar_ = scrollbar;
  if (isActiveAndEnabled()) Listen(scrollbar, 1, true);
  SetDirty();
}

void ScrollRect::OnEnable() {
  if (!rectTransformOrNull()) gameObject().AddComponent<RectTransform>();
  Listen(horizontalScrollbar_.Get(), 0, true);
  Listen(verticalScrollbar_.Get(), 1, true);
  CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(*this);
  SetDirty();
}

void ScrollRect::OnDisable() {
  CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(*this);
  Listen(horizontalScrollbar_.Get(), 0, false);
  Listen(verticalScrollbar_.Get(), 1, false);
  dragging_ = false;
  scrolling_ = false;
  // Makes the next use after enabling wait for a fresh layout instead of relying on old sizes.
  hasRebuiltLayout_ = false;
  tracker_.Clear();
  velocity_ = Vector2::zero();
  // Marked directly, since SetDirty does nothing once IsActive is false.
  if (auto* rt = rectTransformOrNull()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

void ScrollRect::SetDirty() {
  if (!IsActive()) return;
  LayoutRebuilder::MarkLayoutForRebuild(*rectTransformOrNull());
}

void ScrollRect::EnsureLayoutHasRebuilt() const {
  // Positions asked for before the first layout would rest on unset sizes, so a canvas update is
  // forced. The second test keeps a call made during layout, such as the one from UpdateScrollbars
  // in Rebuild, from starting another update inside it.
  if (!hasRebuiltLayout_ && !CanvasUpdateRegistry::IsRebuildingLayout()) Canvas::ForceUpdateCanvases();
}

void ScrollRect::Rebuild(CanvasUpdate executing) {
  if (executing == CanvasUpdate::Prelayout) UpdateCachedData();
  if (executing == CanvasUpdate::PostLayout) {
    UpdateBounds();
    UpdateScrollbars(Vector2::zero());
    // Recorded last, so that the next LateUpdate does not take what layout did for scrolling and
    // raise onValueChanged.
    UpdatePrevData();
    hasRebuiltLayout_ = true;
  }
}

void ScrollRect::UpdateCachedData() {
  auto isolated = [this](Scrollbar* bar) {
    return bar && bar->transform().parent() != &transform() && bar->transform().parent() != &viewRect();
  };
  Scrollbar* h = horizontalScrollbar();
  Scrollbar* v = verticalScrollbar();
  hSliderExpand_ = h && isolated(h) && horizontalScrollbarVisibility == ScrollbarVisibility::AutoHideAndExpandViewport;
  vSliderExpand_ = v && isolated(v) && verticalScrollbarVisibility == ScrollbarVisibility::AutoHideAndExpandViewport;
  auto* hRect = h ? h->rectTransformOrNull() : nullptr;
  auto* vRect = v ? v->rectTransformOrNull() : nullptr;
  hSliderHeight_ = hRect ? hRect->rect().height : 0;
  vSliderWidth_ = vRect ? vRect->rect().width : 0;
}

// Although const, it rewrites the cached bounds, which lets the position getters measure afresh.
void ScrollRect::UpdateBounds() const {
  const Rect view = viewRect().rect();
  viewBounds_ = Bounds(view.center(), view.size());
  RectTransform* c = content_.Get();
  if (!c) {
    contentBounds_ = Bounds();
    return;
  }
  const Matrix4x4 toView = viewRect().worldToLocalMatrix();
  Vector3 mn(Mathf::Infinity, Mathf::Infinity, Mathf::Infinity), mx = -mn;
  // All corners are taken into the view's space, so scaled or rotated content is measured by the
  // upright box around it.
  for (const Vector3& corner : c->GetWorldCorners()) {
    const Vector3 p = toView.MultiplyPoint3x4(corner);
    mn = Vector3::Min(mn, p);
    mx = Vector3::Max(mx, p);
  }
  contentBounds_.SetMinMax(mn, mx);
  // Content smaller than the view scrolls nowhere: its bounds grow to the view's size, away from its pivot.
  Vector3 size = contentBounds_.size(), centre = contentBounds_.center;
  const Vector2 pivot = c->pivot();
  const Vector3 excess = viewBounds_.size() - size;
  if (excess.x > 0) {
    // The edge on the pivot's side stays put. Along y, content 60 tall in a view of 100 with its
    // pivot at 1 has an excess of 40, so the centre drops by 20 and the bounds grow downwards from
    // the same top.
    centre.x -= excess.x * (pivot.x - 0.5f);
    size.x = viewBounds_.size().x;
  }
  if (excess.y > 0) {
    centre.y -= excess.y * (pivot.y - 0.5f);
    size.y = viewBounds_.size().y;
  }
  contentBounds_ = Bounds(centre, size);
}

// Returns the extra movement that closes any gap between the view's edge and the content after it
// has moved by `delta`. With a view from 0 to 100 and content from 0 to 300, a delta of 20 leaves
// a gap of 20 at the low edge, so the offset is -20.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  Vector2 mn = contentBounds_.min(), mx = contentBounds_.max();
  const Vector2 viewMin = viewBounds_.min(), viewMax = viewBounds_.max();
  if (horizontal) {
    mn.x += delta.x;
    mx.x += delta.x;
    // A negative `low` is a gap at the minimum edge and a positive `high` one at the maximum edge.
    // UpdateBounds makes the content at least as large as the view, so there is no real gap at
    // both at once.
    const float low = viewMin.x - mn.x, high = viewMax.x - mx.x;
    if (low < -0.001f)
      offset.x = low;
    else if (high > 0.001f)
      offset.x = high;
  }
  if (vertical) {
    mn.y += delta.y;
    mx.y += delta.y;
    const float low = viewMin.y - mn.y, high = viewMax.y - mx.y;
    if (high > 0.001f)
      offset.y = high;
    else if (low < -0.001f)
      offset.y = low;
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform& c = *content_;
  const Vector2 current = c.anchoredPosition();
  // A locked axis keeps its present value, whatever drag, wheel or inertia worked out for it.
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (position.Equals(current)) return;
  c.SetAnchoredPosition(position);
  UpdateBounds();
}

float ScrollRect::horizontalNormalizedPosition() const {
  if (!content_) return 0;
  EnsureLayoutHasRebuilt();
  UpdateBounds();
  const float hidden = contentBounds_.size().x - viewBounds_.size().x;
  // With nothing hidden there is no length to divide by, so the result is just one end or the
  // other.
  if (hidden <= 0 || Mathf::Approximately(hidden, 0)) return viewBounds_.min().x > contentBounds_.min().x ? 1.0f : 0.0f;
  // Content 300 wide in a view of 100 hides 200; when its left edge is 50 left of the view's, the
  // position is 0.25. Content pulled past an edge gives values outside 0 to 1.
  return (viewBounds_.min().x - contentBounds_.min().x) / hidden;
}

float ScrollRect::verticalNormalizedPosition() const {
  if (!content_) return 0;
  EnsureLayoutHasRebuilt();
  UpdateBounds();
  const float hidden = contentBounds_.size().y - viewBounds_.size().y;
  if (hidden <= 0 || Mathf::Approximately(hidden, 0)) return viewBounds_.min().y > contentBounds_.min().y ? 1.0f : 0.0f;
  // The minimum is the bottom edge, so 0 shows the bottom of the content and 1 the top.
  return (viewBounds_.min().y - contentBounds_.min().y) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  SetNormalizedPosition(position.x, 0);
  SetNormalizedPosition(position.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  // The scrollbars call this through their listeners, so values they report while UpdateScrollbars
  // is setting them are dropped here.
  if (syncingScrollbars_ || !content_ || !Mathf::IsFinite(value)) return;
  EnsureLayoutHasRebuilt();
  UpdateBounds();
  // Otherwise leftover inertia would carry the content away from the position just set.
  velocity_[axis] = 0;
  const float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
  // The inverse of the getters: with 200 hidden and the view's minimum at 0, a value of 0.25 wants
  // the content's minimum at -50, and the content moves by the difference from where that edge is
  // now.
  const float wantedMin = viewBounds_.min()[axis] - value * hidden;
  RectTransform& c = *content_;
  Vector2 position = c.anchoredPosition();
  const float moved = position[axis] + wantedMin - contentBounds_.min()[axis];
  if (Mathf::Abs(position[axis] - moved) > 0.01f) {
    position[axis] = moved;
    c.SetAnchoredPosition(position);
    UpdateBounds();
  }
}

void ScrollRect::UpdatePrevData() {
  prevPosition_ = content_ ? content_->anchoredPosition() : Vector2::zero();
  prevViewBounds_ = viewBounds_;
  prevContentBounds_ = contentBounds_;
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
  syncingScrollbars_ = true;  // the scrollbars' own change events must not move the content back
  if (Scrollbar* h = horizontalScrollbar()) {
    const float content = contentBounds_.size().x;
    // The handle covers the visible share of the content and shrinks while it is pulled past an
    // edge: a view of 100 over content of 300 gives 0.33, and with an offset of 20 it gives 80 /
    // 300, about 0.27.
    h->SetSize(content > 0 ? Mathf::Clamp01((viewBounds_.size().x - Mathf::Abs(offset.x)) / content) : 1.0f);
    h->SetValue(horizontalNormalizedPosition());
  }
  if (Scrollbar* v = verticalScrollbar()) {
    const float content = contentBounds_.size().y;
    v->SetSize(content > 0 ? Mathf::Clamp01((viewBounds_.size().y - Mathf::Abs(offset.y)) / content) : 1.0f);
    v->SetValue(verticalNormalizedPosition());
  }
  syncingScrollbars_ = false;
}

// The small margin keeps rounding in the layout from counting as something to scroll.
bool ScrollRect::hScrollingNeeded() const { return contentBounds_.size().x > viewBounds_.size().x + 0.01f; }
bool ScrollRect::vScrollingNeeded() const { return contentBounds_.size().y > viewBounds_.size().y + 0.01f; }

void ScrollRect::UpdateScrollbarVisibility() {
  auto show = [](Scrollbar* bar, ScrollbarVisibility visibility, bool needed) {
    if (!bar || visibility == ScrollbarVisibility::Permanent) return;
    // Called from LateUpdate, so the object is switched only when its state really has to change.
    if (bar->gameObject().activeSelf() != needed) bar->gameObject().SetActive(needed);
  };
  show(horizontalScrollbar(), horizontalScrollbarVisibility, hScrollingNeeded());
  show(verticalScrollbar(), verticalScrollbarVisibility, vScrollingNeeded());
}

// Whether a bar is needed depends on the view's size, which in turn depends on the bars. The view
// is therefore first opened to its full size, the content laid out and measured, and room for a
// bar taken off only where the content does not fit, with a new measurement after each step.
void ScrollRect::SetLayoutHorizontal() {
  tracker_.Clear();
  UpdateCachedData();
  if (!hSliderExpand_ && !vSliderExpand_) return;
  RectTransform& view = viewRect();
  tracker_.Add(this, &view,
               DrivenTransformProperties::Anchors | DrivenTransformProperties::SizeDelta |
                   DrivenTransformProperties::AnchoredPosition);
  view.SetLayout(Vector2::zero(), Vector2::one(), Vector2::zero(), Vector2::zero(), view.pivot());
  auto refit = [this, &view]() {
    if (RectTransform* c = content_.Get()) LayoutRebuilder::ForceRebuildLayoutImmediate(*c);
    UpdateBounds();
    (void)view;
  };
  refit();
  if (vSliderExpand_ && vScrollingNeeded()) {
    // The view is stretched to its parent, so a negative size delta is the amount it is narrower:
    // a bar 20 wide with a spacing of 2 gives -22.
    view.SetSizeDelta({-(vSliderWidth_ + verticalScrollbarSpacing), view.sizeDelta().y});
    refit();
  }
  if (hSliderExpand_ && hScrollingNeeded()) {
    view.SetSizeDelta({view.sizeDelta().x, -(hSliderHeight_ + horizontalScrollbarSpacing)});
    refit();
  }
  // Showing the horizontal bar may have made the vertical one needed after all.
  if (vSliderExpand_ && vScrollingNeeded() && view.sizeDelta().x == 0 && view.sizeDelta().y < 0)
    view.SetSizeDelta({-(vSliderWidth_ + verticalScrollbarSpacing), view.sizeDelta().y});
}

void ScrollRect::SetLayoutVertical() {
  // Runs after the horizontal pass, which has settled the viewport's size, so the bars can be
  // fitted to the result and the bounds measured again.
  UpdateScrollbarLayout();
  UpdateBounds();
}

void ScrollRect::UpdateScrollbarLayout() {
  if (vSliderExpand_ && horizontalScrollbar()) {
    RectTransform& bar = *horizontalScrollbar()->rectTransformOrNull();
    tracker_.Add(this, &bar,
                 DrivenTransformProperties::AnchorMinX | DrivenTransformProperties::AnchorMaxX |
                     DrivenTransformProperties::SizeDeltaX | DrivenTransformProperties::AnchoredPositionX);
    // The horizontal bar stops short of the corner while vertical scrolling is needed and spans
    // the full width otherwise. Its vertical placement is passed through unchanged.
    const float width = vScrollingNeeded() ? -(vSliderWidth_ + verticalScrollbarSpacing) : 0;
    bar.SetLayout({0, bar.anchorMin().y}, {1, bar.anchorMax().y}, {0, bar.anchoredPosition().y},
                  {width, bar.sizeDelta().y}, bar.pivot());
  }
  if (hSliderExpand_ && verticalScrollbar()) {
    RectTransform& bar = *verticalScrollbar()->rectTransformOrNull();
    tracker_.Add(this, &bar,
                 DrivenTransformProperties::AnchorMinY | DrivenTransformProperties::AnchorMaxY |
                     DrivenTransformProperties::SizeDeltaY | DrivenTransformProperties::AnchoredPositionY);
    const float height = hScrollingNeeded() ? -(hSliderHeight_ + horizontalScrollbarSpacing) : 0;
    bar.SetLayout({bar.anchorMin().x, 0}, {bar.anchorMax().x, 1}, {bar.anchoredPosition().x, 0},
                  {bar.sizeDelta().x, height}, bar.pivot());
  }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  // Pressing on coasting content stops it, even if no drag follows.
  velocity_ = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left || !IsActive()) return;
  UpdateBounds();
  pointerStartLocalCursor_ = Vector2::zero();
  RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, e.pressEventCamera(),
                                                           pointerStartLocalCursor_);
  // OnDrag works from this start and the pointer's total movement, not from step to step, so
  // errors do not add up and the content meets the pointer again after being pulled past an edge.
  contentStartPosition_ = content_->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  // velocity_ is kept, so LateUpdate lets the content coast on from here.
  dragging_ = false;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || e.button != PointerEventData::InputButton::Left || !IsActive()) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, e.pressEventCamera(), local))
    return;
  UpdateBounds();
  Vector2 position = contentStartPosition_ + (local - pointerStartLocalCursor_);
  const Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
  position += offset;
  // The offset has just put the content back at the edge, which is where Clamped leaves it.
  // Elastic then lets part of the pull through: 50 past the edge of a view of 100 has an offset of
  // -50, and taking away RubberDelta's -21.6 leaves the content 21.6 past it.
  if (movementType == MovementType::Elastic) {
    // Past the edge the content follows the pointer less and less.
    if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& e) {
  if (!IsActive()) return;
  EnsureLayoutHasRebuilt();
  UpdateBounds();
  Vector2 delta = e.scrollDelta;
  delta.y = -delta.y;  // a notch away from the user shows what is above
  if (vertical && !horizontal) {
    // With one free axis the stronger wheel direction drives it, so a sideways wheel also scrolls
    // a vertical list.
    if (Mathf::Abs(delta.x) > Mathf::Abs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal && !vertical) {
    if (Mathf::Abs(delta.y) > Mathf::Abs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  if (e.IsScrolling()) scrolling_ = true;
  Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity;
  // Only Clamped is held at the edge at once; Elastic may overshoot here, and LateUpdate brings it
  // back.
  if (movementType == MovementType::Clamped) position += CalculateOffset(position - content_->anchoredPosition());
  SetContentAnchoredPosition(position);
  UpdateBounds();
}

void ScrollRect::LateUpdate() {
  if (!content_) return;
  EnsureLayoutHasRebuilt();
  UpdateBounds();
  const float dt = Time::unscaledDeltaTime();
  Vector2 offset = CalculateOffset(Vector2::zero());
  // During a drag OnDrag alone places the content, so neither spring nor inertia may act against
  // it.
  if (dt > 0 && !dragging_ && (offset != Vector2::zero() || velocity_ != Vector2::zero())) {
    const Vector2 current = content_->anchoredPosition();
    Vector2 position = current;
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType == MovementType::Elastic && offset[axis] != 0) {
        float speed = velocity_[axis];
        // After a wheel event in this frame the spring is three times slower, so it does not fight
        // the scrolling as hard.
        const float smoothTime = scrolling_ ? elasticity * 3 : elasticity;
        // The spring takes over the current velocity through `speed`, so content that coasts past
        // an edge slows and turns back without a jump.
        position[axis] = Mathf::SmoothDamp(current[axis], current[axis] + offset[axis], speed,
                                           Mathf::Max(smoothTime, 0.0001f), Mathf::Infinity, dt);
        if (Mathf::Abs(speed) < kRestingSpeed) speed = 0;
        velocity_[axis] = speed;
      } else if (inertia) {
        // decelerationRate is the share of speed left after one second, whatever the frame rate:
        // at 0.25, a speed of 1000 is down to 500 after half a second.
        velocity_[axis] *= Mathf::Pow(decelerationRate, dt);
        if (Mathf::Abs(velocity_[axis]) < kRestingSpeed) velocity_[axis] = 0;
        position[axis] += velocity_[axis] * dt;
      } else {
        velocity_[axis] = 0;
      }
    }
    if (movementType == MovementType::Clamped) {
      // The bounds still describe the content at `current`, so the whole step from there is
      // passed.
      offset = CalculateOffset(position - current);
      position += offset;
    }
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia && dt > 0) {
    // Must come before UpdatePrevData below, which would make the measured movement zero.
    const Vector2 measured = (content_->anchoredPosition() - prevPosition_) / dt;
    // Blends in the measured speed to even out jerky pointer movement: at a dt of 0.02 a fifth of
    // the difference is taken each frame. Holding the pointer still before release lets the
    // velocity fade.
    velocity_ = Vector2::Lerp(velocity_, measured, dt * 10);
  }
  if (!Same(viewBounds_, prevViewBounds_) || !Same(contentBounds_, prevContentBounds_) ||
      !content_->anchoredPosition().Equals(prevPosition_)) {
    UpdateScrollbars(offset);
    onValueChanged.Invoke(normalizedPosition());
    // Recorded after the listeners have run, so content they move in response does not raise the
    // event again in the next frame.
    UpdatePrevData();
  }
  UpdateScrollbarVisibility();
  scrolling_ = false;
}

}  // namespace engine::ui
