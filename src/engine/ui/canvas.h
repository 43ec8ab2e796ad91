#pragma once
// The root of UI drawing: everything below a canvas with a canvas renderer is drawn by it, in hierarchy order.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/rect.h"
#include "engine/core/ref.h"
#include "engine/graphics/renderer.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {
class Camera;
class GraphicsDevice;
}  // namespace engine

namespace engine::ui {

class CanvasBatch;
class Graphic;

enum class RenderMode {
  ScreenSpaceOverlay,  ///< Drawn over everything after the cameras; world units are screen pixels.
  ScreenSpaceCamera,   ///< Placed in front of its camera, filling its view, and drawn with it.
  WorldSpace,          ///< A rectangle in the world, drawn by the cameras that see it.
};

/// A root canvas (or a nested one that overrides sorting) keeps one draw list: the meshes of its renderers in
/// drawing order, runs of equal material, texture and stencil merged into one draw. The list is rebuilt only when
/// something under the canvas changed; otherwise drawing it costs no work and no memory. Overlay canvases are
/// drawn in sorting-layer, then sorting-order order, after the scene's cameras; camera and world canvases are
/// renderers of the scene pass, sorted among the sprites by the same sorting layer and order.
class Canvas final : public Renderer {
 public:
  static void Describe(TypeInfo<Canvas>& type);
  Canvas();
  ~Canvas() override;

  RenderMode renderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode mode);

  /// No enabled canvas above it.
  bool isRootCanvas() const;
  /// The topmost enabled canvas above (or this one).
  Canvas& rootCanvas();
  /// The nearest enabled canvas above this one's object, or null.
  Canvas* parentCanvas() const;

  /// Screen pixels for one canvas unit; set by a canvas scaler. Only root screen-space canvases use it.
  float scaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float factor);
  /// Sprite pixels for one canvas unit at a scale factor of 1.
  float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
  void SetReferencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }
  bool pixelPerfect = false;

  /// A nested canvas that overrides sorting keeps its own draw list and sorting order.
  bool overrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool value);
  /// The sorting order in effect: its own when it sorts itself, else its root's.
  int effectiveSortingOrder() const;

  /// ScreenSpaceCamera: the distance in front of the camera, in world units.
  float planeDistance = 100;
  /// ScreenSpaceCamera: the camera it fills and is drawn by (without one it is drawn as an overlay). WorldSpace:
  /// the camera rays come from (the main camera when null).
  Ref<Camera> worldCamera;
  /// The camera rays at this canvas come from: null for overlays.
  Camera* eventCamera() const;
  /// The place of this canvas's draw list among the overlay draw lists of the last frame.
  int renderOrder() const { return renderOrder_; }
  /// In screen pixels: the screen, or its camera's part of it.
  Rect pixelRect() const;
  /// Drawn as an overlay: an overlay canvas, or a camera canvas without its camera.
  bool drawnAsOverlay() const;

  std::optional<Bounds> DrawBounds(const Matrix4x4& localToWorld) const override;
  void Draw(const RenderContext& context) override;

  /// Whether this canvas keeps its own draw list (a root, or a nested canvas that overrides sorting).
  bool sortsItself() const;
  /// The canvas whose draw list this one's renderers join.
  Canvas& drawingCanvas();
  /// Something under the canvas changed: its draw list is rebuilt before it is next drawn.
  void MarkBatchDirty();
  /// Rebuilds the draw list now if something changed.
  void UpdateBatch();
  /// Draws the draw list with `viewProjection` (world to clip space).
  void DrawBatch(GraphicsDevice& device, const Matrix4x4& viewProjection);
  /// Times the draw list was rebuilt, and the draws and vertices it holds.
  int batchBuildCount() const { return batchBuilds_; }
  int drawCallCount() const;
  int batchVertexCount() const;

  /// The graphics whose nearest canvas this is, for raycasting.
  const std::vector<Graphic*>& graphics() const { return graphics_; }
  void RegisterGraphic(Graphic& graphic);
  void UnregisterGraphic(Graphic& graphic);

  /// The nearest enabled canvas at or above `object`, or null.
  static Canvas* NearestTo(const GameObject& object);
  /// Marks the draw list that `object` is drawn in as changed.
  static void MarkBatchDirtyFor(const GameObject& object);

  /// The enabled canvases, in the order they were enabled.
  static const std::vector<Canvas*>& allCanvases();
  /// Runs the pending layout and graphic rebuilds now.
  static void ForceUpdateCanvases();
  /// The screen canvases lay out on, in pixels.
  static Vector2 screenSize();
  /// The UI material for sprites whose texture is stored without alpha: it takes the alpha from the texture that
  /// the canvas renderer is given with `SetAlphaTexture`. One for the whole run.
  static Material* GetETC1SupportedCanvasMaterial();

  // The frame's UI passes, run from the engine's layout and drawing phases.
  /// Sizes the screen-space root canvases, runs the rebuilds and refreshes the changed draw lists.
  static void UpdateAll();
  /// Draws the overlay canvases over the current target.
  static void DrawOverlays(GraphicsDevice& device);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;
  RectTransform* rectTransformOrNull() const;

 private:
  /// The overlay draw lists in drawing order, numbering their render orders.
  static const std::vector<Canvas*>& SortOverlays();
  /// Drives a screen-space root canvas's rectangle from the screen and the scale factor.
  void FitToScreen();

  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  float scaleFactor_ = 1;
  float referencePixelsPerUnit_ = 100;
  bool overrideSorting_ = false;
  int renderOrder_ = 0;
  bool batchDirty_ = true;
  int batchBuilds_ = 0;
  std::unique_ptr<CanvasBatch> batch_;
  std::vector<Graphic*> graphics_;
  std::vector<Vertex2D> worldVertices_;  ///< The draw list in world space, for the scene pass.
};

}  // namespace engine::ui
