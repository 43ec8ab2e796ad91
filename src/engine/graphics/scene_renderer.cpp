/*
 * Draws the scene from hooks in the world's frame phases. Input opens the frame, Draw calls
 * Render, AfterGui saves the screenshots queued meanwhile, and SceneChange closes the frame.
 * Render collects the drawable renderers once, then DrawCamera culls, sorts and flushes that same
 * list for each camera. The list holds plain pointers, so the renderers in it must outlive the
 * pass. Which pass is current, and the frame last drawn, are shared by all instances.
 */
#include "engine/graphics/scene_renderer.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/gizmos.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/screen_capture.h"
#include "engine/platform/window.h"

namespace engine {

namespace {
SceneRenderer* current = nullptr;
int64_t drawnFrame = -1;

/// The six planes that bound a view, from its view-projection: a point p is inside when a.x p.x + a.y p.y +
/// a.z p.z + a.w >= 0 for each plane a.
using ViewPlanes = std::array<Vector4, 6>;

// In clip space a visible point has -w <= x <= w, and likewise for y and z. Each half of that is a
// plane: x + w >= 0 is row 3 plus row 0, and w - x >= 0 is row 3 minus row 0. The planes are not
// normalised, which is enough for a test of sign.
ViewPlanes PlanesOf(const Matrix4x4& m) {
  ViewPlanes planes;
  for (int k = 0; k < 3; ++k) {
    for (int side = 0; side < 2; ++side) {
      float sign = side == 0 ? 1.0f : -1.0f;
      Vector4& plane = planes[2 * static_cast<size_t>(k) + static_cast<size_t>(side)];
      for (int col = 0; col < 4; ++col) plane[col] = m(3, col) + sign * m(k, col);
    }
  }
  return planes;
}

/// Whether a world box lies wholly on the outer side of one of the planes.
bool OutsideView(const ViewPlanes& planes, const Bounds& box) {
  const Vector3 c = box.center, e = box.extents;
  for (const Vector4& a : planes) {
    float distance = a.x * c.x + a.y * c.y + a.z * c.z + a.w;
    // How far the box reaches from its centre towards the inner side. For the plane x + 1 >= 0, a
    // box at x = -3 with half extent 1 gives -2 + 1 < 0 and is outside; with half extent 2.5 it
    // gives 0.5 and stays. A box near a corner of the view may pass every plane and still be
    // unseen, which only costs a needless draw.
    float reach = Mathf::Abs(a.x) * e.x + Mathf::Abs(a.y) * e.y + Mathf::Abs(a.z) * e.z;
    if (distance + reach < 0) return true;
  }
  return false;
}
}  // namespace

std::unique_ptr<SceneRenderer> SceneRenderer::Install(GraphicsDevice& device) {
  // The constructor is private, so std::make_unique cannot call it.
  return std::unique_ptr<SceneRenderer>(new SceneRenderer(device));
}

SceneRenderer::SceneRenderer(GraphicsDevice& device) : device_(device) {
  World& world = World::Get();
  hooks_.push_back(world.AddHook(FramePhase::Input, [this] { inFrame_ = true; }));
  hooks_.push_back(world.AddHook(FramePhase::Draw, [this] {
    // A pass that was replaced keeps its hooks until it is destroyed, but must not draw the scene
    // a second time.
    if (current == this) Render();
  }));
  hooks_.push_back(world.AddHook(FramePhase::AfterGui, [this] {
    // Taken out first, so the loop walks a list that no new request can change. The clear()
    // matters because a moved-from vector has no promised contents.
    auto paths = std::move(captures_);
    captures_.clear();
    for (const std::string& path : paths) CaptureNow(path);
  }));
  hooks_.push_back(world.AddHook(FramePhase::SceneChange, [this] { inFrame_ = false; }));
  current = this;
}

SceneRenderer::~SceneRenderer() {
  // The hooks hold `this`, so they must go before the object does.
  for (int id : hooks_) World::Get().RemoveHook(id);
  // Destroying a replaced pass must not uninstall the newer one.
  if (current == this) current = nullptr;
}

SceneRenderer* SceneRenderer::Current() { return current; }

int64_t SceneRenderer::lastDrawnFrame() { return drawnFrame; }

void SceneRenderer::Render() {
  stats_ = {};
  if (!device_.window().CanDraw()) return;
  std::vector<Camera*> cameras = Camera::allCameras();
  // Stable, so cameras of equal depth keep the order of allCameras from frame to frame.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  // Set even without cameras, so renderers seen earlier stop counting as visible. A window that
  // cannot draw returns before this and leaves the last drawn frame standing.
  drawnFrame = Time::frameCount();
  if (cameras.empty()) return;

  Collect();
  Gizmos::Collect();
  const RenderStats before = device_.stats();
  // DrawCamera changes all three of these, so they are saved here and put back after the last
  // camera.
  RenderTexture* target = device_.renderTarget();
  const PixelRect viewport = device_.viewport();
  const Matrix4x4 viewProjection = device_.viewProjection();
  for (Camera* camera : cameras) {
    World::Guard(*camera, [&] { DrawCamera(*camera); });
    // Drops anything a camera left unflushed, which would otherwise appear in the next camera's
    // picture.
    batch_.Clear();
  }
  device_.SetRenderTarget(target);
  device_.SetViewport(viewport);
  device_.SetViewProjection(viewProjection);
  stats_.cameras = static_cast<int>(cameras.size());
  stats_.drawCalls = device_.stats().drawCalls - before.drawCalls;
  stats_.vertices = device_.stats().vertices - before.vertices;
}

void SceneRenderer::Collect() {
  items_.clear();
  World::Get().ForEachActiveObject([this](GameObject& object) {
    for (const auto& component : object.components()) {
      auto* renderer = dynamic_cast<Renderer*>(component.get());
      if (renderer == nullptr || !renderer->isActiveAndEnabled()) continue;
      World::Guard(*renderer, [&] {
        Matrix4x4 matrix = renderer->drawMatrix();
        // Measured with the same matrix that Draw later receives, so the box fits what is drawn.
        std::optional<Bounds> box = renderer->DrawBounds(matrix);
        if (!box) return;
        items_.push_back(
            {renderer, matrix, *box, renderer->sortingLayerValue(), renderer->sortingOrder, object.layer()});
      });
    }
    return true;
  });
}

void SceneRenderer::DrawCamera(Camera& camera) {
  // Where the camera's rect lands in real pixels.
  Rect screenRect = camera.pixelRect();
  PixelRect area;
  if (camera.targetTexture != nullptr) {
    device_.SetRenderTarget(camera.targetTexture.get());
    area = {Mathf::RoundToInt(screenRect.xMin()), Mathf::RoundToInt(screenRect.yMin()), 0, 0};
    // The edges are rounded and the size is taken from them. Two halves of a 5-pixel target meet
    // at 2.5, which rounds the same way for both, so they leave no gap and do not overlap.
    area.width = Mathf::RoundToInt(screenRect.xMax()) - area.x;
    area.height = Mathf::RoundToInt(screenRect.yMax()) - area.y;
  } else {
    device_.SetRenderTarget(nullptr);
    PixelRect screen = device_.window().viewport();
    // The camera's rect is in Screen units and the viewport in window pixels: 1920 pixels for a
    // width of 1280 scale by 1.5, so an edge at 100 lands 150 pixels into the viewport.
    const float sx = static_cast<float>(screen.width) / static_cast<float>(Screen::width());
    const float sy = static_cast<float>(screen.height) / static_cast<float>(Screen::height());
    int x0 = screen.x + Mathf::RoundToInt(screenRect.xMin() * sx);
    int y0 = screen.y + Mathf::RoundToInt(screenRect.yMin() * sy);
    area = {x0, y0, screen.x + Mathf::RoundToInt(screenRect.xMax() * sx) - x0,
            screen.y + Mathf::RoundToInt(screenRect.yMax() * sy) - y0};
  }
  if (area.width <= 0 || area.height <= 0) return;
  device_.SetViewport(area);
  if (camera.clearFlags == CameraClearFlags::SolidColor)
    device_.Clear(camera.backgroundColor);
  else if (camera.clearFlags == CameraClearFlags::Depth)
    device_.ClearDepthAndStencil();
  const Matrix4x4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
  device_.SetViewProjection(viewProjection);
  const ViewPlanes planes = PlanesOf(viewProjection);

  const Vector3 eye = camera.transform().position();
  const Vector3 forward = camera.transform().forward();
  keys_.clear();
  for (size_t i = 0; i < items_.size(); ++i) {
    const Item& item = items_[i];
    if (!camera.cullingMask.Contains(item.objectLayer) || OutsideView(planes, item.bounds)) {
      ++stats_.culled;
      continue;
    }
    // Measured from the object's position along the view direction, not from its box or straight
    // to the eye, so objects side by side at one depth tie.
    float distance = Vector3::Dot(item.matrix.GetPosition() - eye, forward);
    keys_.push_back({item.layerValue, item.order, distance, static_cast<uint32_t>(i)});
  }
  std::sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) {
    if (a.layerValue != b.layerValue) return a.layerValue < b.layerValue;
    if (a.order != b.order) return a.order < b.order;
    if (a.distance != b.distance) return a.distance > b.distance;
    // std::sort is not stable; the scene index settles ties, so equal objects do not swap places
    // between frames.
    return a.item < b.item;
  });
  const int64_t frame = Time::frameCount();
  // Through an orthographic view, what does not overlap on screen may be drawn out of order to share a call.
  batch_.SetView(camera.orthographic ? std::optional<Matrix4x4>(viewProjection) : std::nullopt);
  for (const Key& key : keys_) {
    Item& item = items_[key.item];
    Renderer& renderer = *item.renderer;
    RenderContext context{batch_, camera, item.matrix, DrawState{.material = renderer.material.Get()}};
    World::Guard(renderer, [&] { renderer.Draw(context); });
    // Has to be the same count that Render stored in drawnFrame, since isVisible compares the two.
    renderer.drawnFrame_ = frame;
  }
  stats_.renderers += static_cast<int>(keys_.size());
  // Must come before the projection changes below, as the batch holds world-space geometry for
  // this camera.
  batch_.Flush(device_);
  batch_.SetView(std::nullopt);
  if (!Gizmos::lines().empty()) {
    const Rect pixels = camera.pixelRect();
    // For the gizmo lines one unit is one pixel of the camera's rect, so they get a projection and
    // a flush of their own.
    device_.SetViewProjection(Matrix4x4::Ortho(pixels.xMin(), pixels.xMax(), pixels.yMin(), pixels.yMax(), -1, 1));
    Gizmos::AddLines(camera, batch_);
    batch_.Flush(device_);
  }
}

bool SceneRenderer::Capture(std::string path) {
  // Within a frame the picture is unfinished, so the path waits for AfterGui, and true means only
  // that it was queued.
  if (inFrame_) {
    captures_.push_back(std::move(path));
    return true;
  }
  return CaptureNow(path);
}

bool SceneRenderer::CaptureNow(const std::string& path) { return ScreenCapture::SaveFrame(device_, path); }

}  // namespace engine
