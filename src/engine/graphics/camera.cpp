/*
 * Keeps the list of enabled cameras and converts points between world, viewport and screen space.
 * Enabling and disabling edit one shared list, which the main-camera lookup and the counts read.
 * Nothing derived is cached: the pixel rect is worked out afresh on each call, the aspect follows
 * from it, and the extents and projection follow from the aspect. A resized screen or target
 * therefore shows in the next conversion.
 */
#include "engine/graphics/camera.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/screen.h"

namespace engine {

namespace {
std::vector<Camera*>& Enabled() {
  static auto* cameras = new std::vector<Camera*>();  // outlives every camera, even at exit
  return *cameras;
}
}  // namespace

void Camera::Describe(TypeInfo<Camera>& type) {
  type.Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("clearFlags", &Camera::clearFlags)
      .Field("depth", &Camera::depth)
      .Field("cullingMask", &Camera::cullingMask)
      .Field("rect", &Camera::rect);
}

// Erases again although disabling does so too; erasing an absent pointer does nothing, and the
// list must not keep a dead camera.
Camera::~Camera() { std::erase(Enabled(), this); }

void Camera::OnEnable() { Enabled().push_back(this); }

void Camera::OnDisable() { std::erase(Enabled(), this); }

Camera* Camera::main() {
  for (Camera* c : Enabled())
    if (c->CompareTag(kMainCameraTag)) return c;
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() { return Enabled(); }

int Camera::allCamerasCount() { return static_cast<int>(Enabled().size()); }

// Clamps the edges, not the width: a rect from x 0.5 with width 1 on an 800 pixel screen gives 400
// to 800.
Rect Camera::pixelRect() const {
  Vector2 size = targetTexture != nullptr
                     ? Vector2(static_cast<float>(targetTexture->width()), static_cast<float>(targetTexture->height()))
                     : Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  float x0 = Mathf::Clamp01(rect.xMin()), x1 = Mathf::Clamp01(rect.xMax());
  float y0 = Mathf::Clamp01(rect.yMin()), y1 = Mathf::Clamp01(rect.yMax());
  return Rect::MinMaxRect(x0 * size.x, y0 * size.y, x1 * size.x, y1 * size.y);
}

int Camera::pixelWidth() const { return Mathf::RoundToInt(pixelRect().width); }

int Camera::pixelHeight() const { return Mathf::RoundToInt(pixelRect().height); }

float Camera::aspect() const {
  Rect r = pixelRect();
  // A rect of no height yields 1, which avoids a division by zero here and keeps the projection
  // finite.
  return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  const Transform& t = transform();
  // Unit scale is used on purpose in the pose, so scaling the camera's object does not zoom the
  // view.
  Matrix4x4 pose = Matrix4x4::TRS(t.position(), t.rotation(), Vector3::one());
  // The flip comes after the inverse: the transform looks along +z, while view space looks down
  // -z.
  return Matrix4x4::Scale({1, 1, -1}) * pose.inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
  float a = aspect();
  if (orthographic) {
    float h = orthographicSize, w = orthographicSize * a;
    return Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
  }
  return Matrix4x4::Perspective(fieldOfView, a, nearClipPlane, farClipPlane);
}

Vector2 Camera::HalfExtents(float distance) const {
  // An orthographic size of 5 at aspect 2 gives {10, 5} at any distance; perspective extents grow
  // with distance, and turn negative behind the camera.
  float h = orthographic ? orthographicSize : distance * Mathf::Tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
  return {h * aspect(), h};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Transform& t = transform();
  // In the camera's own axes: x right, y up, z forward.
  Vector3 local = Quaternion::Inverse(t.rotation()) * (world - t.position());
  Vector2 half = HalfExtents(local.z);
  // At zero distance a perspective view has no extent, so the centre is returned instead of
  // dividing by zero.
  if (half.x == 0 || half.y == 0) return {0.5f, 0.5f, local.z};
  // With a half width of 5, a local x of 2.5 maps to 0.75.
  return {local.x / half.x * 0.5f + 0.5f, local.y / half.y * 0.5f + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  const Transform& t = transform();
  Vector2 half = HalfExtents(viewport.z);
  Vector3 local{(viewport.x * 2 - 1) * half.x, (viewport.y * 2 - 1) * half.y, viewport.z};
  return t.position() + t.rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  Rect r = pixelRect();
  float x = r.width > 0 ? (screen.x - r.x) / r.width : 0;
  float y = r.height > 0 ? (screen.y - r.y) / r.height : 0;
  return {x, y, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  Rect r = pixelRect();
  return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
  Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
  if (orthographic) return Ray(origin, transform().forward());
  return Ray(origin, origin - transform().position());
}

}  // namespace engine
