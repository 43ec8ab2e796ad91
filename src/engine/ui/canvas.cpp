/*
 * Drives the UI's part of a frame from two world hooks. In the layout phase UpdateAll fits the
 * screen-space root canvases, runs the pending rebuilds and refreshes changed draw lists; in the
 * drawing phase DrawOverlays sends the overlays to the device, while camera and world canvases
 * reach the scene pass through DrawBounds and Draw. Enabled canvases share one list, filled by
 * OnEnable and emptied by OnDisable. A change just sets a dirty flag on the canvas that owns the
 * draw list, and UpdateBatch does the work later.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/material.h"
#include "engine/graphics/screen.h"
#include "engine/platform/window.h"
#include "engine/ui/canvas_batch.h"
#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine::ui {

namespace {
// Holds plain pointers, so a canvas has to leave in OnDisable before it is destroyed. The order of
// enabling also settles ties in SortOverlays.
std::vector<Canvas*>& Enabled() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

int drawHook = 0;

void DrawHook() {
  if (GraphicsDevice* device = GraphicsDevice::Current()) Canvas::DrawOverlays(*device);
}

/// Overlays go over what the cameras drew, so the overlay pass moves itself behind every other drawing hook each
/// frame, whenever those were installed.
void KeepDrawHookLast() {
  World::Get().RemoveHook(drawHook);
  drawHook = World::Get().AddHook(FramePhase::Draw, DrawHook);
}

/// The frame's hooks: layout and rebuilds in the layout phase, overlays in the drawing phase. Installed once, with
/// the first canvas.
void InstallHooks() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  World::Get().AddHook(FramePhase::Layout, [] {
    Canvas::UpdateAll();
    KeepDrawHookLast();
  });
  // Gives `drawHook` a real id before the layout hook first asks KeepDrawHookLast to remove it.
  drawHook = World::Get().AddHook(FramePhase::Draw, DrawHook);
}
}  // namespace

// overrideSorting goes through its setter, so that a write by way of the type information also
// marks the draw lists it affects.
void Canvas::Describe(TypeInfo<Canvas>& type) {
  type.Base<Renderer>()
      .Field("renderMode", &Canvas::renderMode_)
      .Property("overrideSorting", &Canvas::overrideSorting, &Canvas::SetOverrideSorting)
      .Field("pixelPerfect", &Canvas::pixelPerfect)
      .Field("planeDistance", &Canvas::planeDistance)
      .Field("worldCamera", &Canvas::worldCamera)
      .Field("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit_);
}

RectTransform* Canvas::rectTransformOrNull() const { return dynamic_cast<RectTransform*>(&transform()); }

Canvas::Canvas() : batch_(std::make_unique<CanvasBatch>()) {}
// Defined here because the header only declares CanvasBatch, and unique_ptr needs the complete
// type to delete it.
Canvas::~Canvas() = default;

Material* Canvas::GetETC1SupportedCanvasMaterial() {
  static Material* material = [] {
    auto* m = new Material(Shader::SplitAlphaSprite());  // lives for the whole run
    m->SetName("Default UI Material with split alpha");
    return m;
  }();
  return material;
}

Vector2 Canvas::screenSize() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

const std::vector<Canvas*>& Canvas::allCanvases() { return Enabled(); }

void Canvas::Awake() {
  // FitToScreen gives up on an object without a RectTransform.
  if (!rectTransformOrNull()) gameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
  InstallHooks();
  Enabled().push_back(this);
  // Set directly, since MarkBatchDirty would mark the drawing canvas, which for a nested canvas
  // may be another one.
  batchDirty_ = true;
  if (Canvas* parent = parentCanvas()) parent->MarkBatchDirty();
  FitToScreen();
  UIBehaviour::SendCanvasHierarchyChanged(gameObject());
}

void Canvas::OnDisable() {
  std::erase(Enabled(), this);
  // What this canvas drew now falls to the nearest enabled canvas above, whose list has to take it
  // in. Marking this canvas would do nothing, as it is no longer enabled.
  if (Canvas* parent = parentCanvas()) parent->MarkBatchDirty();
  UIBehaviour::SendCanvasHierarchyChanged(gameObject());
}

void Canvas::OnTransformParentChanged() {
  MarkBatchDirty();
  if (Canvas* parent = parentCanvas()) parent->MarkBatchDirty();
  // The move may have turned a nested canvas into a root, which takes its size from the screen.
  FitToScreen();
  UIBehaviour::SendCanvasHierarchyChanged(gameObject());
}

void Canvas::SetRenderMode(RenderMode mode) {
  if (mode == renderMode_) return;
  renderMode_ = mode;
  FitToScreen();
  MarkBatchDirty();
}

// Walks the hierarchy on every call and passes over disabled canvases, so the answer follows
// reparenting and enabling without a cache to refresh.
Canvas* Canvas::parentCanvas() const {
  for (GameObject* o = gameObject().parent(); o; o = o->parent())
    for (const auto& c : o->components())
      if (auto* canvas = GameObject::Cast<Canvas>(c.get()); canvas && canvas->isActiveAndEnabled()) return canvas;
  return nullptr;
}

Canvas* Canvas::NearestTo(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent())
    for (const auto& c : o->components())
      if (auto* canvas = GameObject::Cast<Canvas>(c.get()); canvas && canvas->isActiveAndEnabled()) return canvas;
  return nullptr;
}

void Canvas::MarkBatchDirtyFor(const GameObject& object) {
  if (Canvas* canvas = NearestTo(object)) canvas->MarkBatchDirty();
}

bool Canvas::isRootCanvas() const { return parentCanvas() == nullptr; }

Canvas& Canvas::rootCanvas() {
  Canvas* c = this;
  while (Canvas* p = c->parentCanvas()) c = p;
  return *c;
}

void Canvas::SetScaleFactor(float factor) {
  // Written as !(factor > 0) so that NaN is caught too: 0, -2, NaN and infinity all become 1.
  if (!(factor > 0) || !Mathf::IsFinite(factor)) factor = 1;  // no canvas collapses to nothing or flips
  if (factor == scaleFactor_) return;
  scaleFactor_ = factor;
  FitToScreen();
}

void Canvas::SetOverrideSorting(bool value) {
  if (value == overrideSorting_) return;
  overrideSorting_ = value;
  MarkBatchDirty();
  // Renderers move between two lists when the flag changes. Switched on, the call above marks this
  // canvas's own list and this one marks the list they leave.
  if (Canvas* parent = parentCanvas()) parent->MarkBatchDirty();
  if (isActiveAndEnabled()) UIBehaviour::SendCanvasHierarchyChanged(gameObject());
}

bool Canvas::sortsItself() const { return overrideSorting_ || isRootCanvas(); }

int Canvas::effectiveSortingOrder() const {
  // The walk cannot run off the top: a canvas with no parent canvas is a root, and a root sorts
  // itself.
  const Canvas* c = this;
  while (!c->sortsItself()) c = c->parentCanvas();
  return c->sortingOrder;
}

Canvas& Canvas::drawingCanvas() {
  Canvas* c = this;
  while (!c->sortsItself()) c = c->parentCanvas();
  return *c;
}

void Canvas::MarkBatchDirty() {
  // Nothing is lost by ignoring a disabled canvas, because OnEnable sets the flag again.
  if (!isActiveAndEnabled()) return;
  drawingCanvas().batchDirty_ = true;
}

void Canvas::UpdateBatch() {
  if (!batchDirty_) return;
  // Cleared before building, so that a change marked during the build is kept for the next one.
  batchDirty_ = false;
  ++batchBuilds_;
  batch_->Build(*this);
}

void Canvas::DrawBatch(GraphicsDevice& device, const Matrix4x4& viewProjection) {
  UpdateBatch();
  // The list is in the canvas's local space, so moving the canvas itself changes this matrix and
  // needs no rebuild.
  batch_->Draw(device, viewProjection * transform().localToWorldMatrix());
}

int Canvas::drawCallCount() const { return batch_->runCount(); }
int Canvas::batchVertexCount() const { return batch_->vertexCount(); }

Camera* Canvas::eventCamera() const {
  switch (renderMode_) {
    case RenderMode::ScreenSpaceOverlay:
      return nullptr;
    case RenderMode::ScreenSpaceCamera:
      return worldCamera.Get();
    case RenderMode::WorldSpace:
      return worldCamera ? worldCamera.Get() : Camera::main();
  }
  return nullptr;
}

bool Canvas::drawnAsOverlay() const {
  return renderMode_ == RenderMode::ScreenSpaceOverlay ||
         (renderMode_ == RenderMode::ScreenSpaceCamera && !worldCamera);
}

Rect Canvas::pixelRect() const {
  if (renderMode_ == RenderMode::ScreenSpaceCamera) {
    if (Camera* camera = worldCamera.Get()) return camera->pixelRect();
  }
  const Vector2 s = screenSize();
  return {0, 0, s.x, s.y};
}

std::optional<Bounds> Canvas::DrawBounds(const Matrix4x4& localToWorld) const {
  // No bounds are given for overlays, which DrawOverlays handles, nor for nested canvases whose
  // renderers are in another canvas's list.
  if (drawnAsOverlay() || !sortsItself() || !isActiveAndEnabled()) return std::nullopt;
  // The bounds are measured from the draw list, so a stale list is rebuilt even in this const
  // call.
  const_cast<Canvas*>(this)->UpdateBatch();
  std::optional<Bounds> local = batch_->bounds();
  if (!local) return std::nullopt;
  return TransformBounds(localToWorld, local->min(), local->max());
}

void Canvas::Draw(const RenderContext& context) {
  // Other cameras skip a camera canvas; a world-space canvas is drawn for whichever camera asks.
  if (renderMode_ == RenderMode::ScreenSpaceCamera && &context.camera != worldCamera.Get()) return;
  UpdateBatch();
  batch_->AppendTo(context.batch, context.localToWorld, worldVertices_);
}

void Canvas::RegisterGraphic(Graphic& graphic) {
  // A repeated registration is ignored, so a graphic is listed once for raycasting.
  if (std::find(graphics_.begin(), graphics_.end(), &graphic) == graphics_.end()) graphics_.push_back(&graphic);
}

void Canvas::UnregisterGraphic(Graphic& graphic) { std::erase(graphics_, &graphic); }

void Canvas::FitToScreen() {
  if (renderMode_ == RenderMode::WorldSpace || !isActiveAndEnabled() || !isRootCanvas()) return;
  auto* rt = rectTransformOrNull();
  if (!rt) return;
  const Rect pixels = pixelRect();
  const float s = scaleFactor_;
  // The size is in canvas units and the scale undoes the division: 1920 pixels at a factor of 2
  // make a width of 960, which a local scale of 2 brings back to 1920.
  const Vector2 size = pixels.size() / s;
  Vector3 position(pixels.x + pixels.width * 0.5f, pixels.y + pixels.height * 0.5f, 0);
  Quaternion rotation = Quaternion::identity();
  float scale = s;
  if (Camera* camera = renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera.Get() : nullptr) {
    // In front of the camera, filling its view: one screen pixel is the world size a pixel covers there.
    const Transform& eye = camera->transform();
    // Clamped between the clip planes, since beyond them the camera would cut the canvas away.
    const float distance = Mathf::Clamp(planeDistance, camera->nearClipPlane, camera->farClipPlane);
    // In perspective the view grows with distance: a 60 degree field of view at distance 100 is
    // about 115.5 units high, or 0.107 units a pixel over 1080 pixels.
    const float viewHeight = camera->orthographic
                                 ? 2 * camera->orthographicSize
                                 : 2 * distance * Mathf::Tan(camera->fieldOfView * 0.5f * Mathf::Deg2Rad);
    const float worldPerPixel = pixels.height > 0 ? viewHeight / pixels.height : 0;
    const Vector3 centre = camera->ScreenToWorldPoint(Vector3(position.x, position.y, distance));
    position = centre;
    rotation = eye.rotation();
    scale = worldPerPixel * s;
  }
  // Compared within float noise, so that a fitted canvas is not moved (and redrawn) every frame.
  const bool fitted = rt->sizeDelta().Equals(size) && rt->anchorMin().Equals(Vector2::zero()) &&
                      rt->anchorMax().Equals(Vector2::zero()) && rt->position() == position &&
                      rt->localScale() == Vector3(scale, scale, scale) && rt->rotation() == rotation;
  if (fitted) return;
  rt->SetLayout(Vector2::zero(), Vector2::zero(), rt->anchoredPosition(), size, {0.5f, 0.5f});
  rt->SetLocalScale({scale, scale, scale});
  // Placed last, so that the world position holds whatever the new size, anchors and pivot did to
  // it.
  rt->SetPositionAndRotation(position, rotation);
}

void Canvas::ForceUpdateCanvases() { CanvasUpdateRegistry::PerformUpdate(); }

void Canvas::UpdateAll() {
  auto& canvases = Enabled();
  // Indexed with the size read at each step, because a canvas enabled along the way may reallocate
  // the list.
  for (size_t i = 0; i < canvases.size(); ++i) canvases[i]->FitToScreen();
  CanvasUpdateRegistry::PerformUpdate();
  // Texts laid out this frame may have grown the glyph texture under texts laid out before.
  Text::RefreshStaleTexts();
  // Takes in rebuilds that the text refresh queued, before the draw lists are built from the
  // meshes.
  CanvasUpdateRegistry::PerformUpdate();
  for (size_t i = 0; i < canvases.size(); ++i)
    if (canvases[i]->sortsItself()) canvases[i]->UpdateBatch();
  SortOverlays();  // the draw order, which hits follow too, also when nothing is drawn
}

// Returns a shared vector that the next call refills, so the result is for immediate use.
const std::vector<Canvas*>& Canvas::SortOverlays() {
  static std::vector<Canvas*> order;
  order.clear();
  const auto& canvases = Enabled();
  for (Canvas* c : canvases)
    if (c->drawnAsOverlay() && c->sortsItself()) order.push_back(c);
  // The enabling index makes each key distinct, which fixes the order although std::sort is not
  // stable. Within one layer, canvases enabled with orders 0, 5, 0 are drawn first, third, second.
  auto key = [&](const Canvas* c) {
    const auto index = std::find(canvases.begin(), canvases.end(), c) - canvases.begin();
    return std::tuple(c->sortingLayerValue(), c->effectiveSortingOrder(), index);
  };
  std::sort(order.begin(), order.end(), [&](const Canvas* a, const Canvas* b) { return key(a) < key(b); });
  for (size_t i = 0; i < order.size(); ++i) order[i]->renderOrder_ = static_cast<int>(i);
  return order;
}

void Canvas::DrawOverlays(GraphicsDevice& device) {
  const std::vector<Canvas*>& order = SortOverlays();
  // A frame that is not drawn (a minimised window's) still orders the overlays: input reads the order.
  if (order.empty() || !World::Get().drawing() || !device.window().CanDraw()) return;
  const Vector2 screen = screenSize();
  // One unit is one pixel with the origin at the lower left, matching the pixel positions
  // FitToScreen gives overlays.
  const Matrix4x4 projection = Matrix4x4::Ortho(0, screen.x, 0, screen.y, -1000, 1000);
  device.SetRenderTarget(nullptr);
  for (Canvas* c : order) c->DrawBatch(device, projection);
}

}  // namespace engine::ui
