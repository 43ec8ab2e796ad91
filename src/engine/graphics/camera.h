#pragma once
// A camera draws the renderers of the layers in its culling mask into its part of the screen (or a render
// texture). It looks along its transform's forward (+z), with y up. Screen points are the game's design screen's
// pixels from its lower left (see Screen); viewport points are 0..1 across the camera's rect. The z of a screen or
// viewport point is the distance in front of the camera, in world units.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/layer_mask.h"
#include "engine/core/behaviour.h"
#include "engine/core/color.h"
#include "engine/core/ray.h"
#include "engine/core/rect.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags {
  SolidColor,  ///< The camera's rect is filled with the background colour first.
  Depth,       ///< Only depth and stencil are cleared: the camera draws over what earlier cameras drew.
  Nothing,     ///< Nothing is cleared.
};

class Camera final : public Behaviour {
 public:
  static constexpr std::string_view kMainCameraTag = "MainCamera";

  static void Describe(TypeInfo<Camera>& type);
  ~Camera() override;

  bool orthographic = true;
  float orthographicSize = 5;  ///< Half the view's height, in world units.
  float fieldOfView = 60;      ///< Vertical, in degrees, for a perspective camera.
  float nearClipPlane = 0.3f;  ///< World units in front of the camera.
  float farClipPlane = 1000;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  float depth = 0;             ///< Cameras draw in rising depth, so a higher one draws over a lower one.
  LayerMask cullingMask = -1;  ///< Objects on the layers in the mask are drawn.
  Rect rect{0, 0, 1, 1};       ///< The part of the screen drawn into, normalised.
  /// When set, the camera draws into this texture (all of it is its screen) instead of the screen.
  std::shared_ptr<RenderTexture> targetTexture;

  /// The first enabled camera whose object is tagged "MainCamera"; null when there is none.
  static Camera* main();
  /// The enabled cameras, in the order they were enabled.
  static std::vector<Camera*> allCameras();
  static int allCamerasCount();

  /// The rect in screen pixels (of the target texture when there is one).
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  /// Width over height of the pixel rect.
  float aspect() const;

  /// World to the camera's view space (looking down -z) and view space to clip space, for drawing.
  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 projectionMatrix() const;
  Matrix4x4 cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
  Vector3 ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  /// The ray from the near plane through the point: along forward for an orthographic camera, away from the
  /// camera's position for a perspective one.
  Ray ViewportPointToRay(Vector3 viewport) const;
  Ray ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  /// Half the view's width and height at `distance` in front of the camera.
  Vector2 HalfExtents(float distance) const;
};

}  // namespace engine
