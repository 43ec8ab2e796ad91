/*
 * Turns anchors, pivot, size delta and anchored position into a rectangle and a local position,
 * and keeps both sides in step. Setters store their values and call Apply, which places the object
 * and, when its rectangle changed, tells its behaviours and applies the children. OnPoseChanged
 * goes the other way and turns an outside move back into an anchored position. `applying_` and
 * `placedLocal_` tell the two directions apart. The tracker at the end records which object drives
 * a target.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_renderer.h"

namespace engine::ui {

namespace {
void SendToBehaviours(GameObject& object, void (Behaviour::*message)()) {
  const auto& components = object.components();
  // Indexed, with the size read anew each time, because a handler may add components and so
  // invalidate iterators.
  for (size_t i = 0; i < components.size(); ++i) {
    auto* b = dynamic_cast<Behaviour*>(components[i].get());
    if (b && b->isActiveAndEnabled()) World::Guard(*b, [&] { (b->*message)(); });
  }
}
void SendToDescendants(GameObject& object, void (Behaviour::*message)()) {
  for (size_t i = 0; i < object.children().size(); ++i) {
    GameObject& child = *object.children()[i];
    SendToBehaviours(child, message);
    SendToDescendants(child, message);
  }
}
}  // namespace

void RectTransform::Describe(TypeInfo<RectTransform>& type) {
  type.Property("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin)
      .Property("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax)
      .Property("pivot", &RectTransform::pivot, &RectTransform::SetPivot)
      .Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta)
      .Property("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition);
}

Rect RectTransform::ParentRect() const {
  auto* p = dynamic_cast<RectTransform*>(parent());
  // Without a rect transform as parent the anchors span a default Rect. The parent's stored
  // rectangle is used as it is, so the parent must be applied before its children.
  return p ? p->rect_ : Rect();
}

Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
  // The anchor point, in the parent's local space, lies between the two anchors at the pivot's
  // fraction. With a parent from -100 to 100, anchors 0.25 and 0.75 and pivot 0.5, the fraction is
  // 0.5 and the point is 0.
  Vector2 fraction = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
  return parentRect.position() + Vector2::Scale(parentRect.size(), fraction);
}

void RectTransform::Apply() {
  const Rect parentRect = ParentRect();
  // The anchors give a share of the parent and the size delta adds to it: parent width 200,
  // anchors 0 and 1 and delta -20 make 180. The rectangle is measured from the pivot, so with
  // pivot 0.5 it starts at -90.
  const Vector2 size = Vector2::Scale(parentRect.size(), anchorMax_ - anchorMin_) + sizeDelta_;
  const Rect next(-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y);
  const Vector2 place = AnchorReference(parentRect) + anchoredPosition_;
  const Vector3 local = localPosition();
  placedLocal_ = place;
  if (!(local.x == place.x && local.y == place.y)) {
    // The move below comes back through OnPoseChanged; the flag keeps it from being taken for an
    // outside move.
    applying_ = true;
    SetLocalPosition({place.x, place.y, local.z});
    applying_ = false;
  }
  initialised_ = true;
  // Children depend on this rectangle, not on where it sits, so a pure move ends here.
  if (next == rect_) return;
  // Stored before anyone is told, since handlers and children read it.
  rect_ = next;
  if (auto* renderer = GetComponent<CanvasRenderer>()) renderer->OnRectChanged();
  GameObject& object = gameObject();
  SendToBehaviours(object, &Behaviour::OnRectTransformDimensionsChange);
  // A behaviour may have changed the rectangle again; the children follow whatever it is now.
  for (size_t i = 0; i < object.children().size(); ++i)
    if (auto* child = dynamic_cast<RectTransform*>(&object.children()[i]->transform())) child->Apply();
}

void RectTransform::OnPoseChanged() {
  // The renderer hears of every pose change, including those that Apply makes itself.
  if (auto* renderer = GetComponent<CanvasRenderer>()) renderer->OnTransformChanged();
  if (applying_) return;
  if (!initialised_) {
    // A rect transform that has just taken the place of a plain one starts at its anchors, as scene
    // data that gives no anchored position means.
    Apply();
    return;
  }
  const Vector3 local = localPosition();
  if (local.x == placedLocal_.x && local.y == placedLocal_.y) return;  // only a parent moved
  placedLocal_ = local;
  // Solves Apply's placement for the anchored position: local x 80 with an anchor point at 50
  // gives 30. The size does not change, so Apply is not needed.
  anchoredPosition_ = Vector2(local) - AnchorReference(ParentRect());
  initialised_ = true;
}

void RectTransform::OnParentChanged() {
  // The anchor values stay as they are and are measured against the new parent, so size and place
  // may change.
  Apply();
  // The object itself hears of its new parent from the transform; the objects below it hear here.
  SendToDescendants(gameObject(), &Behaviour::OnTransformParentChanged);
}

void RectTransform::OnSiblingIndexChanged() {
  // Drawing and hits follow sibling order.
  Canvas::MarkBatchDirtyFor(gameObject());
}

void RectTransform::SetAnchorMin(Vector2 value) {
  anchorMin_ = value;
  Apply();
}
void RectTransform::SetAnchorMax(Vector2 value) {
  anchorMax_ = value;
  Apply();
}
void RectTransform::SetPivot(Vector2 value) {
  pivot_ = value;
  Apply();
}
void RectTransform::SetAnchoredPosition(Vector2 value) {
  anchoredPosition_ = value;
  Apply();
}
void RectTransform::SetAnchoredPosition3D(Vector3 value) {
  anchoredPosition_ = value;
  Vector3 local = localPosition();
  // Apply keeps whatever z the transform has, so depth is set separately here, under the same
  // flag.
  if (local.z != value.z) {
    applying_ = true;
    SetLocalPosition({local.x, local.y, value.z});
    applying_ = false;
  }
  Apply();
}
void RectTransform::SetSizeDelta(Vector2 value) {
  sizeDelta_ = value;
  Apply();
}
void RectTransform::SetOffsetMin(Vector2 value) {
  // Read before the size delta changes, as the opposite corner has to stay put. With that corner
  // at 110, a new minimum of 10 and pivot 0.5, the delta is 100 and the anchored position 60.
  const Vector2 max = offsetMax();
  sizeDelta_ = max - value;
  anchoredPosition_ = value + Vector2::Scale(sizeDelta_, pivot_);
  Apply();
}
void RectTransform::SetOffsetMax(Vector2 value) {
  const Vector2 min = offsetMin();
  sizeDelta_ = value - min;
  // The mirror case, measured back from the upper corner: minimum 10, new maximum 210 and pivot
  // 0.25 give delta 200 and position 210 - 150 = 60.
  anchoredPosition_ = value - Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
  Apply();
}
void RectTransform::SetLayout(Vector2 anchorMin, Vector2 anchorMax, Vector2 anchoredPosition, Vector2 sizeDelta,
                              Vector2 pivot) {
  // All five values are stored before the one Apply, so behaviours do not hear of half-changed
  // layouts.
  anchorMin_ = anchorMin;
  anchorMax_ = anchorMax;
  anchoredPosition_ = anchoredPosition;
  sizeDelta_ = sizeDelta;
  pivot_ = pivot;
  Apply();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = axis == Axis::Horizontal ? 0 : 1;
  // Takes off what the anchors already supply. For a size of 150 in a parent 200 wide with anchors
  // 0.25 and 0.75, the delta is 150 - 100 = 50.
  sizeDelta_[i] = size - ParentRect().size()[i] * (anchorMax_[i] - anchorMin_[i]);
  Apply();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  const bool farEdge = edge == Edge::Top || edge == Edge::Right;
  const float anchor = farEdge ? 1.0f : 0.0f;
  anchorMin_[i] = anchor;
  anchorMax_[i] = anchor;
  sizeDelta_[i] = size;
  // The position is that of the pivot, measured from the chosen edge. Inset 10, size 50 and pivot
  // 0.5 give 35 from the left edge, or -35 from the right. The other axis is left alone.
  anchoredPosition_[i] = farEdge ? -inset - size * (1 - pivot_[i]) : inset + size * pivot_[i];
  Apply();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  // Order: lower left, upper left, upper right, lower right.
  const Rect r = rect_;
  return {Vector3(r.x, r.y, 0), Vector3(r.x, r.y + r.height, 0), Vector3(r.x + r.width, r.y + r.height, 0),
          Vector3(r.x + r.width, r.y, 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  std::array<Vector3, 4> corners = GetLocalCorners();
  const Matrix4x4& m = localToWorldMatrix();
  for (Vector3& c : corners) c = m.MultiplyPoint3x4(c);
  return corners;
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
  auto c = GetLocalCorners();
  // The caller's array must have room for four corners.
  for (int i = 0; i < 4; ++i) corners[i] = c[static_cast<size_t>(i)];
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
  auto c = GetWorldCorners();
  for (int i = 0; i < 4; ++i) corners[i] = c[static_cast<size_t>(i)];
}

Object* RectTransform::drivenByObject() const { return Object::Find(drivenBy_); }

void DrivenRectTransformTracker::Add(Object* driver, RectTransform* target, DrivenTransformProperties properties) {
  if (!target || !driver) return;
  // A target remembers one driver, the latest to be added, while its property flags add up over
  // calls. Adding a target twice lists it twice, and Clear then simply resets it again.
  target->drivenBy_ = driver->handle();
  target->drivenProperties_ = target->drivenProperties_ | properties;
  targets_.push_back(target->handle());
}

void DrivenRectTransformTracker::Clear() {
  for (ObjectHandle h : targets_) {
    // Targets are kept as handles and looked up here, so one that can no longer be found is
    // skipped.
    if (auto* t = dynamic_cast<RectTransform*>(Object::Find(h))) {
      t->drivenBy_ = {};
      t->drivenProperties_ = DrivenTransformProperties::None;
    }
  }
  targets_.clear();
}

}  // namespace engine::ui
