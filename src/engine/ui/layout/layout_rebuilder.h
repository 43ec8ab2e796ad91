#pragma once
#include "engine/core/ref.h"
#include "engine/ui/canvas_update_registry.h"

namespace engine::ui {

class RectTransform;

/// Rebuilds the layout below one root: the topmost rect transform of a chain of layout groups.
class LayoutRebuilder final : public ICanvasElement {
 public:
  /// Queues the layout that `rect` takes part in for the frame's rebuild.
  static void MarkLayoutForRebuild(RectTransform& rect);
  /// Lays out everything below `layoutRoot` now.
  static void ForceRebuildLayoutImmediate(RectTransform& layoutRoot);

  void Rebuild(CanvasUpdate executing) override;
  void LayoutComplete() override;
  Transform* canvasElementTransform() override;
  bool IsCanvasElementAlive() const override { return true; }

 private:
  static void MarkRoot(RectTransform& root);
  static void Run(RectTransform& root);

  Ref<RectTransform> root_;
};

}  // namespace engine::ui
