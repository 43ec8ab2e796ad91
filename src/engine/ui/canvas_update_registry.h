#pragma once
// The UI's one rebuild per frame. Dirty marks only queue an element; the registry rebuilds each queued element
// once, in the frame's layout phase: layouts first (parents before children), then graphics.
#include <cstdint>
#include <vector>

namespace engine {
class Transform;
}  // namespace engine

namespace engine::ui {

/// The stages of a rebuild, in order.
enum class CanvasUpdate {
  Prelayout,
  Layout,
  PostLayout,
  PreRender,
  LatePreRender,
};

/// Something the registry rebuilds: a graphic's mesh, a layout root, a scroll rect's bounds.
class ICanvasElement {
 public:
  virtual ~ICanvasElement();
  virtual void Rebuild(CanvasUpdate executing) = 0;
  /// After every layout stage of the frame's rebuild.
  virtual void LayoutComplete() {}
  /// After every graphic stage of the frame's rebuild.
  virtual void GraphicUpdateComplete() {}
  /// The transform whose depth orders layout rebuilds. A component's own by default.
  virtual Transform* canvasElementTransform();
  /// False once the element must be skipped (a destroyed component).
  virtual bool IsCanvasElementAlive() const;

 private:
  friend class CanvasUpdateRegistry;
  bool queuedForLayout_ = false;
  bool queuedForGraphics_ = false;
};

class CanvasUpdateRegistry {
 public:
  /// Queues the element for the next layout rebuild; false when it is already queued (or being rebuilt).
  static bool RegisterCanvasElementForLayoutRebuild(ICanvasElement& element);
  static bool RegisterCanvasElementForGraphicRebuild(ICanvasElement& element);
  static void UnRegisterCanvasElementForRebuild(ICanvasElement& element);
  static bool IsRebuildingLayout();

  /// Rebuilds everything queued. Elements queued during the rebuild (a graphic that makes or changes others)
  /// are rebuilt in a further round of the same call.
  static void PerformUpdate();
  /// Rebuild calls made since the start, for tests and profiling.
  static int64_t rebuildCount();

 private:
  static void RunLayout();
  static void RunGraphics();
};

}  // namespace engine::ui
