/*
 * Finds the graphics under a pointer for one canvas and for the nested canvases that fall to it.
 * Raycast picks the canvases through SearchedBy, Collect gathers the graphics that contain the
 * point, and the hits are then sorted topmost first and appended as results. Facing and far-plane
 * checks come after the sort and drop hits without changing the order of the rest. The two
 * priority methods give the event system values for ranking this raycaster against others.
 */
#include "engine/ui/events/graphic_raycaster.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine::ui {

void GraphicRaycaster::Describe(TypeInfo<GraphicRaycaster>& type) {
  type.Field("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics);
}

void GraphicRaycaster::Awake() {
  // The other methods look up the canvas on this same object, so one is added when it is absent.
  if (!GetComponent<Canvas>()) gameObject().AddComponent<Canvas>();
}

Canvas* GraphicRaycaster::canvas() const { return GetComponent<Canvas>(); }

const Camera* GraphicRaycaster::eventCamera() const {
  Canvas* c = canvas();
  return c ? c->eventCamera() : nullptr;
}

int GraphicRaycaster::sortOrderPriority() const {
  Canvas* c = canvas();
  // Canvases not drawn as overlays fall back to the base INT_MIN, so they rank below an overlay
  // with any higher sorting order, even a negative one such as -5.
  if (!c || !c->drawnAsOverlay()) return BaseRaycaster::sortOrderPriority();
  return c->effectiveSortingOrder();
}

int GraphicRaycaster::renderOrderPriority() const {
  Canvas* c = canvas();
  if (!c || !c->drawnAsOverlay()) return BaseRaycaster::renderOrderPriority();
  return c->drawingCanvas().renderOrder();
}

namespace {
/// The canvas at or above `c` whose raycaster searches it.
Canvas* SearchedBy(Canvas* c) {
  // Starts at `c` itself, so a nested canvas with its own enabled raycaster is left to that one,
  // and each canvas is searched by at most one canvas's raycaster.
  for (; c; c = c->parentCanvas()) {
    auto* r = c->GetComponent<GraphicRaycaster>();
    if (r && r->isActiveAndEnabled()) return c;
  }
  return nullptr;
}
}  // namespace

void GraphicRaycaster::Collect(Canvas& owner, Vector2 position, const Camera* camera) {
  for (Graphic* g : owner.graphics()) {
    // A negative depth rules a graphic out. These cheap tests come first, before the rectangle
    // test and the graphic's own Raycast.
    if (!g->raycastTarget() || g->depth() < 0) continue;
    if (!RectTransformUtility::RectangleContainsScreenPoint(g->rectTransform(), position, camera, g->raycastPadding))
      continue;
    if (g->Raycast(position, camera)) hits_.push_back(g);
  }
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
  Canvas* own = canvas();
  if (!own || !own->isActiveAndEnabled()) return;
  const Camera* camera = eventCamera();
  const Vector2 position = eventData.position;
  if (camera && !camera->pixelRect().Contains(position)) return;  // outside the camera's part of the screen
  hits_.clear();
  for (Canvas* c : Canvas::allCanvases())
    if (SearchedBy(c) == own) Collect(*c, position, camera);
  // Topmost first: later in drawing order within a draw list, and the draw list sorted later.
  std::stable_sort(hits_.begin(), hits_.end(), [](Graphic* a, Graphic* b) {
    // Graphics are compared by the canvas that draws them, which may differ from the one they
    // belong to; depth is compared only when both share a drawing canvas.
    Canvas& ca = a->canvas()->drawingCanvas();
    Canvas& cb = b->canvas()->drawingCanvas();
    if (&ca != &cb) return ca.effectiveSortingOrder() > cb.effectiveSortingOrder();
    return a->depth() > b->depth();
  });
  const Vector3 view = camera ? camera->transform().forward() : Vector3::forward();
  for (Graphic* g : hits_) {
    const Vector3 forward = g->transform().forward();
    // Facing along the view gives a positive product and is kept; a graphic turned away, or
    // exactly edge-on with a product of 0, is skipped.
    if (ignoreReversedGraphics && Vector3::Dot(view, forward) <= 0) continue;
    Canvas& drawing = g->canvas()->drawingCanvas();
    // Without a camera this stays the hit point: screen x and y with the graphic's own z, at
    // distance 0.
    Vector3 world(position.x, position.y, g->transform().position().z);
    float distance = 0;
    if (camera) {
      RectTransformUtility::ScreenPointToWorldPointInRectangle(g->rectTransform(), position, camera, world);
      // Projecting onto the view direction gives depth along the camera's axis, the measure the
      // far plane uses, and not the straight-line distance to the point.
      distance = Vector3::Dot(world - camera->transform().position(), view);
      if (distance > camera->farClipPlane) continue;
    }
    RaycastResult r;
    r.gameObject = &g->gameObject();
    r.module = this;
    r.distance = distance;
    r.screenPosition = position;
    // `results` is shared by the raycasters, so the index counts on from earlier hits: with 3
    // already present, the first one added here gets 3.
    r.index = static_cast<float>(results.size());
    r.depth = g->depth();
    r.sortingLayer = drawing.sortingLayerValue();
    r.sortingOrder = drawing.effectiveSortingOrder();
    r.worldPosition = world;
    r.worldNormal = -forward;
    results.push_back(r);
  }
}

}  // namespace engine::ui
