#pragma once
// The scene pass. Installed once over the graphics device, it draws in the frame's Draw phase: for each enabled
// camera in rising depth it clears as the camera asks and draws the renderers it sees (see Renderer for the order),
// all through one draw list that merges pieces of equal state into one call: consecutive ones, and through an
// orthographic camera also ones that nothing drawn between them overlaps. Nothing is drawn while the
// window cannot draw. It also takes the screenshots that ScreenCapture asks for, once the frame is complete.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/quaternion.h"
#include "engine/core/rect.h"
#include "engine/graphics/sprite_batch.h"

namespace engine {

class Camera;
class GraphicsDevice;
class Renderer;

/// What the last frame's pass did.
struct SceneRenderStats {
  int cameras = 0;    ///< Cameras drawn.
  int renderers = 0;  ///< Renderers drawn, once for each camera that drew them.
  int culled = 0;     ///< Renderers a camera left out, by its culling mask or its view.
  int drawCalls = 0;
  int vertices = 0;
};

class SceneRenderer {
 public:
  /// Adds the pass to the world's frame; it lasts until the returned object is destroyed. A second one replaces
  /// the first's drawing.
  static std::unique_ptr<SceneRenderer> Install(GraphicsDevice& device);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  /// The installed pass, or null.
  static SceneRenderer* Current();
  /// The frame (Time::frameCount) the pass last drew; -1 before the first.
  static int64_t lastDrawnFrame();

  /// Draws every camera now; the Draw phase calls this.
  void Render();
  const SceneRenderStats& stats() const { return stats_; }

  /// Saves the design screen's part of the frame as a PNG once the frame being drawn is complete; between frames,
  /// at once. False (after an error) when it failed at once.
  bool Capture(std::string path);

 private:
  struct Item {
    Renderer* renderer;
    Matrix4x4 matrix;
    Bounds bounds;
    int layerValue;
    int order;
    int objectLayer;
  };
  struct Key {
    int layerValue;
    int order;
    float distance;  ///< Along the camera's view; farther is drawn first.
    uint32_t item;   ///< Scene order.
  };

  explicit SceneRenderer(GraphicsDevice& device);
  void Collect();
  void DrawCamera(Camera& camera);
  bool CaptureNow(const std::string& path);

  GraphicsDevice& device_;
  std::vector<int> hooks_;
  std::vector<Item> items_;
  std::vector<Key> keys_;
  SpriteBatch batch_;
  SceneRenderStats stats_;
  bool inFrame_ = false;  ///< Between the frame's first and last phase.
  std::vector<std::string> captures_;
};

}  // namespace engine
