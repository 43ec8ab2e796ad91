#pragma once
// The base of everything the scene pass draws: sprites, lines, meshes, particles, trails and world-space canvases.
// Each frame the pass asks every enabled renderer on an active object for the box it covers, keeps those that a
// camera sees, sorts them (sorting layer, then sorting order, then farther first along the camera's view, then
// scene order) and has each append its geometry to one shared draw list, which merges what can be drawn together.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/color.h"
#include "engine/core/quaternion.h"
#include "engine/core/rect.h"
#include "engine/core/ref.h"
#include "engine/graphics/draw_state.h"
#include "engine/graphics/material.h"

namespace engine {

class Camera;
class SpriteBatch;

/// What a renderer draws with in one camera's pass.
struct RenderContext {
  SpriteBatch& batch;
  const Camera& camera;
  Matrix4x4 localToWorld;  ///< The pose to draw at (see Renderer::drawMatrix).
  DrawState state;         ///< The renderer's material and alpha blending; a renderer sets the texture it needs.

  /// Appends a quad given in local space, corners in order round it.
  void AddQuad(const std::array<Vector3, 4>& local, const std::array<Vector2, 4>& uv, Color32 color,
               const DrawState& drawState) const;
};

class Renderer : public Behaviour {
 public:
  static void Describe(TypeInfo<Renderer>& type);

  /// The sorting layer, by id or by name (see SortingLayer). An unknown name draws on "Default", with a warning.
  int sortingLayerID() const;
  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name);
  /// Within a sorting layer, higher orders are drawn over lower ones.
  int sortingOrder = 0;
  /// Null draws with the built-in sprite material.
  Ref<Material> material;

  /// The world box covered at the transform's pose; empty when there is nothing to draw.
  Bounds bounds() const;
  /// Whether some camera drew it in the last frame drawn.
  bool isVisible() const;

  /// The world box of what Draw appends at `localToWorld`; nullopt when there is nothing to draw.
  virtual std::optional<Bounds> DrawBounds(const Matrix4x4& localToWorld) const = 0;
  /// Appends the geometry for `context.camera` to `context.batch`.
  virtual void Draw(const RenderContext& context) = 0;

  /// Gives the pose a transform is drawn at instead of its own, when it writes `localToWorld` and returns true.
  /// The 2D physics sets one that gives bodies' poses interpolated between fixed steps.
  using PoseProvider = std::function<bool(const Transform& transform, Matrix4x4& localToWorld)>;
  static void SetPoseProvider(PoseProvider provider);
  /// The pose this renderer is drawn at.
  Matrix4x4 drawMatrix() const;

  /// The sorting layer's place in drawing order; looked up again only when the table changes.
  int sortingLayerValue() const;

  /// The world box of a local box under a matrix.
  static Bounds TransformBounds(const Matrix4x4& matrix, Vector3 localMin, Vector3 localMax);

 private:
  friend class SceneRenderer;
  std::string sortingLayerName_{"Default"};
  mutable int layerValue_ = 0;
  mutable uint32_t layerVersion_ = 0;  ///< The table version layerValue_ was looked up in.
  int64_t drawnFrame_ = -1;            ///< The frame in which a camera last drew it.
};

}  // namespace engine
